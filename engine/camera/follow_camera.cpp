/*
 * Computes a camera position each frame from a followed target and writes it to an output camera.
 * `UpdateCamera` moves `m_position` towards the framed target, confines it to the bounds and adds
 * noise to the output alone. The snap flag, set on enabling or on a new target, makes the next
 * update jump instead of glide. Registration with the follow-camera system in `OnEnable` and
 * `OnDisable` ties those updates to the component being enabled.
 */
#include "engine/camera/follow_camera.hpp"

#include <algorithm>
#include <cmath>

#include "engine/camera/follow_camera_system.hpp"
#include "engine/log/log.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/camera.hpp"

namespace engine {

namespace {

// Share of the remaining distance covered in dt when `seconds` is the time to arrive
// (to within 1 %); 0 seconds arrives at once.
float CatchUp(float seconds, double dt) {
  // Also keeps the division below away from zero.
  if (seconds <= 0.0f) return 1.0f;
  constexpr double kLogResidual = 4.605170185988091;  // ln(100)
  // Exponential, so the result does not depend on the frame rate: with 1 second to arrive, one
  // step of 1 s covers 0.99, and two of 0.5 s cover 0.9 each, leaving 0.1 x 0.1 = 0.01 as well.
  return static_cast<float>(1.0 - std::exp(-kLogResidual * dt / seconds));
}

// Where the second noise channel reads the curve, far from the first.
constexpr double kSecondChannel = 101.37;

}  // namespace

void FollowCamera::SetFollow(Transform* target) {
  m_follow = target ? &target->GetGameObject() : nullptr;
  m_snap = true;
}

Transform* FollowCamera::Follow() const {
  GameObject* go = m_follow.Get();
  return go ? &go->GetTransform() : nullptr;
}

void FollowCamera::SetOutputCamera(Camera* camera) { m_output = camera; }

Camera* FollowCamera::OutputCamera() const {
  if (Camera* camera = m_output.Get()) return camera;
  return Camera::Main();
}

void FollowCamera::SetScreenX(float x) { m_screenX = math::Clamp01(x); }
void FollowCamera::SetScreenY(float y) { m_screenY = math::Clamp01(y); }

void FollowCamera::SetBoundingShape(Transform* shape, std::vector<Vec2> points) {
  m_shape = shape ? &shape->GetGameObject() : nullptr;
  // Tells bounds given in world points from no bounds at all, since `m_shape` is null in both
  // cases.
  m_hasShape = true;
  m_shapePoints = std::move(points);
  m_confiner.Invalidate();
}

void FollowCamera::ClearBoundingShape() {
  m_hasShape = false;
  m_shape = nullptr;
  m_shapePoints.clear();
  m_confiner.Clear();
}

void FollowCamera::BoundsInWorld(std::vector<Vec2>& out) const {
  out.clear();
  if (!m_hasShape) return;
  // Id 0 means no shape was given, so the points are already in world space. A shape that was
  // given but has since been destroyed keeps its id and is caught by the null check below.
  if (m_shape.Id() == 0) {
    out.assign(m_shapePoints.begin(), m_shapePoints.end());
    return;
  }
  GameObject* shape = m_shape.Get();
  if (!shape) return;  // the bounds object is gone: nothing holds the view any more
  for (Vec2 p : m_shapePoints) out.push_back(shape->GetTransform().TransformPoint(Vec3(p)).XY());
}

void FollowCamera::OnEnable() {
  m_snap = true;
  if (FollowCameraSystem* system = FollowCameraSystem::Current())
    system->Register(*this);
  else
    Log::Warning(Describe() + " is enabled in a world without a follow-camera system; it will not move");
}

void FollowCamera::OnDisable() {
  if (FollowCameraSystem* system = FollowCameraSystem::Current()) system->Unregister(*this);
}

// With `ScreenX` 0.75 and a half width of 8, the centre sits 0.25 x 2 x 8 = 4 units left of the
// point.
Vec2 FollowCamera::Framed(Vec3 point, Vec2 half) const {
  // The point shows at viewport (ScreenX, ScreenY) when the centre is this far from it.
  return {point.x - (m_screenX - 0.5f) * 2.0f * half.x, point.y - (m_screenY - 0.5f) * 2.0f * half.y};
}

void FollowCamera::UpdateCamera(double dt) {
  Camera* output = OutputCamera();
  const float aspect = output ? output->Aspect() : 1.0f;
  // The orthographic size is half the view's height: size 5 at aspect 1.6 gives half extents of 8
  // by 5.
  const Vec2 half{m_orthographicSize * aspect, m_orthographicSize};

  Transform* target = Follow();
  if (target) {
    const Vec3 p = target->Position();
    if (m_snap) {
      m_lookAhead = {};
      const Vec2 framed = Framed(p, half);
      m_position = {framed.x, framed.y, p.z - m_cameraDistance};
    } else {
      Vec2 lookAhead{};
      if (dt > 0.0 && m_lookAheadTime > 0.0f) {
        // Movement since the last frame over `dt` is the velocity: 0.1 units in 0.02 s with 0.5 s
        // of look-ahead aims 2.5 units ahead. The `dt` check avoids dividing by zero on a frame
        // without time.
        lookAhead = (p - m_previousTarget).XY() * static_cast<float>(m_lookAheadTime / dt);
        if (m_lookAheadIgnoreY) lookAhead.y = 0.0f;
      }
      m_lookAhead += (lookAhead - m_lookAhead) * CatchUp(m_lookAheadSmoothing, dt);
      const Vec2 framed = Framed(p + Vec3(m_lookAhead), half);
      m_position.x += (framed.x - m_position.x) * CatchUp(m_damping.x, dt);
      m_position.y += (framed.y - m_position.y) * CatchUp(m_damping.y, dt);
      m_position.z = p.z - m_cameraDistance;
    }
    // Recorded on a snap as well, so the next frame's velocity does not include the jump.
    m_previousTarget = p;
    m_snap = false;
  } else if (m_snap && output) {
    m_position = output->GetTransform().Position();  // nothing to follow: start where the camera is
    m_snap = false;
  }

  BoundsInWorld(m_boundsScratch);
  m_confiner.SetPolygon(m_boundsScratch);
  const Vec2 held = m_confiner.Confine(m_position.XY(), half);
  // The confined position is written back, so the camera does not drift on beyond the bounds and
  // leaves an edge as soon as the target turns round.
  m_position.x = held.x;
  m_position.y = held.y;

  // The curve repeats every 256 units; wrapping keeps the float reads precise in long runs.
  m_noiseTime = std::fmod(m_noiseTime + dt * m_noiseFrequency * m_frequencyGain, 256.0);
  // The offset can push the sum past 256, so it is wrapped again before the read.
  auto channel = [&](double offset) { return m_noise.At(static_cast<float>(std::fmod(m_noiseTime + offset, 256.0))); };
  const Vec2 shake{m_noiseAmplitude.x * m_amplitudeGain * channel(0.0), m_noiseAmplitude.y * m_amplitudeGain * channel(kSecondChannel)};

  // Position and noise time have already moved on, so an output camera that appears later picks up
  // the current state.
  if (!output) return;
  output->GetTransform().SetPosition(m_position + Vec3(shake));
  output->SetOrthographicSize(m_orthographicSize);
}

}  // namespace engine
