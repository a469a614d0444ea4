#pragma once

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/math/vec.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"

namespace yolkrise {

/// The mask that slides the next world's terrain in during a world transition. Registers
/// with `LevelThemeService` on its first frame and leaves it when destroyed.
class LevelThemeTransitionTerrain : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("LevelThemeTransitionTerrain")
 public:
  static constexpr float kTransitionDuration = 1.5f;

  /// Puts the mask at its initial local position.
  void SetupForTerrainTransition();
  /// Moves the mask to its final local position in `kTransitionDuration` seconds.
  void AnimateTerrainTransition();

  template <class V>
  friend void Fields(V& v, LevelThemeTransitionTerrain& t) {
    v("_NextWorldTerrainMask", t.m_mask);
    v("_InitialMaskPosition", t.m_initialMaskPosition);
    v("_FinalMaskPostion", t.m_finalMaskPosition);
  }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::GameObject> m_mask;
  engine::Vec3 m_initialMaskPosition{};
  engine::Vec3 m_finalMaskPosition{};
};

}  // namespace yolkrise
