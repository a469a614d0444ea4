/*
 * Runs two popups around the daily challenge. The first shows the keys collected towards a skin
 * and starts the challenge; its numbers are read in Start, while the play button is refreshed on
 * enable and whenever a rewarded advert loads. The second shows skins whose preview ended:
 * SetUpSkinPreviews picks a layout by their number, and both of its buttons hide the popup and put
 * the player back into a skin that is still theirs to wear.
 */
#include "events/popups/daily_challenge_popups.hpp"
#include "events/popups/popup_analytics.hpp"

#include "core/facades/popup_service.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/save/skin_progression_data.hpp"
#include "core/skins/player_skin_database_service.hpp"
#include "core/skins/skin_unlock_rule.hpp"
#include "core/skins/skin_unlock_rule_service.hpp"
#include "gameplay/facades/daily_challenge_utility.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "ui/localisation/localiser.hpp"

namespace yolkrise {

namespace {

using AdLoadedObserver = vantrel::observing::Observer<vantrel::ads::RewardedAdLoadedMessage>;

// Accepts null and skips objects already in the wanted state, so callers can pass unbound parts.
void ShowObject(engine::GameObject* object, bool visible) {
  if (object && object->ActiveSelf() != visible) object->SetActive(visible);
}

}  // namespace

// --- the daily challenge's popup -------------------------------------------------------------

void DailyChallengePopupController::Awake() {
  BasePopupController::Awake();
  if (engine::ui::Button* play = m_play.Get()) play->OnClick().AddListener([this] { OnPlayButtonPressed(); });
  if (engine::ui::Button* close = m_close.Get()) close->OnClick().AddListener([this] { OnCloseButtonPressed(); });
}

void DailyChallengePopupController::Start() {
  // The counts are read here only; enabling the popup again refreshes just the play button.
  const std::int32_t required = SaveFileAccessor::NumberOfKeysRequired();
  const std::int32_t collected = SaveFileAccessor::NumberOfKeysCollected();
  const std::string skin = DailyChallengeUtility::GetCurrentSkinKey();
  if (BaseTextComponent* text = m_requirement.Get()) text->SetLocalisedTextFormat(kRequirementKey, {std::int64_t{required}, Localiser::Localise(skin)});
  if (ProgressSlider* slider = m_slider.Get()) {
    // The maximum is set before the progress, so 2 of 5 keys is placed on a range of 5 and the
    // text reads 2/5.
    slider->SetMaxValue(static_cast<float>(required));
    slider->SetProgress(static_cast<float>(collected));
  }
  if (BaseTextComponent* text = m_progressText.Get()) text->SetText(std::to_string(collected) + "/" + std::to_string(required));
  // With no current skin the preview keeps the picture it has.
  if (SkinPreviewImageComponent* preview = m_preview.Get(); preview && !skin.empty()) preview->ShowPlayerSkinIcon(skin);
}

void DailyChallengePopupController::OnEnable() {
  PopupAnalytics::DailyChallengePopupShow(*this);
  SetUpPlayButton(DailyChallengeUtility::IsEnabled());
  // OnDisable removes this observer with the same method and object; the two must stay matched.
  vantrel::ads::RewardedAdLoadedMessage::AddObserver(AdLoadedObserver::Bind<&DailyChallengePopupController::HandleRewardedAdLoaded>(this));
}

void DailyChallengePopupController::OnDisable() {
  vantrel::ads::RewardedAdLoadedMessage::RemoveObserver(AdLoadedObserver::Bind<&DailyChallengePopupController::HandleRewardedAdLoaded>(this));
}

void DailyChallengePopupController::HandleRewardedAdLoaded(const vantrel::ads::RewardedAdLoadedMessage&) {
  // The loaded advert is only a cue: whether the button works is asked again from the challenge
  // itself.
  SetUpPlayButton(DailyChallengeUtility::IsEnabled());
}

void DailyChallengePopupController::SetUpPlayButton(bool interactable) {
  if (engine::ui::Button* play = m_play.Get()) play->SetInteractable(interactable);
  // Players who bought the removal of adverts get the plain label, others the one that mentions
  // the advert.
  if (BaseTextComponent* text = m_playText.Get())
    text->SetLocalisedTextFormat(SaveFileAccessor::DidPurchaseRemoveAds() ? m_playFormat : m_playAdFormat, {});
}

void DailyChallengePopupController::OnPlayButtonPressed() {
  PopupAnalytics::DailyChallengePopupPlay();
  GameFlowManager::HandleDailyChallengeStart();
  PopupService::HidePopupWithName(kPopupName, false);
}

void DailyChallengePopupController::OnCloseButtonPressed() {
  PopupAnalytics::DailyChallengePopupClose();
  PopupService::HidePopupWithName(kPopupName, false);
}

// --- the time-out popup ----------------------------------------------------------------------

void DailyChallengeTimeOutPopupController::Awake() {
  BasePopupController::Awake();
  if (engine::ui::Button* unlock = m_unlock.Get()) unlock->OnClick().AddListener([this] { OnUnlockButtonPressed(); });
  if (engine::ui::Button* close = m_close.Get()) close->OnClick().AddListener([this] { OnCloseButtonPressed(); });
}

void DailyChallengeTimeOutPopupController::OnEnable() {
  // Chosen anew at each enable, so the label follows a change in whether the challenge needs
  // adverts.
  if (BaseTextComponent* text = m_unlockText.Get())
    text->SetLocalisedTextFormat(DailyChallengeUtility::NeedsAdsForChallenge() ? m_unlockAdFormat : m_unlockFormat, {});
}

// The slot indexes the six icons without a bounds check, so callers must pass 0 to 5. An unbound
// icon is skipped.
void DailyChallengeTimeOutPopupController::ShowIcon(std::size_t slot, const std::string& ruleId) {
  SkinPreviewImageComponent* icon = m_icons[slot].Get();
  if (!icon) return;
  // The text is tried as a rule's ID, then as the key of a reward skin. If neither finds a rule,
  // or the rule's first reward is missing, the text itself is used as the skin key.
  SkinUnlockRuleHandle rule = SkinUnlockRuleService::FindRuleWithID(ruleId);
  if (!rule) rule = SkinUnlockRuleService::FindRuleWithReward(ruleId);
  const std::string skin = rule && !rule->Rewards().empty() && rule->Rewards().front() ? rule->Rewards().front()->SkinKey() : ruleId;
  ShowObject(&icon->GetGameObject(), true);
  icon->ShowPlayerSkinIcon(skin);
}

void DailyChallengeTimeOutPopupController::SetUpSkinPreviews(const std::vector<std::string>& ruleIds) {
  // Everything is hidden first, so a second call with fewer skins leaves no icon of the earlier
  // layout behind.
  ShowObject(m_onlyOneLeft.Get(), false);
  for (auto& icon : m_icons)
    if (icon.Get()) ShowObject(&icon.Get()->GetGameObject(), false);
  if (ruleIds.empty()) return;
  // The icons form three layouts: slot 0 for one skin, slots 1 and 2 for two, slots 3 to 5 for
  // three. Two skins therefore never touch slot 0.
  if (ruleIds.size() == 1) {
    ShowObject(m_onlyOneLeft.Get(), true);
    ShowIcon(0, ruleIds[0]);
  } else if (ruleIds.size() == 2) {
    ShowIcon(1, ruleIds[0]);
    ShowIcon(2, ruleIds[1]);
  } else {
    // Reached with three or more entries; of five, the first three are shown and the rest are left
    // out.
    for (std::size_t i = 0; i < 3; ++i) ShowIcon(3 + i, ruleIds[i]);
  }
}

int DailyChallengeTimeOutPopupController::ShownIconCount() const {
  int count = 0;
  // Counts the icons' own flags, so the result does not depend on the popup being visible; an
  // unbound icon is not counted.
  for (const auto& icon : m_icons)
    if (icon.Get() && icon.Get()->GetGameObject().ActiveSelf()) ++count;
  return count;
}

bool DailyChallengeTimeOutPopupController::OnlyOneLeftShown() const {
  return m_onlyOneLeft.Get() && m_onlyOneLeft.Get()->ActiveSelf();
}

std::string DailyChallengeTimeOutPopupController::SkinToWearAfterTimeOut() {
  const SkinProgressionData* data = SaveFileAccessor::SkinProgressionData();
  // Missing progression data becomes an empty key, which the next check turns into the default
  // skin.
  const std::string skin = data ? data->RecentEquippedFullUnlockSkin : std::string();
  if (skin.empty() || !PlayerSkinDatabaseService::FindSkin(skin)) return kDefaultSkin;
  return skin;
}

void DailyChallengeTimeOutPopupController::HideSelf() {
  // Shown as a made popup, outside the names: hidden through its own popup, and by name in
  // case it was shown by name.
  PopupService::HidePopupWithName(kPopupName, false);
  // The popup may be absent or already down after the call above, so it is hidden only while still
  // active.
  if (engine::ui::Popup* popup = Popup(); popup && popup->GetGameObject().ActiveInHierarchy()) popup->Hide(false);
}

void DailyChallengeTimeOutPopupController::OnUnlockButtonPressed() {
  // The popup goes first, then the skin screen is requested, and the worn skin is changed last.
  // Unlike closing, this path records no close in the analytics.
  HideSelf();
  GameFlowManager::HandleSkinButtonPressed();
  GameFlowManager::ChangePlayerSkinDisplay(SkinToWearAfterTimeOut());
}

void DailyChallengeTimeOutPopupController::OnCloseButtonPressed() {
  PopupAnalytics::DailyChallengePopupClose();
  HideSelf();
  // Closing also changes the displayed skin, so an expired preview is not kept on by dismissing
  // the popup.
  GameFlowManager::ChangePlayerSkinDisplay(SkinToWearAfterTimeOut());
}

}  // namespace yolkrise
