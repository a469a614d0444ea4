#pragma once

#include <vector>

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/math/vec.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"
#include "gameplay/parallax/parallax_background_component.hpp"
#include "gameplay/parallax/theme_overlay_component.hpp"

namespace yolkrise {

/// The root of a level theme's parallax background: its layers, its theme overlay and the
/// mask that slides over the old world's background when the player moves on to the next
/// world. Registers itself with `ParallaxUtility` when it is created.
class ParallaxBackgroundManagerComponent : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("ParallaxBackgroundManagerComponent")
 public:
  static constexpr float NEXT_WORLD_TRANSITION_DURATION = 1.5f;
  /// Local positions of the mask: outside the view, and covering it.
  static constexpr engine::Vec3 kMaskStartPosition{24.0f, 0.0f, 11.0f};
  static constexpr engine::Vec3 kMaskEndPosition{0.0f, 0.0f, 11.0f};

  void EnableParallax(bool on);
  /// Completes the mask's running tweens, puts it back outside the view and wraps every
  /// layer that has moved far enough.
  void ResetParallax();
  void SetupForNextWorldAnimation();
  /// Slides the mask over the view in `NEXT_WORLD_TRANSITION_DURATION` seconds.
  void AnimateWorldTransition();

  const std::vector<engine::Ref<ParallaxBackgroundComponent>>& Layers() const { return m_layers; }
  ThemeOverlayComponent* ThemeOverlay() const { return m_themeOverlay.Get(); }
  engine::GameObject* NextWorldBGMask() const { return m_nextWorldBGMask.Get(); }

  template <class V>
  friend void Fields(V& v, ParallaxBackgroundManagerComponent& c) {
    v("ParallaxBackgroundComponents", c.m_layers);
    v("ThemeOverlayComponent", c.m_themeOverlay);
    v("NextWorldBGMask", c.m_nextWorldBGMask);
  }

 protected:
  void Awake() override;

 private:
  std::vector<engine::Ref<ParallaxBackgroundComponent>> m_layers;
  engine::Ref<ThemeOverlayComponent> m_themeOverlay;
  engine::Ref<engine::GameObject> m_nextWorldBGMask;
};

}  // namespace yolkrise
