#pragma once
#include "engine/animation/animator.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "interior/rooms/interior_furniture_ui_controller.hpp"

#include <cstdint>

#include "core/runtime/event.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"
#include "engine/routine/routine.hpp"

namespace yolkrise {

struct InteriorFurnitureModel;
struct InteriorFurnitureData;

/// One piece of furniture in a room: bought a step at a time up to its maximum, its badge
/// showing the steps, its look following its state ("NotUpgraded", "AlreadyUpgraded", and
/// "FullUpgrade" when the last step is bought).
class InteriorFurnitureController : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("InteriorFurnitureController")
 public:
  static constexpr float kFullUpgradeDelaySeconds = 0.1f;
  static constexpr float kFullUpgradeAnimationSeconds = 0.45f;
  /// The look of a piece not finished yet: the furniture shows faintly where it will stand.
  static constexpr float kUnfinishedAlpha = 0.35f;

  /// Takes the maximum from the model and the bought steps from the save (either may be
  /// missing: the editor's values stay), sets the badge without animating and plays the state.
  void SetupFurnitureData(const InteriorFurnitureModel* model, const InteriorFurnitureData* saved);
  /// One step: the badge counts up, `FurnitureUpgrading` is raised; the last step starts the
  /// completion (the badge bursts, the piece plays its finish, then `FurnitureFullUpgrading`).
  void UpgradeFurniture();
  void SetFurnitureVisibility();
  void SetUIVisible(bool visible);

  std::int32_t FurnitureID() const { return m_furnitureId; }
  std::int32_t CurrentUpgradeLevel() const { return m_currentUpgradeLevel; }
  std::int32_t MaxUpgradeLevel() const { return m_maxUpgradeLevel; }
  bool FullyUpgraded() const { return m_currentUpgradeLevel >= m_maxUpgradeLevel; }
  InteriorFurnitureUIController* UIController() const { return m_uiController.Get(); }

  vantrel::runtime::Event<InteriorFurnitureController&>& FurnitureUpgrading() { return m_upgrading; }
  vantrel::runtime::Event<InteriorFurnitureController&>& FurnitureFullUpgrading() { return m_fullUpgrading; }

  template <class V>
  friend void Fields(V& v, InteriorFurnitureController& c) {
    v("_FurnitureID", c.m_furnitureId);
    v("_CurrentUpgradeLevel", c.m_currentUpgradeLevel);
    v("_MaxUpgradeLevel", c.m_maxUpgradeLevel);
    v("_FurnitureRenderer", c.m_renderer);
    v("_UIController", c.m_uiController);
    v("_Animator", c.m_animator);
  }

 private:
  void Trigger(const char* name);
  void ShowLook(bool finished);
  engine::Routine CompletionSequence();

  std::int32_t m_furnitureId = 0;
  std::int32_t m_currentUpgradeLevel = 0;
  std::int32_t m_maxUpgradeLevel = 0;
  engine::Ref<engine::SpriteRenderer> m_renderer;
  engine::Ref<InteriorFurnitureUIController> m_uiController;
  engine::Ref<engine::Animator> m_animator;
  vantrel::runtime::Event<InteriorFurnitureController&> m_upgrading;
  vantrel::runtime::Event<InteriorFurnitureController&> m_fullUpgrading;
};

}  // namespace yolkrise
