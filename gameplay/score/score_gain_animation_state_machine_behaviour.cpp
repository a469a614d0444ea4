/*
 * Watches the animator on its own object in each late update and turns the change from showing to
 * not showing into one Stop() on the popup.
 */
#include "gameplay/score/score_gain_animation_state_machine_behaviour.hpp"

#include "engine/animation/animator.hpp"
#include "engine/object/game_object.hpp"
#include "gameplay/score/score_gain_animation_component.hpp"

namespace yolkrise {

ScoreGainAnimationComponent* ScoreGainAnimationStateMachineBehaviour::Popup() {
  if (!m_component) m_component = GetGameObject().GetComponentInParent<ScoreGainAnimationComponent>();
  return m_component.Get();
}

void ScoreGainAnimationStateMachineBehaviour::LateUpdate() {
  const auto* animator = GetGameObject().GetComponent<engine::Animator>();
  if (!animator) return;
  const bool showing = animator->IsInState(ScoreGainAnimationComponent::kShowState);
  const bool exited = m_wasShowing && !showing;
  // Stored before Stop(), so the flag is already down while the popup's object is switched off and
  // its removal handlers run.
  m_wasShowing = showing;
  if (exited)
    if (ScoreGainAnimationComponent* popup = Popup()) popup->Stop();
}

}  // namespace yolkrise
