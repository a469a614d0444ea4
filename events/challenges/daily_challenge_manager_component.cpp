/*
 * Answers questions about the daily challenge by reading the save, the skin rules and the reset
 * component at each call. Its own state is small: the popup flag, the reset moment last seen and
 * whether start-up has run. `InitialiseComponent` registers the object with
 * `DailyChallengeUtility` and loads the flag; before that, `Update` and the popup setter do
 * nothing. From then on `Update` watches the reset moment and raises the expiry event, and
 * `OnDestroy` gives the registration back.
 */
#include "events/challenges/daily_challenge_manager_component.hpp"

#include <algorithm>

#include "core/facades/ads_manager.hpp"
#include "core/facades/popup_service.hpp"
#include "core/facades/skin_progression_service.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/save/skin_progression_data.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "core/skins/skin_unlock_rule.hpp"
#include "core/skins/skin_unlock_rule_service.hpp"
#include "economy/timed/daily_feature_reset_component.hpp"
#include "economy/timed/daily_feature_reset_registry.hpp"
#include "engine/object/game_object.hpp"
#include "engine/ui/popup.hpp"

namespace yolkrise {

engine::Routine DailyChallengeManagerComponent::InitialiseComponent() {
  m_initialised = true;
  // The first registration is kept, as with the game's other single managers.
  if (DailyChallengeUtility::IsRegistered(nullptr)) DailyChallengeUtility::Register(this);
  m_didDisplayPopup = vantrel::SettingsStoreUtility::GetBool(kDidDisplayDailyChallengeKey, false);
  // Ends within its frame: nothing waits on it, and each frame spent here delays the game's start.
  co_return;
}

void DailyChallengeManagerComponent::OnDestroy() {
  // Only the registered manager empties the place, so destroying a second one leaves the first in
  // service.
  if (DailyChallengeUtility::IsRegistered(this)) DailyChallengeUtility::Register(nullptr);
}

DailyFeatureResetComponent* DailyChallengeManagerComponent::DailyReset() {
  return DailyFeatureResetRegistry::Find(kDailyResetName);
}

void DailyChallengeManagerComponent::Update() {
  const DailyFeatureResetComponent* reset = DailyReset();
  // The reset component is looked up again every frame, so it may appear later than this manager
  // or go away.
  if (!m_initialised || !reset) return;
  const std::chrono::sys_seconds next = reset->NextResetDate();
  // Only a moment later than the one seen counts: a clock set back must not announce a day.
  if (m_nextReset && next > *m_nextReset) m_timerExpired.Raise();
  // The first moment seen is stored without an event, and later ones only move it forward. With
  // Tuesday stored, Wednesday raises the event once; a step back to Monday changes nothing, and
  // the return to Wednesday is not later than the stored one, so it stays silent.
  if (!m_nextReset || next > *m_nextReset) m_nextReset = next;
}

std::shared_ptr<vantrel::runtime::SkinnableObject> DailyChallengeManagerComponent::GetSkin(const std::string& ruleId) const {
  const SkinUnlockRuleHandle rule = SkinUnlockRuleService::FindRuleWithID(ruleId);
  // Callers must expect null, both for an unknown ID and for a rule whose skin asset is null.
  return rule ? rule->PlayerSkinAsset() : nullptr;
}

bool DailyChallengeManagerComponent::IsSecretSkinsComplete() const {
  const SkinUnlockRuleList* rules = SkinUnlockRuleService::FindAll(SkinUnlockRuleType::BeatDailyChallenge);
  // With no rules of this type nothing is outstanding, so the answer is true; an empty list gives
  // the same through `none_of`.
  if (!rules) return true;
  const SkinProgressionData* progression = SaveFileAccessor::SkinProgressionData();
  const auto owned = [&](const std::string& id) {
    // Ownership is looked up by rule ID in the save. Without progression data nothing counts as
    // owned, and only previews can settle a rule.
    return progression && std::find(progression->UnlockedPlayerSkins.begin(), progression->UnlockedPlayerSkins.end(), id) !=
                              progression->UnlockedPlayerSkins.end();
  };
  return std::none_of(rules->begin(), rules->end(), [&](const SkinUnlockRuleHandle& rule) {
    return rule && !owned(rule->RuleID()) && !SkinProgressionService::IsRuleIDInPreview(rule->RuleID());
  });
}

std::string DailyChallengeManagerComponent::CurrentSkinRuleID() const { return SaveFileAccessor::CurrentDailyChallengeSkinID(); }

bool DailyChallengeManagerComponent::NeedsAdsForChallenge() const { return !SaveFileAccessor::DidPurchaseRemoveAds(); }

bool DailyChallengeManagerComponent::IsEnabled() const {
  // An available ad matters only to players who need ads; after the remove-ads purchase a current
  // skin is enough.
  return IsDailyChallengeSkinAvailable() && (vantrel::ads::AdsManager::IsRVAvailable() || !NeedsAdsForChallenge());
}

void DailyChallengeManagerComponent::StartDailyChallenge() {
  // This advances the rules for playing a challenge, a different type from the
  // `BeatDailyChallenge` rules that decide the secret skins.
  SkinProgressionService::AddProgressAll(SkinUnlockRuleType::PlayDailyChallenge, 1, true);
}

void DailyChallengeManagerComponent::HandleDailyChallengePopupDidDisplay(bool displayed) {
  // Before start-up the flag is not loaded yet: a write now would be overwritten by it.
  if (!m_initialised) return;
  m_didDisplayPopup = displayed;
  // The member answers `DidDisplayDailyChallengePopup`, and the stored value brings it back at the
  // next start, so both change together.
  vantrel::SettingsStoreUtility::SetBool(kDidDisplayDailyChallengeKey, displayed);
}

std::string DailyChallengeManagerComponent::GetCurrentSkinKey() const {
  const std::string ruleId = CurrentSkinRuleID();
  // An empty key stands for each gap on the way: no current rule, no such rule, or no skin asset.
  if (ruleId.empty()) return {};
  const auto skin = GetSkin(ruleId);
  return skin ? skin->SkinKey() : std::string();
}

std::int32_t DailyChallengeManagerComponent::CurrentProgress() const {
  const ScoreData* score = SaveFileAccessor::DailyChallengeScoreData();
  return score ? score->CurrentScore() : 0;
}

std::int32_t DailyChallengeManagerComponent::RequiredProgress() const {
  const SkinProgressionData* progression = SaveFileAccessor::SkinProgressionData();
  // Zero without progression data, so a caller that divides progress by it has to handle zero.
  return progression ? progression->CurrentDailyBonusScorRequirement : 0;
}

std::int32_t DailyChallengeManagerComponent::RequiredProgressInThreshold() const {
  const SkinProgressionData* progression = SaveFileAccessor::SkinProgressionData();
  // The size of the current step, read from its own field, whereas `RequiredProgress` reads the
  // requirement itself.
  return progression ? progression->CurrentDailyBonusScoreIncrement : 0;
}

std::string DailyChallengeManagerComponent::TimeLeftBeforeResetInString() const {
  const DailyFeatureResetComponent* reset = DailyReset();
  return reset ? reset->TimeLeftBeforeResetInString() : std::string();
}

void DailyChallengeManagerComponent::AttemptToResetDailyChallenge() {
  // Does nothing while no reset component is found under the name.
  if (DailyFeatureResetComponent* reset = DailyReset()) reset->UpdateDailyFeatureDataWithCurrentDate();
}

void DailyChallengeManagerComponent::ToggleSkinPreviewExpiryUI() {
  const std::optional<std::vector<std::string>> expired = SkinProgressionService::GetListOfExpiredSkinKeys(true);
  if (!expired || expired->empty()) return;
  engine::ui::Popup* popup = PopupService::GetPopup(kTimeOutPopup);
  // Without the popup the previews stay unmarked, to be offered again next time.
  if (!popup) return;
  // The list is handed over before the popup is shown. A popup without this interface is still
  // shown, and its previews are marked as well.
  if (auto* view = popup->GetGameObject().GetComponent<ISkinPreviewExpiryView>()) view->SetUpSkinPreviews(*expired);
  PopupService::ShowCreatedPopup(popup, false);
  SkinProgressionService::ToggleShownForExpiredSkins();
}

}  // namespace yolkrise
