/*
 * Mirrors a cooldown's state onto a button and a timer text. Enabling adds two handlers to the
 * cooldown's timer events; they keep the running flag that `Update` reads and, unless the look is
 * set manually, switch the button and text. A flag and a reference to the subscribed cooldown pair
 * each subscription with its removal, so repeated enable or disable calls do nothing.
 */
#include "economy/timed/cooldown_button.hpp"

#include "core/logging/log_utility.hpp"
#include "engine/object/game_object.hpp"

namespace yolkrise {

using vantrel::runtime::LogUtility;
using Handler = TimeFeatureResetComponent::TimerEventHandler;

bool CooldownButton::IsAvailable() {
  const CooldownComponent* cooldown = Cooldown();
  return cooldown && cooldown->IsFeatureAvailable();
}

CooldownComponent* CooldownButton::Cooldown() {
  if (!m_cooldownComponent) m_cooldownComponent = GetComponent<CooldownComponent>();
  return m_cooldownComponent.Get();
}

engine::ui::Button* CooldownButton::Button() {
  if (!m_button) m_button = GetComponent<engine::ui::Button>();
  return m_button.Get();
}

void CooldownButton::EnableTimerResponse() {
  if (m_isSubscribed) return;
  CooldownComponent* cooldown = Cooldown();
  if (!cooldown) return;
  cooldown->TimerStarted().Add(Handler::Bind<&CooldownButton::HandleTimerStarted>(this));
  cooldown->TimerFinished().Add(Handler::Bind<&CooldownButton::HandleTimerFinished>(this));
  m_subscribedTo = cooldown;
  m_isSubscribed = true;
}

void CooldownButton::DisableTimerResponse() {
  if (!m_isSubscribed) return;
  // The cooldown may be gone before this button. The state below is reset either way, so that a
  // later enable can subscribe again.
  if (CooldownComponent* cooldown = m_subscribedTo.Get()) {
    cooldown->TimerStarted().Remove(Handler::Bind<&CooldownButton::HandleTimerStarted>(this));
    cooldown->TimerFinished().Remove(Handler::Bind<&CooldownButton::HandleTimerFinished>(this));
  }
  m_subscribedTo = nullptr;
  m_isSubscribed = false;
}

void CooldownButton::Update() {
  BaseTextComponent* text = m_timerText.Get();
  if (!text) return;
  if (!m_isTimerRunning) {
    text->GetGameObject().SetActive(false);
    return;
  }
  const CooldownComponent* cooldown = Cooldown();
  const engine::text::FormatArg time[] = {cooldown ? cooldown->GetCooldownTimerSeconds() : std::string{}};
  text->SetText(engine::text::FormatComposite(kTimerFormat, time));
}

// On means that the text shows and the button does not react; either of them may be missing.
void CooldownButton::SetCooldownLook(bool on) {
  if (BaseTextComponent* text = m_timerText.Get()) text->GetGameObject().SetActive(on);
  if (engine::ui::Button* button = Button()) button->SetInteractable(!on);
}

void CooldownButton::SetCooldownStateActive(bool active) {
  // Without the manual setting this call does nothing, as the look then follows the cooldown
  // itself.
  if (m_toggleCooldownStateManually) SetCooldownLook(active);
}

void CooldownButton::StartCooldown() {
  LogUtility::Verbose("Cooldown Started");
  CooldownComponent* cooldown = Cooldown();
  if (!cooldown) return;
  cooldown->StartCooldown();
  // Set here as well as in the event handler, because starting a cooldown that already counts down
  // raises no event. A cooldown of length 0 has no time left and leaves the button usable.
  if (!m_toggleCooldownStateManually && cooldown->RemainingSeconds() > 0) SetCooldownLook(true);
}

void CooldownButton::HandleTimerStarted() {
  m_isTimerRunning = true;
  const CooldownComponent* cooldown = Cooldown();
  if (!m_toggleCooldownStateManually && cooldown && cooldown->RemainingSeconds() > 0) SetCooldownLook(true);
  LogUtility::Verbose("Cooldown Started");
}

void CooldownButton::HandleTimerFinished() {
  m_isTimerRunning = false;
  const CooldownComponent* cooldown = Cooldown();
  // A missing cooldown counts as finished, so its button does not stay locked.
  if (!m_toggleCooldownStateManually && (!cooldown || cooldown->RemainingSeconds() <= 0)) SetCooldownLook(false);
  LogUtility::Verbose("Cooldown Finished");
}

}  // namespace yolkrise
