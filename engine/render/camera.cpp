/*
 * Keeps the set of enabled cameras and converts points between world, viewport and screen for an
 * orthographic view. Screen conversions go through viewport coordinates, and the visibility tests
 * use planes built from the same conversion. Only the camera's position enters the sums, not its
 * rotation.
 */
#include "engine/render/camera.hpp"

#include <algorithm>

#include "engine/object/game_object.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/enabled_set.hpp"

namespace engine {

namespace {
EnabledSet<Camera>& EnabledCameras() {
  static EnabledSet<Camera> cameras;
  return cameras;
}
}  // namespace

Camera* Camera::Main() {
  // Asked many times a frame: the live list is kept rather than made each time.
  static thread_local std::vector<Camera*> live;
  // Refills the same list on each call, so its storage is reused; the first camera with the tag
  // wins.
  EnabledCameras().Live(live);
  for (Camera* camera : live)
    if (camera->GetGameObject().CompareTag("MainCamera")) return camera;
  return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
  std::vector<Camera*> cameras = EnabledCameras().Live();
  // Lowest depth comes first, and cameras of equal depth keep their order in the set.
  std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
  return cameras;
}

void Camera::OnEnable() { EnabledCameras().Add(*this); }
void Camera::OnDisable() { EnabledCameras().Remove(*this); }

void Camera::SetClipPlanes(float nearClip, float farClip) {
  // An empty or reversed range is refused whole, leaving both old planes in place.
  if (farClip <= nearClip) return;
  m_near = nearClip;
  m_far = farClip;
}

Rect Camera::PixelRect() const {
  // Read from the screen on each call, so a resize takes effect at once.
  const auto w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
  return {m_viewport.x * w, m_viewport.y * h, m_viewport.width * w, m_viewport.height * h};
}

float Camera::Aspect() const {
  const Rect r = PixelRect();
  return r.width > 0.0f && r.height > 0.0f ? r.width / r.height : 1.0f;
}

// The view spans camera ± (HalfWidth, OrthographicSize); viewport 0..1 maps onto it. The
// planes below are written with the same sums, so that a corner given by the viewport lies
// exactly on its planes.
Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec3 eye = GetTransform().Position();
  // With the eye at y 2 and a size of 5, world y 7 gives (7 + 3) / 10 = 1, the top edge. The z
  // result is the distance from the eye.
  return {(world.x - (eye.x - HalfWidth())) / (2.0f * HalfWidth()),
          (world.y - (eye.y - m_orthographicSize)) / (2.0f * m_orthographicSize), world.z - eye.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  const Vec3 eye = GetTransform().Position();
  return {(eye.x - HalfWidth()) + viewport.x * (2.0f * HalfWidth()),
          (eye.y - m_orthographicSize) + viewport.y * (2.0f * m_orthographicSize), eye.z + viewport.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec3 v = WorldToViewportPoint(world);
  const Rect r = PixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const Rect r = PixelRect();
  // A viewport without area maps to its left or bottom edge instead of dividing by zero.
  const float vx = r.width > 0.0f ? (screen.x - r.x) / r.width : 0.0f;
  const float vy = r.height > 0.0f ? (screen.y - r.y) / r.height : 0.0f;
  return ViewportToWorldPoint({vx, vy, screen.z});
}

std::array<Plane, 6> Camera::FrustumPlanes() const {
  // The two opposite corners, left-bottom-near and right-top-far, fix all six planes. The normals
  // point inwards, so a distance of zero or more means inside.
  const Vec3 lo = ViewportToWorldPoint({0.0f, 0.0f, m_near});
  const Vec3 hi = ViewportToWorldPoint({1.0f, 1.0f, m_far});
  return {Plane{{1, 0, 0}, -lo.x}, Plane{{-1, 0, 0}, hi.x}, Plane{{0, 1, 0}, -lo.y},
          Plane{{0, -1, 0}, hi.y}, Plane{{0, 0, 1}, -lo.z}, Plane{{0, 0, -1}, hi.z}};
}

bool Camera::IsPointVisible(Vec3 point) const {
  const auto planes = FrustumPlanes();
  return std::all_of(planes.begin(), planes.end(), [&](const Plane& p) { return p.GetDistanceToPoint(point) >= 0.0f; });
}

bool Camera::IsVisible(const Bounds& bounds) const {
  // The box is outside when even its corner furthest along a plane's normal is behind it.
  for (const Plane& p : FrustumPlanes()) {
    const Vec3 far{bounds.center.x + (p.normal.x >= 0 ? bounds.extents.x : -bounds.extents.x),
                   bounds.center.y + (p.normal.y >= 0 ? bounds.extents.y : -bounds.extents.y),
                   bounds.center.z + (p.normal.z >= 0 ? bounds.extents.z : -bounds.extents.z)};
    // For a left plane at -5, a box centred at -6 with extent 2 reaches -4 and stays; centred at
    // -8 it reaches only -6 and is outside.
    if (p.GetDistanceToPoint(far) < 0.0f) return false;
  }
  return true;
}

}  // namespace engine
