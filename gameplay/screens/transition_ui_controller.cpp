#include "gameplay/screens/transition_ui_controller.hpp"

#include "gameplay/input/input_manager_component.hpp"
#include "gameplay/input/input_utility.hpp"

namespace yolkrise {

void TransitionUIController::StartEnterAnimation() {
  InputUtility::EnableInput(false);
  SetCanvasActive(true);
}

void TransitionUIController::StartExitAnimation() {
  // The exit has no frames to play yet, so it is over at once: the canvas hides and the
  // player may play again.
  SetCanvasActive(false);
  InputUtility::EnableInput(true);
}

void TransitionUIController::EnableTransition(bool enabled) {
  SetCanvasActive(enabled);
  StartExitAnimation();
}

void TransitionUIController::SetCanvasActive(bool active) {
  m_covering = active;
  if (engine::GameObject* canvas = m_canvas.Get()) canvas->SetActive(active);
}

}  // namespace yolkrise
