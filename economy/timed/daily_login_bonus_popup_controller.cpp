/*
 * Connects the popup's buttons to three handlers supplied from outside and switches its view
 * between closed boxes and the revealed amount. A tap on a box only calls its handler; the reveal
 * follows when the owner calls DisplayRewardAmount. Scene references that are unset are skipped
 * throughout.
 */
#include "economy/timed/daily_login_bonus_popup_controller.hpp"

#include <utility>

#include "engine/object/game_object.hpp"

namespace yolkrise {

namespace {

// Calling an empty std::function throws, so a button without a handler does nothing instead.
void Invoke(const DailyLoginBonusPopupController::Handler& handler) {
  if (handler) handler();
}

// Nothing clears a slot again, so whatever a handler captures must live as long as the popup.
void SetIfNeeded(DailyLoginBonusPopupController::Handler& slot, DailyLoginBonusPopupController::Handler handler) {
  if (!slot) slot = std::move(handler);
}

}  // namespace

void DailyLoginBonusPopupController::Awake() {
  BasePopupController::Awake();
  m_openRewardTriggerHash = engine::Animator::StringToHash(kOpenRewardTrigger);
  // Listeners are added here and not in OnEnable, which would add another set at each showing and
  // call the handler several times per tap.
  for (const auto& ref : m_rewardButtons)
    if (engine::ui::Button* button = ref.Get()) button->OnClick().AddListener([this] { HandleRewardButtonPressed(); });
  if (engine::GameObject* collect = m_collectButton.Get())
    if (auto* button = collect->GetComponent<engine::ui::Button>())
      button->OnClick().AddListener([this] { HandleCollectButtonPressed(); });
  if (engine::ui::Button* close = m_closeButton.Get()) close->OnClick().AddListener([this] { HandleCloseButtonPressed(); });
}

void DailyLoginBonusPopupController::OnEnable() {
  for (const auto& ref : m_rewardButtons)
    if (engine::ui::Button* button = ref.Get()) button->SetInteractable(true);
  ShowCollectElements(false);
}

// A popup hidden during the transition delay must not fire its opening later, over the closed
// boxes of the next showing.
void DailyLoginBonusPopupController::OnDisable() { StopRoutine(m_opening); }

void DailyLoginBonusPopupController::ShowCollectElements(bool shown) {
  for (const auto* ref : {&m_headerCollectReward, &m_sunburst, &m_bigCoin, &m_collectButton})
    if (engine::GameObject* object = ref->Get()) object->SetActive(shown);
  // This reference is to a text component, so it is switched through the object that carries it.
  if (RichTextComponent* text = m_rewardAmount.Get()) text->GetGameObject().SetActive(shown);
}

void DailyLoginBonusPopupController::HandleRewardButtonPressed() { Invoke(m_handleDidOpenRewardEvent); }
void DailyLoginBonusPopupController::HandleCollectButtonPressed() { Invoke(m_handleDidCollectEvent); }
void DailyLoginBonusPopupController::HandleCloseButtonPressed() { Invoke(m_handleDismissEvent); }

void DailyLoginBonusPopupController::SetHandleDidOpenRewardEventDelegateIfNeeded(Handler handler) {
  SetIfNeeded(m_handleDidOpenRewardEvent, std::move(handler));
}
void DailyLoginBonusPopupController::SetHandleDidCollectEventDelegateIfNeeded(Handler handler) {
  SetIfNeeded(m_handleDidCollectEvent, std::move(handler));
}
void DailyLoginBonusPopupController::SetHandleDidDismissEventDelegateIfNeeded(Handler handler) {
  SetIfNeeded(m_handleDismissEvent, std::move(handler));
}

void DailyLoginBonusPopupController::DisplayRewardAmount(std::int32_t amount) {
  // Every box is disabled, not just the tapped one, so one showing reveals one reward.
  for (const auto& ref : m_rewardButtons)
    if (engine::ui::Button* button = ref.Get()) button->SetInteractable(false);
  ShowCollectElements(true);
  if (RichTextComponent* text = m_rewardAmount.Get()) text->SetLocalisedTextFormat("ui.coin_amount_right", {std::int64_t{amount}});
  // Stopping an earlier wait first leaves a single pending opening if the amount is displayed
  // twice.
  StopRoutine(m_opening);
  m_opening = StartRoutine(OpenAfterTransitionDelay());
}

engine::Routine DailyLoginBonusPopupController::OpenAfterTransitionDelay() {
  co_await engine::WaitForSeconds{m_transitionDelay};
  // The animator is looked up after the wait, since it may have gone in the meantime.
  if (engine::Animator* animator = m_animator.Get()) animator->SetTrigger(m_openRewardTriggerHash);
}

}  // namespace yolkrise
