#pragma once

#include <cstdint>
#include <vector>

#include "engine/camera/view_confiner.hpp"
#include "engine/math/perlin_noise.hpp"
#include "engine/math/vec.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"

namespace engine {

class Camera;
class GameObject;
class Transform;

/// A virtual camera that follows and frames a target, shakes with noise and keeps the view
/// inside level bounds; the `FollowCameraSystem` runs it after `LateUpdate` and moves its
/// output camera (the main camera unless told otherwise) and sets that camera's size.
///
/// Stages, in order each frame:
/// - framing: the target, moved ahead by its velocity times `LookAheadTime` (smoothed over
///   `LookAheadSmoothing` seconds), is held at (`ScreenX`, `ScreenY`) of the view; the camera
///   catches up over `Damping` seconds per axis (0: at once);
/// - confinement: the view is kept inside the bounding polygon (see `ViewConfiner`);
/// - noise: smooth random offsets of `NoiseAmplitude` x `AmplitudeGain`, wandering at
///   `NoiseFrequency` x `FrequencyGain` per second (gains 0: still). Noise is added on top and
///   never builds up in the followed position.
/// When the component is enabled (so also when its object is switched off and on) it jumps
/// straight to its target on the next update instead of gliding.
class FollowCamera final : public Component {
  ENGINE_COMPONENT("FollowCamera")
 public:
  // ---- target and output
  void SetFollow(Transform* target);
  Transform* Follow() const;
  /// The camera this one drives; none: the main camera.
  void SetOutputCamera(Camera* camera);
  Camera* OutputCamera() const;

  // ---- lens
  float OrthographicSize() const { return m_orthographicSize; }
  void SetOrthographicSize(float size) { m_orthographicSize = size > 0.0f ? size : m_orthographicSize; }

  // ---- framing
  float ScreenX() const { return m_screenX; }
  /// Clamped into 0..1 (0: left edge of the view).
  void SetScreenX(float x);
  float ScreenY() const { return m_screenY; }
  void SetScreenY(float y);
  float LookAheadTime() const { return m_lookAheadTime; }
  void SetLookAheadTime(float seconds) { m_lookAheadTime = seconds > 0.0f ? seconds : 0.0f; }
  float LookAheadSmoothing() const { return m_lookAheadSmoothing; }
  void SetLookAheadSmoothing(float seconds) { m_lookAheadSmoothing = seconds > 0.0f ? seconds : 0.0f; }
  bool LookAheadIgnoreY() const { return m_lookAheadIgnoreY; }
  void SetLookAheadIgnoreY(bool ignore) { m_lookAheadIgnoreY = ignore; }
  Vec2 Damping() const { return m_damping; }
  void SetDamping(Vec2 seconds) { m_damping = {seconds.x > 0 ? seconds.x : 0.0f, seconds.y > 0 ? seconds.y : 0.0f}; }
  /// How far the camera stays in front of the target along z.
  float CameraDistance() const { return m_cameraDistance; }
  void SetCameraDistance(float distance) { m_cameraDistance = distance; }

  // ---- noise
  Vec2 NoiseAmplitude() const { return m_noiseAmplitude; }
  void SetNoiseAmplitude(Vec2 amplitude) { m_noiseAmplitude = amplitude; }
  float NoiseFrequency() const { return m_noiseFrequency; }
  void SetNoiseFrequency(float perSecond) { m_noiseFrequency = perSecond; }
  float AmplitudeGain() const { return m_amplitudeGain; }
  void SetAmplitudeGain(float gain) { m_amplitudeGain = gain; }
  float FrequencyGain() const { return m_frequencyGain; }
  void SetFrequencyGain(float gain) { m_frequencyGain = gain; }
  void SetNoiseSeed(std::uint64_t seed) { m_noise = PerlinNoise(seed); }

  // ---- confinement
  /// Bounds as points in `shape`'s local space (world points when `shape` is null), read
  /// through the shape's transform on every update.
  void SetBoundingShape(Transform* shape, std::vector<Vec2> points);
  void ClearBoundingShape();
  /// Rebuilds the cached region on the next update (call after changing the bounds' points
  /// in place).
  void InvalidateConfinerCache() { m_confiner.Invalidate(); }
  const ViewConfiner& Confiner() const { return m_confiner; }

  // ---- state
  /// Jump to the target on the next update.
  void SnapToTarget() { m_snap = true; }
  /// Where the camera is held, before noise.
  Vec3 FollowPosition() const { return m_position; }
  /// Runs the stages for a frame of `dt` seconds and drives the output camera.
  void UpdateCamera(double dt);

  /// Scene data; the bounds are set by code (they follow the level).
  template <class V>
  friend void Fields(V& v, FollowCamera& c) {
    v("Follow", c.m_follow);
    v("OutputCamera", c.m_output);
    v("OrthographicSize", c.m_orthographicSize);
    v("ScreenX", c.m_screenX);
    v("ScreenY", c.m_screenY);
    v("LookAheadTime", c.m_lookAheadTime);
    v("LookAheadSmoothing", c.m_lookAheadSmoothing);
    v("LookAheadIgnoreY", c.m_lookAheadIgnoreY);
    v("Damping", c.m_damping);
    v("CameraDistance", c.m_cameraDistance);
    v("NoiseAmplitude", c.m_noiseAmplitude);
    v("NoiseFrequency", c.m_noiseFrequency);
    v("AmplitudeGain", c.m_amplitudeGain);
    v("FrequencyGain", c.m_frequencyGain);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec2 Framed(Vec3 point, Vec2 half) const;
  /// The bounds' points in world space into `out` (emptied first).
  void BoundsInWorld(std::vector<Vec2>& out) const;

  Ref<GameObject> m_follow;
  Ref<Camera> m_output;
  float m_orthographicSize = 5.0f;
  float m_screenX = 0.5f;
  float m_screenY = 0.5f;
  float m_lookAheadTime = 0.0f;
  float m_lookAheadSmoothing = 0.0f;
  bool m_lookAheadIgnoreY = false;
  Vec2 m_damping{1.0f, 1.0f};
  float m_cameraDistance = 10.0f;
  Vec2 m_noiseAmplitude{0.5f, 0.5f};
  float m_noiseFrequency = 2.0f;
  float m_amplitudeGain = 0.0f;
  float m_frequencyGain = 1.0f;
  PerlinNoise m_noise{0x43414d};

  Ref<GameObject> m_shape;
  bool m_hasShape = false;
  std::vector<Vec2> m_shapePoints;
  ViewConfiner m_confiner;
  std::vector<Vec2> m_boundsScratch;  // kept: the bounds are looked at every frame

  bool m_snap = true;
  Vec3 m_position{};
  Vec3 m_previousTarget{};
  Vec2 m_lookAhead{};
  double m_noiseTime = 0.0;
};

}  // namespace engine
