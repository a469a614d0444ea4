/*
 * Applies progress to the skin unlock rules, copies it into the save's progression record and
 * turns unlocked rules into owned skins. Start-up subscribes to each rule and restores its
 * progress; later updates arrive by rule ID or by type, and a rule that unlocks leads back to
 * OnRuleUnlocked, which records the skin and then announces it. The owned lists in the record
 * guard against handling one unlock twice, so they change before any announcement. The remaining
 * methods keep the worn skins and judge timed previews from the same record.
 */
#include "economy/skins/skin_progression_manager_component.hpp"

#include <algorithm>

#include "core/facades/app_info.hpp"
#include "core/facades/current_unlocked_skins_facade.hpp"
#include "core/facades/log_manager.hpp"
#include "core/facades/skin_unlock_notifier.hpp"
#include "core/facades/skin_unlock_progress_tracker.hpp"
#include "core/logging/toast.hpp"
#include "core/persistence/persistence_service.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/save/save_file.hpp"
#include "core/skins/skin_unlock_rule_service.hpp"
#include "core/skins/skin_unlock_rule_type.hpp"
#include "core/utility/string_utility.hpp"
#include "core/utility/timestamp_utility.hpp"
#include "engine/log/log.hpp"
#include "gameplay/flow/player_skin_flow.hpp"

