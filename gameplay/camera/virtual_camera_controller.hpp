#pragma once

#include "core/runtime/event.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"
#include "gameplay/camera/camera_manager_component.hpp"

namespace yolkrise {

/// What the game flow drives of the camera: smooth framing shifts, zoom in and out, and the
/// timed shake of a death with its "stopped" event. Registers itself as the game flow's
/// camera controller when it is created.
class VirtualCameraController : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("VirtualCameraController")
 public:
  using CameraShakeStoppedHandler = vantrel::runtime::Event<>;

  /// A framing shift towards `ScreenXRuntimeValue` is under way.
  bool ShouldUpdateScreenX = false;
  float ScreenXRuntimeValue = 0.0f;
  /// Raised once when shaking ends: when the last of overlapping shakes is over.
  CameraShakeStoppedHandler VirtualCameraDidStoppedShakingEventHandler;

  /// True: the manager's zoom-in; false: its zoom-out.
  void ZoomIn(bool in);
  void SetScreenX(float x);
  void SetLookAheadTime(float seconds);
  /// Shakes for `ShakeTime` seconds.
  void StartShakingCameraOverTime();
  /// Noise gains up, a wait of `seconds` (scaled time), gains down and the event, unless a
  /// shake started later is still running: that one ends the shaking.
  engine::Routine ShakeCameraOverTime(float seconds);
  int RunningShakes() const { return m_runningShakes; }
  CameraManagerComponent* VirtualCamera() const { return m_virtualCamera.Get(); }

  template <class V>
  friend void Fields(V& v, VirtualCameraController& c) {
    v("VirtualCamera", c.m_virtualCamera);
    v("ShakeTime", c.m_shakeTime);
    v("AmplitudeGain", c.m_amplitudeGain);
    v("FrequencyGain", c.m_frequencyGain);
    v("SmoothTime", c.m_smoothTime);
  }

 protected:
  void Awake() override;
  /// Advances a framing shift by one smooth-damp step.
  void FixedUpdate() override;

 private:
  void SetGains(float amplitude, float frequency);

  engine::Ref<CameraManagerComponent> m_virtualCamera;
  float m_shakeTime = 0.5f;
  float m_amplitudeGain = 5.0f;
  float m_frequencyGain = 1.0f;
  float m_smoothTime = 0.3f;
  float m_smoothingVelocity = 0.0f;
  int m_runningShakes = 0;
};

}  // namespace yolkrise
