/*
 * Drives one follow camera through two references: the one from the fields serves the lens size
 * and the revive reset, the one taken at initialisation serves framing, look-ahead and noise.
 * Zooming therefore works before initialisation, while the other setters do nothing yet. The zoom
 * is a progress from 0 to 1, which ZoomIn restarts, FixedUpdate advances and ZoomOut ends.
 */
#include "gameplay/camera/camera_manager_component.hpp"

#include <algorithm>

#include "core/logging/log_utility.hpp"
#include "engine/loop/world.hpp"
#include "engine/object/game_object.hpp"
#include "gameplay/reset/reset_manager_facade.hpp"

namespace yolkrise {

engine::Routine CameraManagerComponent::InitialiseComponent() {
  m_stages = m_virtualCamera;
  ResetManagerFacade::AddComponentToReset(&GetGameObject());
  if (const engine::FollowCamera* noise = m_stages.Get())
    vantrel::runtime::LogUtility::Verbose("Camera noise: amplitude {0} x gain {1}, frequency {2} x gain {3}",
                                          noise->NoiseAmplitude().x, noise->AmplitudeGain(), noise->NoiseFrequency(),
                                          noise->FrequencyGain());
  co_return;
}

float CameraManagerComponent::ScreenX() const {
  const engine::FollowCamera* framing = m_stages.Get();
  return framing ? framing->ScreenX() : 0.0f;
}

void CameraManagerComponent::SetScreenX(float x) {
  if (engine::FollowCamera* framing = m_stages.Get()) framing->SetScreenX(std::clamp(x, 0.0f, 1.0f));
}

float CameraManagerComponent::LookAheadTime() const {
  const engine::FollowCamera* framing = m_stages.Get();
  return framing ? framing->LookAheadTime() : 0.0f;
}

void CameraManagerComponent::SetLookAheadTime(float seconds) {
  if (engine::FollowCamera* framing = m_stages.Get()) framing->SetLookAheadTime(seconds);
}

// Progress below 1 is what sets FixedUpdate to work. The lens starts over from near the zoomed-out
// size, even if it was already zoomed in.
void CameraManagerComponent::ZoomIn() { m_zoomProgress = 0.0; }

void CameraManagerComponent::ZoomOut() {
  // A zoom-out asked for while zooming in wins: the zoom-in must not carry on to 7.5.
  m_zoomProgress = 1.0;
  // The size is written here because progress 1 makes FixedUpdate return before it reaches the
  // lens.
  if (engine::FollowCamera* lens = m_virtualCamera.Get()) lens->SetOrthographicSize(m_zoomOutValue);
}

void CameraManagerComponent::SetAmplitudeGain(float gain) {
  if (engine::FollowCamera* noise = m_stages.Get()) noise->SetAmplitudeGain(gain);
}

void CameraManagerComponent::SetFrequencyGain(float gain) {
  if (engine::FollowCamera* noise = m_stages.Get()) noise->SetFrequencyGain(gain);
}

void CameraManagerComponent::ResetAfterReviveCompleted() {
  engine::FollowCamera* camera = m_virtualCamera.Get();
  if (!camera) return;
  camera->GetGameObject().SetActive(false);
  camera->GetGameObject().SetActive(true);
}

void CameraManagerComponent::FixedUpdate() {
  // 1 means that no zoom is running. It is also the starting value, so the lens keeps its own size
  // until the first zoom call.
  if (m_zoomProgress >= 1.0) return;
  // The cap lets the last step land on the zoom-in size instead of passing it. With the default
  // sizes 10.5 and 7.5, progress 0.5 gives 9.
  m_zoomProgress = std::min(m_zoomProgress + GetGameObject().GetWorld().GetTime().FixedDeltaTime() * m_zoomSpeed, 1.0);
  if (engine::FollowCamera* lens = m_virtualCamera.Get())
    lens->SetOrthographicSize(m_zoomOutValue + (m_zoomInValue - m_zoomOutValue) * static_cast<float>(m_zoomProgress));
}

}  // namespace yolkrise