namespace yolkrise {

namespace {

using UnlockHandler = SkinUnlockRule::RuleUnlockedHandler::Handler;

// Can be null, so callers check it. The pointer is fetched again after a wait rather than carried
// across it.
SkinProgressionData* Record() { return SaveFileAccessor::SkinProgressionData(); }

bool Contains(const std::vector<std::string>& list, const std::string& id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// Rule IDs come from saves, settings, the backend and remote content: a miss is logged and
// grants nothing.
SkinUnlockRuleHandle FindRuleLogged(const std::string& ruleId) {
  SkinUnlockRuleHandle rule = SkinUnlockRuleService::FindRuleWithID(ruleId);
  if (!rule) engine::Log::Warning("Rule not found: " + ruleId);
  return rule;
}

// Every newly owned skin is toasted; two kinds also tell the title screen.
void NotifySkinUnlocked(const SkinUnlockRule& rule) {
  if (rule.RuleType == SkinUnlockRuleType::ChangePlayerName) SkinUnlockNotifier::ChangePlayerNameSkinUnlocked().Raise();
  if (rule.RuleType == SkinUnlockRuleType::PurchaseNoAds) SkinUnlockNotifier::PurchaseNoAdsSkinUnlocked().Raise();
  vantrel::runtime::Toast::ShowToast("Skin unlocked: " + rule.PlayerSkinStoreItemKey(), false);
}

}  // namespace

engine::Routine SkinProgressionManagerComponent::InitialiseComponent() {
  SkinProgressionService::Register(this);
  const SkinProgressionData* record = Record();
  // Read before the version is stamped below. A missing record or a blank version marks a save
  // that has not been through this start-up, and progress on event rules then starts again from 0.
  const bool uninitialisedSave = !record || vantrel::runtime::StringUtility::IsBlank(record->SaveDataVersionString);
  co_await engine::NextFrame();
  if (const SkinUnlockRuleList* rules = SkinUnlockRuleService::Rules())
    for (const SkinUnlockRuleHandle& rule : SkinUnlockRuleList(*rules)) {
      // Subscribing comes first so that an unlock raised during the restore reaches
      // OnRuleUnlocked.
      Subscribe(rule);
      RestoreRuleProgress(*rule, uninitialisedSave);
    }
  // Counted after the loop, because the restore can add skins, the starting skin among them.
  SkinUnlockProgressTracker::SetUnlockPlayerSkin(SaveFileAccessor::GetUnlockedPlayerSkinCount());
  m_exemptedSet = std::make_unique<std::set<SkinUnlockRuleType>>(m_exemptedRuleTypes.begin(), m_exemptedRuleTypes.end());
  // Stamped only after every rule is restored; from the next start on, a version that is not blank
  // keeps the event progress.
  if (SkinProgressionData* saved = Record()) saved->SaveDataVersionString = vantrel::AppInfo::Version();
  m_started = true;
}

void SkinProgressionManagerComponent::Subscribe(const SkinUnlockRuleHandle& rule) {
  if (!rule) return;
  const auto handler = UnlockHandler::Bind<&SkinProgressionManagerComponent::OnRuleUnlocked>(this);
  // Removing before adding leaves one handler however often this runs. With two, each unlock would
  // be handled twice.
  rule->Unlocked().Remove(handler);
  rule->Unlocked().Add(handler);
  if (std::find(m_subscribed.begin(), m_subscribed.end(), rule) == m_subscribed.end()) m_subscribed.push_back(rule);
}

void SkinProgressionManagerComponent::OnEnable() {
  // Before start-up has finished there is nothing to renew, as InitialiseComponent makes the first
  // subscriptions itself.
  if (!m_started) return;
  for (const SkinUnlockRuleHandle& rule : SkinUnlockRuleList(m_subscribed)) Subscribe(rule);
}

void SkinProgressionManagerComponent::OnDisable() {
  const auto handler = UnlockHandler::Bind<&SkinProgressionManagerComponent::OnRuleUnlocked>(this);
  // The rules stay in m_subscribed, so OnEnable can follow the same ones again.
  for (const SkinUnlockRuleHandle& rule : m_subscribed) rule->Unlocked().Remove(handler);
}

void SkinProgressionManagerComponent::OnDestroy() {
  OnDisable();
  m_subscribed.clear();
  // Clears the service only while it still points here, so a manager registered later is not
  // dropped.
  if (SkinProgressionService::IsRegistered(this)) SkinProgressionService::Register(nullptr);
}

// Ownership outranks saved progress, and saved progress outranks the default of 0.
// CanUpdateProgress is not consulted, so rules are restored even while progression is switched
// off.
void SkinProgressionManagerComponent::RestoreRuleProgress(SkinUnlockRule& rule, bool resetEventProgress) {
  SkinProgressionData* record = Record();
  // The starting skin is the player's from the first start, whatever the save holds, so it
  // can always be worn again.
  if (record && rule.RuleID() == kStartingSkinKey && !Contains(record->UnlockedPlayerSkins, rule.RuleID()))
    record->UnlockedPlayerSkins.push_back(rule.RuleID());
  // An owned skin is unlocked even when the save keeps no progress for it. A fresh save owns
  // the growing house without any progress entry, so a house counts as owned by its own list.
  const bool owned = record && (Contains(record->UnlockedPlayerSkins, rule.RuleID()) || Contains(record->UnlockedHouseSkins, rule.RuleID()));
  SkinProgressionStatusData* status = record ? record->FindStatus(rule.RuleID()) : nullptr;
  if (owned) {
    rule.SetProgressValue(SkinProgressionData::kOwnedProgress);
  } else if (status) {
    // The reset goes into the save as well as the rule. With 6 saved, an event rule on an
    // uninitialised save gets 0 in both places, while a rule that is not an event keeps its 6.
    if (rule.IsEvent && resetEventProgress) status->Progress = 0;
    rule.SetProgressValue(status->Progress);
  } else {
    rule.SetProgressValue(0);
  }
  // Runs after the value is set in all three cases. If this unlocks a rule whose skin is already
  // in its owned list, OnRuleUnlocked finds it there and announces nothing.
  rule.CheckProgress(false);
}

// For rules that arrive after start-up: the same two steps in the same order, subscribe and then
// restore.
void SkinProgressionManagerComponent::UpdateNewRuleProgress(const std::shared_ptr<SkinUnlockRule>& rule,
                                                            bool resetEventProgress) {
  if (!rule) return;
  Subscribe(rule);
  RestoreRuleProgress(*rule, resetEventProgress);
}

std::string SkinProgressionManagerComponent::CurrentPlayerSkin() const {
  const SkinProgressionData* record = Record();
  return record ? record->CurrentPlayerSkin : std::string();
}

void SkinProgressionManagerComponent::SetCurrentPlayerSkin(const std::string& skinKey) {
  if (skinKey.empty()) return;
  // The live record changes at once, so CurrentPlayerSkin returns the new key straight away. The
  // persistence service gets the same change, even when there is no live record. An empty key is
  // ignored and the worn skin stays.
  if (SkinProgressionData* record = Record()) record->CurrentPlayerSkin = skinKey;
  PersistenceService::SaveWithModifications([&](SaveFile& save) { save.SkinProgressionData.CurrentPlayerSkin = skinKey; });
}

std::string SkinProgressionManagerComponent::CurrentHouseSkin() const {
  const SkinProgressionData* record = Record();
  return record ? record->CurrentHouseSkin : std::string();
}

void SkinProgressionManagerComponent::SetCurrentHouseSkin(const std::string& skinKey) {
  if (skinKey.empty()) return;
  if (SkinProgressionData* record = Record()) record->CurrentHouseSkin = skinKey;
  PersistenceService::SaveWithModifications([&](SaveFile& save) { save.SkinProgressionData.CurrentHouseSkin = skinKey; });
}

std::int32_t SkinProgressionManagerComponent::UnlockedSkinsCount() const {
  const SkinProgressionData* record = Record();
  return record ? static_cast<std::int32_t>(record->UnlockedPlayerSkins.size()) : 0;
}

std::vector<std::string> SkinProgressionManagerComponent::GetUnlockedPlayerSkins() const {
  const SkinProgressionData* record = Record();
  return record ? record->UnlockedPlayerSkins : std::vector<std::string>{};
}

std::vector<std::string> SkinProgressionManagerComponent::GetUnlockedHouseSkins() const {
  const SkinProgressionData* record = Record();
  return record ? record->UnlockedHouseSkins : std::vector<std::string>{};
}

// Returns true only when the skin is newly recorded, and OnRuleUnlocked announces on that answer.
// When this is called directly for a locked rule, the unlock it causes comes back here, finds the
// ID in the list and gets false, so no popup, toast or log entry follows.
bool SkinProgressionManagerComponent::AddUnlockedPlayerSkin(const std::string& ruleId) {
  const SkinUnlockRuleHandle rule = FindRuleLogged(ruleId);
  SkinProgressionData* record = Record();
  if (!rule || !record || Contains(record->UnlockedPlayerSkins, ruleId)) return false;
  // Recorded before the rule unlocks, so the unlock's own handling finds it owned.
  record->UnlockedPlayerSkins.push_back(ruleId);
  record->UnlockPlayerSkin(ruleId);
  // A rule that has just unlocked by its own progress arrives here through OnRuleUnlocked and must
  // not be unlocked again.
  if (!rule->IsUnlocked()) rule->Unlock(false, false, true);
  SaveFileAccessor::SaveChanges();
  return true;
}

bool SkinProgressionManagerComponent::AddUnlockedHouseSkin(const std::string& ruleId) {
  SkinProgressionData* record = Record();
  // Unlike the player skin version, this does not look the rule up or unlock it: it records the ID
  // as given.
  if (!record || Contains(record->UnlockedHouseSkins, ruleId)) return false;
  record->UnlockHouseSkin(ruleId);
  SaveFileAccessor::SaveChanges();
  return true;
}

void SkinProgressionManagerComponent::AddProgress(const std::string& ruleId, std::int32_t amount, bool save) {
  // Updates made while progression is off are dropped, not kept for later.
  if (!CanUpdateProgress) return;
  const SkinUnlockRuleHandle rule = FindRuleLogged(ruleId);
  // An unlocked rule takes no more progress. IsEnabled is not tested here, whereas the updates by
  // type skip disabled rules.
  if (!rule || rule->IsUnlocked()) return;
  rule->AddProgress(amount);
  // Copied after the change, so the saved entry holds both the new progress and the unlock it may
  // have caused.
  SaveFileAccessor::SetSkinProgress(rule->RuleID(), rule->Progress(), rule->IsUnlocked());
  if (save) SaveFileAccessor::SaveChanges();
}

template <class Action>
void SkinProgressionManagerComponent::UpdateOpenRulesOfType(SkinUnlockRuleType type, Action action, bool save) {
  if (!CanUpdateProgress) return;
  const SkinUnlockRuleList* live = SkinUnlockRuleService::FindAll(type);
  if (!live) return;
  // A copy: an unlock runs nested updates (one more owned skin) inside this loop.
  for (const SkinUnlockRuleHandle& rule : SkinUnlockRuleList(*live)) {
    if (!rule->IsEnabled() || rule->IsUnlocked()) continue;
    action(*rule);
    SaveFileAccessor::SetSkinProgress(rule->RuleID(), rule->Progress(), rule->IsUnlocked());
  }
  if (save) SaveFileAccessor::SaveChanges();
}

void SkinProgressionManagerComponent::AddProgressAll(SkinUnlockRuleType type, std::int32_t amount, bool save) {
  UpdateOpenRulesOfType(type, [amount](SkinUnlockRule& rule) { rule.AddProgress(amount); }, save);
}

void SkinProgressionManagerComponent::SetProgressAll(SkinUnlockRuleType type, std::int32_t value, bool save) {
  UpdateOpenRulesOfType(type, [value](SkinUnlockRule& rule) { rule.SetProgress(value, false, true); }, save);
}

void SkinProgressionManagerComponent::SetHigherProgressAll(SkinUnlockRuleType type, std::int32_t value, bool save) {
  UpdateOpenRulesOfType(
      type,
      [value](SkinUnlockRule& rule) {
        // Progress only rises: with value 5, a rule at 7 stays at 7 and a rule at 3 goes to 5.
        if (rule.Progress() < value) rule.SetProgress(value, false, true);
      },
      save);
}

// Recording goes by rule ID, not by reward, so a rule with two player skin rewards is announced
// once: the second attempt finds the ID already owned.
void SkinProgressionManagerComponent::OnRuleUnlocked(SkinUnlockRule& rule, bool purchased, bool returnUserReward) {
  const auto rewards = rule.Rewards();  // a copy: the handling below may run long
  for (const auto& reward : rewards) {
    if (!reward) continue;
    if (reward->SkinType() == vantrel::runtime::SkinnableObject::kPlayerSkinType) {
      if (!AddUnlockedPlayerSkin(rule.RuleID())) continue;
      const std::string key = rule.PlayerSkinStoreItemKey();
      // The popup is for some unlocks only, while the calls below mark every newly recorded player
      // skin as new, toast it and count it.
      if (ShouldQueueUnlockPopup(rule.RuleType, purchased, returnUserReward, key))
        CurrentUnlockedSkinsFacade::AddSkinToSkinIDsForPopupDisplay(key);
      CurrentUnlockedSkinsFacade::AddSkinToCurrentUnlockedSkins(key);
      NotifySkinUnlocked(rule);
      SkinUnlockProgressTracker::UnlockPlayerSkin();
      // A return-user reward is left out of the unlock log; a purchase is logged under its own
      // name.
      if (!returnUserReward) LogSkinUnlock(rule, purchased);
    } else if (reward->SkinType() == vantrel::runtime::SkinnableObject::kHouseSkinType) {
      if (AddUnlockedHouseSkin(rule.RuleID()))
        vantrel::runtime::Toast::ShowToast("Skin unlocked: " + rule.PlayerSkinStoreItemKey(), false);
    }
  }
}

bool SkinProgressionManagerComponent::ShouldQueueUnlockPopup(SkinUnlockRuleType type, bool purchased,
                                                             bool returnUserReward, const std::string& key) const {
  // The set is null until start-up has restored the rules. Up to then, only the two tests below
  // decide.
  if (m_exemptedSet && m_exemptedSet->contains(type)) return false;
  if (purchased || returnUserReward) return false;
  return key != kStartingSkinKey;
}

void SkinProgressionManagerComponent::LogSkinUnlock(const SkinUnlockRule& rule, bool purchased) const {
  const std::string key = rule.PlayerSkinStoreItemKey();
  if (key == kStartingSkinKey) return;
  // The source is "Purchase" for a bought skin and the name of the rule type for the rest.
  LogManager::HandleSkinUnlock(key, purchased ? std::string("Purchase") : SkinUnlockRuleTypeName(rule.RuleType));
}

bool SkinProgressionManagerComponent::IsRuleIDInPreview(const std::string& ruleId) const {
  const SkinProgressionData* record = Record();
  return record && record->IsSkinRuleIDInPreview(ruleId);
}

bool SkinProgressionManagerComponent::IsSkinIDInPreview(const std::string& skinKey) const {
  // Previews are stored under rule IDs, so a skin key is first translated through the rule that
  // rewards it. A key without a rule is not in preview.
  const SkinUnlockRuleHandle rule = SkinUnlockRuleService::FindRuleWithReward(skinKey);
  return rule && IsRuleIDInPreview(rule->RuleID());
}

std::int64_t SkinProgressionManagerComponent::GetSkinPreviewTimeLeftForRuleID(const std::string& ruleId) const {
  SkinProgressionData* record = Record();
  const SkinDailyUnlockablePreviewData* preview = record && !ruleId.empty() ? record->FindDailyPreview(ruleId) : nullptr;
  // With an expiry of 1000 the result is 60 at time 940, 0 at 1000 and -10 at 1010. No preview
  // also gives 0, so a caller that must tell the two apart has to ask IsRuleIDInPreview too.
  return preview ? preview->ExpireDate - vantrel::runtime::TimestampUtility::GetCurrentTimestamp() : 0;
}

std::int64_t SkinProgressionManagerComponent::GetSkinPreviewTimeLeftForSkinID(const std::string& skinKey) const {
  const SkinUnlockRuleHandle rule = SkinUnlockRuleService::FindRuleWithReward(skinKey);
  return rule ? GetSkinPreviewTimeLeftForRuleID(rule->RuleID()) : 0;
}

std::vector<std::string> SkinProgressionManagerComponent::GetListOfExpiredSkinKeys(bool onlyUnshown) const {
  std::vector<std::string> expired;
  const SkinProgressionData* record = Record();
  if (!record) return expired;
  for (const auto& preview : record->UnlockableDailySkinPreviews) {
    if (onlyUnshown && preview.IsShownToggled) continue;
    // The exact moment of expiry counts as expired. The list holds the previews' identifiers,
    // which are rule IDs, not skin keys.
    if (GetSkinPreviewTimeLeftForRuleID(preview.Identifier) <= 0) expired.push_back(preview.Identifier);
  }
  return expired;
}

void SkinProgressionManagerComponent::ToggleShownForExpiredSkins() {
  SkinProgressionData* record = Record();
  if (!record) return;
  // The IDs are collected into a list of their own first, so changing the record here does not
  // disturb the search.
  for (const std::string& ruleId : GetListOfExpiredSkinKeys(false)) record->ToggleShownForRuleID(ruleId);
  SaveFileAccessor::SaveChanges();
}

void SkinProgressionManagerComponent::CheckEquippedSkinExpiration() {
  const std::string worn = SaveFileAccessor::CurrentPlayerSkinKey();
  // The preview test is needed because a fully owned skin without a preview also reports a time
  // left of 0 and would be taken off.
  if (!IsSkinIDInPreview(worn) || GetSkinPreviewTimeLeftForSkinID(worn) > 0) return;
  // Falls back to the fully unlocked skin that the record names as last worn.
  if (const SkinProgressionData* record = Record()) PlayerSkinFlow::EquipSkin(record->RecentEquippedFullUnlockSkin);
}

bool SkinProgressionManagerComponent::AreAllDailyChallengeSkinsUnlocked() const {
  const SkinUnlockRuleList* rules = SkinUnlockRuleService::FindAll(SkinUnlockRuleType::BeatDailyChallenge);
  // No list gives false, but an empty list gives true, since all_of finds no rule that fails.
  return rules && std::all_of(rules->begin(), rules->end(), [](const auto& rule) { return rule->IsUnlocked(); });
}

// Looser than the unlocked test: a skin held only as a preview also counts.
bool SkinProgressionManagerComponent::AreAllDailyChallengeSkinsReached() const {
  const SkinUnlockRuleList* rules = SkinUnlockRuleService::FindAll(SkinUnlockRuleType::BeatDailyChallenge);
  return rules && std::all_of(rules->begin(), rules->end(),
                              [this](const auto& rule) { return rule->IsUnlocked() || IsRuleIDInPreview(rule->RuleID()); });
}

}  // namespace yolkrise
