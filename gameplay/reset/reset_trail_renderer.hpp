#pragma once

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"
#include "engine/render/trail_renderer.hpp"
#include "gameplay/reset/reset_interfaces.hpp"

namespace yolkrise {

/// Clears its object's trail before a reset reload, so the trail does not streak from the
/// old place to the restart point.
class ResetTrailRenderer : public vantrel::runtime::VantrelBehaviour, public IResetBeforeSceneReload {
  ENGINE_COMPONENT("ResetTrailRenderer")

 public:
  void ResetBeforeSceneReload() override;

 protected:
  /// Keeps the object's trail and registers the object with the reset manager.
  void Awake() override;

 private:
  engine::Ref<engine::TrailRenderer> m_trail;
};

}  // namespace yolkrise
