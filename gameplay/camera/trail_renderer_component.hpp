#pragma once

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/math/vec.hpp"
#include "engine/object/ref.hpp"
#include "engine/render/trail_renderer.hpp"

namespace yolkrise {

/// A trail whose visibility also follows the quality setting for player trails.
class TrailRendererComponent : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("TrailRendererComponent")
 public:
  /// The trail shows only when `on` and the quality settings show player trails.
  void Enable(bool on);
  void SetTrailStartColor(engine::Color color);
  void SetTrailEndColor(engine::Color color);
  /// The trail's length in seconds.
  void SetTime(float seconds);
  void SetMinVertexDistance(float distance);
  engine::TrailRenderer* Trail() const { return m_trailRenderer.Get(); }

  template <class V>
  friend void Fields(V& v, TrailRendererComponent& c) {
    v("TrailRenderer", c.m_trailRenderer);
  }

 protected:
  /// Without a trail set, the one on the same object.
  void Awake() override;

 private:
  engine::Ref<engine::TrailRenderer> m_trailRenderer;
};

}  // namespace yolkrise
