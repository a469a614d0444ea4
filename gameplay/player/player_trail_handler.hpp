#pragma once

#include "core/runtime/vantrel_behaviour.hpp"
#include "core/skins/skinnable_display_component.hpp"
#include "engine/object/ref.hpp"
#include "gameplay/camera/trail_renderer_component.hpp"

namespace yolkrise {

/// Finds the flight trail inside the bird's loaded skin, again after every skin load, and
/// switches it. Trail calls before a skin with a trail has loaded do nothing.
class PlayerTrailHandler : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("PlayerTrailHandler")
 public:
  /// The first trail on the skin display's object or below it.
  void FindTrailRenderer();
  /// Shows or hides the trail (which also obeys the quality setting).
  void EnableTrailRenderer(bool on);
  TrailRendererComponent* Trail() const { return m_trailRenderer.Get(); }

  template <class V>
  friend void Fields(V& v, PlayerTrailHandler& h) {
    v("SkinnableDisplay", h.m_skinnableDisplay);
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  using LoadedHandler = vantrel::runtime::Delegate<void()>;

  engine::Ref<vantrel::runtime::SkinnableDisplayComponent> m_skinnableDisplay;
  engine::Ref<TrailRendererComponent> m_trailRenderer;
};

}  // namespace yolkrise
