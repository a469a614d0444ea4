#pragma once

#include "engine/math/bounds.hpp"
#include "engine/math/vec.hpp"

namespace engine {
class Camera;
}

namespace yolkrise {

/// Camera geometry for gameplay tests against the view. Each answers false, or the zero
/// vector, for a missing camera.
class CameraBoundsHelper {
 public:
  /// Whether the box touches the camera's view volume.
  static bool IsSceneObjectVisibleInCamera(const engine::Camera* camera, const engine::Bounds& bounds);
  /// True when the point lies inside the view volume or on one of its planes.
  static bool IsPointInsideCameraBounds(const engine::Camera* camera, engine::Vec3 point);
  /// The world point of the view's lower-left corner.
  static engine::Vec3 CameraLowerBound(const engine::Camera* camera);
  /// The world point of the view's upper-right corner.
  static engine::Vec3 CameraUpperBound(const engine::Camera* camera);
};

}  // namespace yolkrise
