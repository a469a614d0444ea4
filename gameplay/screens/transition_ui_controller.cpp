/*
 * Plays the overlay's enter and exit through animator triggers, with input off from the enter to
 * the end of the exit. An exit ends in OnExitAnimationFinished, called by the animator's event or
 * directly when the clip cannot play or is cut short. m_exiting marks the time between, so Update,
 * OnDisable and EnableTransition finish only an exit under way.
 */
#include "gameplay/screens/transition_ui_controller.hpp"

#include "gameplay/input/input_manager_component.hpp"
#include "gameplay/input/input_utility.hpp"

namespace yolkrise {

void TransitionUIController::Awake() { ListenToAnimator(); }

void TransitionUIController::ListenToAnimator() {
  if (m_listenedAnimator == m_animator) return;
  // The id belongs to the old animator, so its listener goes before the id is overwritten below.
  if (engine::Animator* old = m_listenedAnimator.Get()) old->OnAnimationEvent().RemoveListener(m_eventListener);
  m_listenedAnimator = m_animator;
  if (engine::Animator* animator = m_animator.Get())
    m_eventListener = animator->OnAnimationEvent().AddListener([this](const std::string& name) {
      if (name == kExitFinishedEvent) OnExitAnimationFinished();
    });
}

void TransitionUIController::StartEnterAnimation() {
  InputUtility::EnableInput(false);
  SetOverlayActive(true);
  FireTrigger(kEnterTrigger);
}

void TransitionUIController::StartExitAnimation() {
  // The animator may have been swapped since Awake; the end event must be heard from the one that
  // plays.
  ListenToAnimator();
  // Has to come before CanPlayExit, which fails while the canvas is off.
  SetOverlayActive(true);
  m_exiting = true;
  if (!CanPlayExit()) {
    OnExitAnimationFinished();
    return;
  }
  FireTrigger(kExitTrigger);
}

void TransitionUIController::OnExitAnimationFinished() {
  // Cleared before the canvas goes off: if that disables this component, OnDisable finds no exit
  // and does not call back in here.
  m_exiting = false;
  SetOverlayActive(false);
  if (engine::Animator* animator = m_animator.Get()) {
    if (animator->HasParameter(engine::Animator::StringToHash(kEnterTrigger))) animator->ResetTrigger(kEnterTrigger);
    if (animator->HasParameter(engine::Animator::StringToHash(kExitTrigger))) animator->ResetTrigger(kExitTrigger);
  }
  InputUtility::EnableInput(true);
}

void TransitionUIController::EnableTransition(bool active) {
  if (!active && m_exiting) {
    OnExitAnimationFinished();
    return;
  }
  SetOverlayActive(active);
}

void TransitionUIController::RevealLoadedScene(bool covered) {
  if (covered) {
    StartExitAnimation();
  } else {
    EnableTransition(false);
    // EnableTransition gives input back only when it ends a running exit, so it is switched on
    // here too.
    InputUtility::EnableInput(true);
  }
}

bool TransitionUIController::IsCovering() const {
  const engine::GameObject* canvas = m_canvas.Get();
  return canvas && canvas->ActiveSelf();
}

void TransitionUIController::Update() {
  // The overlay went away under a running exit: its end event will never come.
  if (m_exiting && !IsCovering()) OnExitAnimationFinished();
}

void TransitionUIController::OnDisable() {
  if (m_exiting) OnExitAnimationFinished();
}

void TransitionUIController::OnDestroy() {
  if (engine::Animator* animator = m_listenedAnimator.Get()) animator->OnAnimationEvent().RemoveListener(m_eventListener);
}

bool TransitionUIController::CanPlayExit() const {
  const engine::Animator* animator = m_animator.Get();
  return animator && animator->Controller() && animator->HasParameter(engine::Animator::StringToHash(kExitTrigger)) &&
         IsCovering();
}

void TransitionUIController::SetOverlayActive(bool active) {
  if (engine::GameObject* canvas = m_canvas.Get()) canvas->SetActive(active);
  if (engine::Animator* animator = m_animator.Get(); animator && active) animator->SetEnabled(true);
}

void TransitionUIController::FireTrigger(std::string_view trigger) {
  engine::Animator* animator = m_animator.Get();
  if (animator && animator->HasParameter(engine::Animator::StringToHash(trigger))) animator->SetTrigger(trigger);
}

}  // namespace yolkrise
