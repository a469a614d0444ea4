#pragma once

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"
#include "engine/render/camera.hpp"

namespace vantrel::runtime {

/// Stretches its object across the camera's width once, on its first frame; later changes
/// of the camera are not followed.
class CameraStretch : public VantrelBehaviour {
  ENGINE_COMPONENT("CameraStretch")

 public:
  // Scene data.
  engine::Ref<engine::Camera> TargetCamera;  // "_TargetCamera"
  float Height = 1.0f;
  float StrechFactor = 2.5f;

  /// The camera's orthographic size times its aspect, over `StrechFactor`; 1 without a camera.
  float GetWidth() const;

 protected:
  void Start() override;
};

template <class V>
void Fields(V& v, CameraStretch& c) {
  v("_TargetCamera", c.TargetCamera);
  v("Height", c.Height);
  v("StrechFactor", c.StrechFactor);
}

}  // namespace vantrel::runtime
