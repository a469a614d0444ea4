/*
 * Fills the popup for a newly unlocked skin and handles its three buttons. SetSkinDetails reads
 * m_skinId and chooses between the usual requirement with a progress bar and a room-complete
 * message, leaving that choice in m_isRoomComplete. SetupTexts, run from Start, writes the
 * remaining texts and respects the choice, so the details have to be set first. Each button hides
 * the popup before it raises its event.
 */
#include "economy/skins/skin_unlock_popup_controller.hpp"

#include "core/facades/current_unlocked_skins_facade.hpp"
#include "core/facades/interior_room_rewards.hpp"
#include "core/facades/popup_service.hpp"
#include "core/skins/skin_unlock_rule_service.hpp"
#include "core/utility/enum_description_utility.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "gameplay/flow/game_mode_launcher.hpp"
#include "ui/localisation/localiser.hpp"

namespace yolkrise {

void SkinUnlockPopupController::Awake() {
  BasePopupController::Awake();
  if (auto* button = m_okButton.Get()) button->OnClick().AddListener([this] { OnOkButtonPressed(); });
  if (auto* button = m_useButton.Get()) button->OnClick().AddListener([this] { OnUseButonPressed(); });
  if (auto* button = m_closeButton.Get()) button->OnClick().AddListener([this] { OnCloseButtonPressed(); });
}

void SkinUnlockPopupController::Start() { SetupTexts(); }

void SkinUnlockPopupController::SetSkinDetails() {
  if (auto* image = m_skinPreviewImage.Get()) image->ShowPlayerSkinIcon(m_skinId);
  if (auto* name = m_skinNameText.Get()) name->SetLocalisedTextFormat(m_skinId, {});
  const SkinUnlockRuleHandle rule = SkinUnlockRuleService::FindRuleWithReward(m_skinId);
  // A skin from an old event has no requirement worth showing, so the room message takes its place
  // and the usual widgets are not switched on.
  if (rule && LiveEventService::IsSkinRuleIdFromOldEvent(rule->RuleID())) {
    ShowRoomComplete();
    return;
  }
  if (auto* text = m_requirementText.Get()) text->GetGameObject().SetActive(true);
  if (auto* bar = m_progressBar.Get()) bar->SetActive(true);
  m_isRoomComplete = false;
}

void SkinUnlockPopupController::ShowRoomComplete() {
  // Both values can be missing. The message is then formatted with an empty room name.
  const std::optional<std::string> roomId = InteriorRoomRewardUtility::GetNextRoomIdToDisplay();
  const std::optional<std::string> roomKey = roomId ? InteriorUtility::GetRoomLocalizationKey(*roomId) : std::nullopt;
  m_isRoomComplete = true;
  if (auto* text = m_requirementText.Get())
    text->SetLocalisedTextFormat("skinunlock.room_complete", {roomKey ? Localiser::Localise(*roomKey) : std::string()});
  if (auto* bar = m_progressBar.Get()) bar->SetActive(false);
  // Taken off only after its name has gone into the text, so the room is not announced again.
  if (roomId) InteriorRoomRewardUtility::RemoveRoomIdToDisplay(*roomId);
}

void SkinUnlockPopupController::SetupTexts() {
  const SkinUnlockRuleHandle rule = SkinUnlockRuleService::FindRuleWithReward(m_skinId);
  if (!rule) return;
  const std::string required = std::to_string(rule->RequiredProgress);
  // The skin is already won, so the bar text is always full: a requirement of 10 reads "10/10".
  if (auto* text = m_progressText.Get()) text->SetText(required + "/" + required);
  if (auto* text = m_useButtonText.Get()) text->SetLocalisedTextFormat("skinunlock.use", {});
  // The requirement text already holds the room message, which the lines below would overwrite.
  if (m_isRoomComplete) return;
  if (auto* text = m_requirementText.Get())
    text->SetLocalisedTextFormat(vantrel::runtime::EnumDescriptionUtility::GetDescription(rule->RuleType),
                                 {std::int64_t{rule->Progress()}});
}

void SkinUnlockPopupController::OnOkButtonPressed() {
  HideCreatedPopup();
  // Raises the OK event alone; the use and close buttons raise the close event instead.
  m_okPressed.Raise();
}

// Each skin's popup is made for it, outside the popup registry, so hiding it by name alone
// would leave it on screen; the hide by name still lets the screen behind fade back in.
void SkinUnlockPopupController::HideCreatedPopup() {
  if (engine::ui::Popup* popup = Popup(); popup && popup->IsShowing()) popup->Hide(false);
  PopupService::HidePopupWithName(kPopupName, false);
}

void SkinUnlockPopupController::OnUseButonPressed() {
  // Both values are set before the popup closes and the skin button flow starts, so code run by
  // either finds the chosen skin in place.
  CurrentUnlockedSkinsFacade::SetDidEquipSkinFromPopup(true);
  CurrentUnlockedSkinsFacade::SetSelectedSkin(m_skinId);
  HideCreatedPopup();
  m_closePressed.Raise();
  GameModeLauncher::HandleSkinButtonPressed();
}

void SkinUnlockPopupController::OnCloseButtonPressed() {
  HideCreatedPopup();
  m_closePressed.Raise();
}

}  // namespace yolkrise
