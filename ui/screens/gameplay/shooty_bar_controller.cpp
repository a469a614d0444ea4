/*
 * Runs the fever bar as a two-state switch on its canvas. Each real change of state kills the old
 * countdown and refills the slider, and switching on then starts a linear tween to 0 whose
 * completion switches the bar off.
 */
#include "ui/screens/gameplay/shooty_bar_controller.hpp"

#include <algorithm>

#include "engine/tween/tweens.hpp"
#include "ui/screens/screen_tuning.hpp"

namespace yolkrise {

void ShootyBarController::Awake() { ShootyBarUtility::Register(this); }

void ShootyBarController::Start() {
  // Whatever the template left on, the bar starts off.
  if (engine::GameObject* canvas = m_canvas.Get()) canvas->SetActive(true);
  // SetBarActive ignores a state the canvas already has, so the canvas is switched on first.
  // Otherwise a canvas left off would skip the reset.
  SetBarActive(false);
}

void ShootyBarController::OnDestroy() {
  StopCountdown();
  // Clears the registration only if it is still this bar's, so another bar registered since keeps
  // its place.
  if (ShootyBarUtility::IsRegistered(this)) ShootyBarUtility::Register(nullptr);
}

bool ShootyBarController::IsBarActive() const {
  const engine::GameObject* canvas = m_canvas.Get();
  return canvas && canvas->ActiveSelf();
}

void ShootyBarController::SetBarActive(bool active) {
  engine::GameObject* canvas = m_canvas.Get();
  if (!canvas || canvas->ActiveSelf() == active) return;
  canvas->SetActive(active);
  StopCountdown();
  // Must come before the duration test below, because it reloads m_barDuration from the tuning.
  ResetBar();
  if (!active) return;
  ProgressSlider* slider = m_progressSlider.Get();
  // A duration of 0 or less has nothing to count: the bar ends at once.
  if (!slider || m_barDuration <= 0.0f) {
    SetBarActive(false);
    return;
  }
  m_countdown = engine::Tweens::To([slider] { return slider->Progress(); }, [slider](float v) { slider->SetProgress(v); }, 0.0f,
                                   m_barDuration)
                    .SetEase(engine::Ease::Linear)
                    .SetTarget(*slider)
                    .OnComplete([this] { SetBarActive(false); });
}

void ShootyBarController::ResetBar() {
  m_barDuration = ScreenTuning().ShootyModeDuration;
  if (ProgressSlider* slider = m_progressSlider.Get()) {
    slider->SetMaxValue(std::max(m_barDuration, 0.0f));
    slider->SetProgress(std::max(m_barDuration, 0.0f));
  }
}

void ShootyBarController::StopCountdown() {
  m_countdown.Kill();
  m_countdown.Reset();
}

}  // namespace yolkrise
