#include "gameplay/camera/virtual_camera_controller.hpp"

#include "engine/loop/world.hpp"
#include "engine/math/vec.hpp"
#include "engine/object/game_object.hpp"
#include "gameplay/game_state/run_reports.hpp"

namespace yolkrise {

namespace {
// Counts a shake as running for as long as its routine lives, also when the routine is
// stopped halfway (its object switched off or destroyed).
class RunningShake {
 public:
  explicit RunningShake(int& count) : m_count(count) { ++m_count; }
  ~RunningShake() { --m_count; }
  RunningShake(const RunningShake&) = delete;
  RunningShake& operator=(const RunningShake&) = delete;

 private:
  int& m_count;
};
}  // namespace

void VirtualCameraController::Awake() { RunReports::CameraControllerCreated.Raise(this); }

void VirtualCameraController::ZoomIn(bool in) {
  CameraManagerComponent* camera = m_virtualCamera.Get();
  if (!camera) return;
  if (in) camera->ZoomIn();
  else camera->ZoomOut();
}

void VirtualCameraController::SetScreenX(float x) {
  if (CameraManagerComponent* camera = m_virtualCamera.Get()) camera->SetScreenX(x);
}

void VirtualCameraController::SetLookAheadTime(float seconds) {
  if (CameraManagerComponent* camera = m_virtualCamera.Get()) camera->SetLookAheadTime(seconds);
}

void VirtualCameraController::StartShakingCameraOverTime() { StartRoutine(ShakeCameraOverTime(m_shakeTime)); }

engine::Routine VirtualCameraController::ShakeCameraOverTime(float seconds) {
  const RunningShake running(m_runningShakes);
  SetGains(m_amplitudeGain, m_frequencyGain);
  co_await engine::WaitForSeconds{seconds};
  // Overlapping shakes stop once, with the last of them: the death sequence that follows the
  // event must not run twice.
  if (m_runningShakes > 1) co_return;
  SetGains(0.0f, 0.0f);
  VirtualCameraDidStoppedShakingEventHandler.Raise();
}

void VirtualCameraController::SetGains(float amplitude, float frequency) {
  if (CameraManagerComponent* camera = m_virtualCamera.Get()) {
    camera->SetAmplitudeGain(amplitude);
    camera->SetFrequencyGain(frequency);
  }
}

void VirtualCameraController::FixedUpdate() {
  CameraManagerComponent* camera = m_virtualCamera.Get();
  if (!ShouldUpdateScreenX || !camera) return;
  const float current = camera->ScreenX();
  if (engine::math::Approximately(current, ScreenXRuntimeValue)) {
    ShouldUpdateScreenX = false;
    return;
  }
  const auto dt = static_cast<float>(GetGameObject().GetWorld().GetTime().FixedDeltaTime());
  camera->SetScreenX(engine::math::SmoothDamp(current, ScreenXRuntimeValue, m_smoothingVelocity, m_smoothTime, dt));
}

}  // namespace yolkrise
