#pragma once

#include <memory>

#include "core/config/variable.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/asset_ref.hpp"

namespace yolkrise {

/// One layer of a parallax background: its strip scrolls left at its share of the shared
/// speed while scrolling is on, and jumps back by a whole strip width once it has moved half
/// a width from where it started, so that the strip and the copies on either side of it
/// always cover the view.
class ParallaxBackgroundComponent : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("ParallaxBackgroundComponent")
 public:
  /// Scrolling on only while the quality settings allow parallax backgrounds.
  void EnableParallaxEffect(bool on);
  bool IsScrolling() const { return m_scrolling; }
  /// Wraps the strip when it has moved more than half its width from its start; otherwise
  /// nothing. The strip keeps its own height and depth.
  void ResetParallax();

  float StripWidth() const { return m_stripWidth; }
  float StartX() const { return m_startX; }
  /// The layer's moving strip; none without a centre sprite.
  engine::Transform* Strip() const;

  template <class V>
  friend void Fields(V& v, ParallaxBackgroundComponent& c) {
    v("ParallaxEffectMultiplier", c.m_parallaxEffectMultiplier);
    v("CenterSprite", c.m_centerSprite);
    v("Speed", c.m_speed);
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  float m_parallaxEffectMultiplier = 1.0f;
  engine::Ref<engine::SpriteRenderer> m_centerSprite;
  engine::AssetRef<vantrel::FloatVariable> m_speed;

  std::shared_ptr<vantrel::FloatVariable> m_sharedSpeed;
  float m_stripWidth = 0.0f;
  float m_startX = 0.0f;
  bool m_measured = false;
  bool m_scrolling = false;
};

}  // namespace yolkrise
