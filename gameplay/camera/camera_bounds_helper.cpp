/*
 * Answers questions about the view by asking the camera, behind a null check. A zero vector for a
 * missing camera looks like a real bound at the origin, so callers that must tell them apart check
 * the camera first.
 */
#include "gameplay/camera/camera_bounds_helper.hpp"

#include "engine/render/camera.hpp"

namespace yolkrise {

bool CameraBoundsHelper::IsSceneObjectVisibleInCamera(const engine::Camera* camera, const engine::Bounds& bounds) {
  return camera && camera->IsVisible(bounds);
}

bool CameraBoundsHelper::IsPointInsideCameraBounds(const engine::Camera* camera, engine::Vec3 point) {
  return camera && camera->IsPointVisible(point);
}

engine::Vec3 CameraBoundsHelper::CameraLowerBound(const engine::Camera* camera) {
  return camera ? camera->ViewportToWorldPoint({0.0f, 0.0f, 0.0f}) : engine::Vec3{};
}

engine::Vec3 CameraBoundsHelper::CameraUpperBound(const engine::Camera* camera) {
  return camera ? camera->ViewportToWorldPoint({1.0f, 1.0f, 0.0f}) : engine::Vec3{};
}

}  // namespace yolkrise
