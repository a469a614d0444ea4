/*
 * Sets the object's local scale in Start, with the width taken from the camera.
 */
#include "core/utility/camera_stretch.hpp"

#include "engine/object/transform.hpp"

namespace vantrel::runtime {

float CameraStretch::GetWidth() const {
  const engine::Camera* camera = TargetCamera.Get();
  // Orthographic size 5 at aspect 2 over a factor of 2.5 gives 4.
  return camera ? camera->OrthographicSize() * camera->Aspect() / StrechFactor : 1.0f;
}

void CameraStretch::Start() { GetTransform().SetLocalScale({GetWidth(), Height, 1.0f}); }

}  // namespace vantrel::runtime
