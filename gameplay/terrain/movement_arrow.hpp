#pragma once

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/math/vec.hpp"
#include "engine/object/ref.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace yolkrise {

/// The arrow drawn along a moving block's path: as long as the move, pointing its way.
class MovementArrow : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("MovementArrow")

 public:
  /// The colour every visible arrow shares.
  static constexpr engine::Color kArrowColor{1.0f, 1.0f, 1.0f, 0.5f};
  static constexpr float kArrowWidth = 0.6f;

  /// A zero vector hides the arrow (transparent black); any other sizes and turns it.
  void ArrangeArrowForTravelVector(engine::Vec2 travel);

  template <class V>
  friend void Fields(V& v, MovementArrow& c) {
    v("_ArrowSprite", c.m_arrowSprite);
  }

 private:
  engine::Ref<engine::SpriteRenderer> m_arrowSprite;
};

}  // namespace yolkrise
