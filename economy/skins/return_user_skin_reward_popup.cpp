/*
 * Runs the gift box popup for returning players. SetupSkinImageWithRuleID closes the box and puts
 * the skin of a rule inside, a tap on the box plays the opening and starts the delayed reveal, and
 * collecting closes the popup. m_boxOpened and the m_reveal routine handle tie these steps
 * together: SetupUI resets both, which is what makes the popup usable again.
 */
#include "economy/skins/return_user_skin_reward_popup.hpp"

#include "core/facades/popup_service.hpp"
#include "core/skins/skin_unlock_rule_service.hpp"
#include "core/skins/yolkrise_skinnable_object.hpp"
#include "core/facades/app_inactivity_utility.hpp"
#include "engine/log/log.hpp"
#include "ui/localisation/localiser.hpp"

namespace yolkrise {

namespace {

template <class C>
void Show(const engine::Ref<C>& ref, bool shown) {
  // An unassigned reference is skipped, so a popup without one of its widgets still runs.
  if (C* component = ref.Get()) component->GetGameObject().SetActive(shown);
}

void Localise(const engine::Ref<PlainTextComponent>& ref, const std::string& key) {
  if (PlainTextComponent* text = ref.Get()) text->SetLocalisedTextFormat(key, {});
}

}  // namespace

void ReturnUserSkinRewardPopup::Awake() {
  BasePopupController::Awake();
  if (auto* button = m_openButton.Get()) button->OnClick().AddListener([this] { OnRewardBoxTapped(); });
  if (auto* button = m_collectButton.Get()) button->OnClick().AddListener([this] { OnCollectButtonTapped(); });
}

// Ends a reveal that is still waiting, but leaves m_boxOpened alone: after an opened box is
// disabled, further taps are ignored until SetupUI runs.
void ReturnUserSkinRewardPopup::OnDisable() { StopRoutine(m_reveal); }

void ReturnUserSkinRewardPopup::SetupUI() {
  // A reveal left over from an earlier opening would otherwise wake up and show the reward and the
  // collect button on the closed box.
  StopRoutine(m_reveal);
  m_boxOpened = false;
  Localise(m_headerText, "returnuserpopup.header");
  Localise(m_congratulationsText, "returnuserpopup.congratulations");
  Localise(m_tapToOpenText, "returnuserpopup.tap_to_open");
  Localise(m_collectText, "returnuserpopup.collect");
  if (engine::Animator* animator = m_animator.Get()) {
    // The opposite trigger is cleared first, so that a pending opening cannot follow the reset.
    // OnRewardBoxTapped does the same the other way round.
    animator->ResetTrigger("Open");
    animator->SetTrigger("Reset");
  }
  Show(m_tapToOpenText, true);
  Show(m_openButton, true);
  Show(m_congratulationsText, false);
  Show(m_rewardText, false);
  Show(m_collectButton, false);
}

void ReturnUserSkinRewardPopup::SetupSkinImageWithRuleID(const std::string& ruleId) {
  SetupUI();
  const SkinUnlockRuleHandle rule = SkinUnlockRuleService::FindRuleWithID(ruleId);
  // Only the first reward counts. An unknown rule, a rule without rewards and a first reward of
  // another type all end as a null skin, which leaves the closed box without a new image or reward
  // text.
  const auto skin = rule && !rule->Rewards().empty()
                        ? std::dynamic_pointer_cast<YolkriseSkinnableObject>(rule->Rewards().front())
                        : nullptr;
  if (!skin) {
    engine::Log::Warning("Return-user reward: no product skin to show for the rule '" + ruleId + "'");
    return;
  }
  if (engine::ui::Image* image = m_skinImage.Get()) image->SetSprite(skin->IconSprite);
  if (PlainTextComponent* text = m_rewardText.Get())
    text->SetLocalisedTextFormat("returnuserpopup.reward_text", {Localiser::Localise(skin->SkinKey())});
}

void ReturnUserSkinRewardPopup::OnRewardBoxTapped() {
  // The button stays active until the reveal hides it, so a second tap must not start a second
  // routine and lose the handle of the first.
  if (m_boxOpened) return;
  m_boxOpened = true;
  if (engine::Animator* animator = m_animator.Get()) {
    animator->ResetTrigger("Reset");
    animator->SetTrigger("Open");
  }
  m_reveal = StartRoutine(Reveal());
}

engine::Routine ReturnUserSkinRewardPopup::Reveal() {
  Show(m_tapToOpenText, false);
  Show(m_openButton, false);
  co_await engine::WaitForSeconds{kRevealSeconds};
  Show(m_congratulationsText, true);
  Show(m_rewardText, true);
  Show(m_collectButton, true);
}

void ReturnUserSkinRewardPopup::OnCollectButtonTapped() {
  // Hides by registered name first, then hides this popup's own instance if it is still showing.
  PopupService::HidePopupWithName(kPopupName, false);
  if (engine::ui::Popup* popup = Popup(); popup && popup->IsShowing()) popup->Hide(false);
  AppInactivityUtility::ToggleReturnUserPopupActive(false);
}

}  // namespace yolkrise
