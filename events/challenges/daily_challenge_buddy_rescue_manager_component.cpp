/*
 * Counts collected keys in the save record and moves on to another skin each time the requirement
 * is met. `InitialiseComponent` prepares a record that carries no version yet; after that, key
 * messages reach `HandleKeyCollected`, which calls `CompleteCurrentRescue` once the total is high
 * enough. A rescue takes no keys off the total, so the requirement is a running sum: 50, 110, 180
 * for a start of 50 and a growth of 10. Changes are first marked and then written by
 * `SaveChanges`, and `m_unsavedKeys` remembers keys that are only marked.
 */
#include "events/challenges/daily_challenge_buddy_rescue_manager_component.hpp"

#include <algorithm>
#include <cctype>
#include <limits>

#include "core/config/shared_app_config.hpp"
#include "core/facades/app_info.hpp"
#include "core/facades/current_unlocked_skins_facade.hpp"
#include "core/facades/skin_progression_service.hpp"
#include "core/facades/time_utility.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/save/buddy_rescue_daily_challenge_progression_data.hpp"
#include "core/save/skin_progression_data.hpp"
#include "core/skins/skin_unlock_rule.hpp"
#include "core/skins/skin_unlock_rule_service.hpp"
#include "core/version/app_version_utility.hpp"
#include "engine/log/log.hpp"
#include "gameplay/game_state/game_state_utility.hpp"

namespace yolkrise {

namespace {

// Empty text counts as blank too, since `all_of` holds for an empty range. The `unsigned char`
// parameter matters: `isspace` is undefined for negative values.
bool IsBlankRecordText(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
  // The sum is formed in 64 bits, where it cannot overflow, and then clamped: 2147483647 + 1 stays
  // 2147483647.
  const std::int64_t sum = std::int64_t{a} + std::int64_t{b};
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// Lent skins count as well as unlocked ones; otherwise a buddy just lent could be picked again as
// the next target.
bool CountsAsRescued(const SkinUnlockRule& rule) {
  return rule.IsUnlocked() || SkinProgressionService::IsRuleIDInPreview(rule.RuleID());
}

}  // namespace

void DailyChallengeBuddyRescueManagerComponent::OnEnable() {
  BuddyRescueKeyCollectedMessage::AddObserver(KeyCollected::Bind<&DailyChallengeBuddyRescueManagerComponent::HandleKeyCollected>(this));
}

void DailyChallengeBuddyRescueManagerComponent::OnDisable() {
  // Built from the same method and object as in `OnEnable`, so that it names the same observer.
  // Keys collected while the component is disabled are not counted.
  BuddyRescueKeyCollectedMessage::RemoveObserver(KeyCollected::Bind<&DailyChallengeBuddyRescueManagerComponent::HandleKeyCollected>(this));
}

BuddyRescueDailyChallengeProgressionData* DailyChallengeBuddyRescueManagerComponent::Record() {
  return SaveFileAccessor::BuddyRescueProgressionData();
}

// Hands out a list by value, empty when the service has none of this type, so callers can loop or
// search without a null check.
SkinUnlockRuleList DailyChallengeBuddyRescueManagerComponent::DailyChallengeRules() {
  const SkinUnlockRuleList* rules = SkinUnlockRuleService::FindAll(SkinUnlockRuleType::BeatDailyChallenge);
  return rules ? *rules : SkinUnlockRuleList();
}

std::int32_t DailyChallengeBuddyRescueManagerComponent::InitialKeyRequirement() {
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  const std::int32_t configured = config ? config->GameConfig.DailyChallengeInitialKeyRequirement : kFallbackInitialRequirement;
  // A missing configuration takes the fallback silently; only a configured value below 1 reaches
  // the warning. The message spells out the number 50, so it has to change together with
  // `kFallbackInitialRequirement`.
  if (configured >= 1) return configured;
  engine::Log::Warning("DailyChallengeInitialKeyRequirement " + std::to_string(configured) + " is below 1; 50 keys are asked for");
  return kFallbackInitialRequirement;
}

std::int32_t DailyChallengeBuddyRescueManagerComponent::KeyRequirementIncreasePerUnlock() {
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  // Without a configuration the growth is 10. The floor of 0 keeps the increment from shrinking
  // from one rescue to the next.
  return std::max(config ? config->GameConfig.DailyChallengeKeyRequirementIncreasePerUnlock : 10, 0);
}

engine::Routine DailyChallengeBuddyRescueManagerComponent::InitialiseComponent() {
  BuddyRescueDailyChallengeProgressionData* record = Record();
  if (!record) co_return;
  // The version string doubles as the mark that the record is set up: it is filled in below, and
  // later starts skip this block.
  if (IsBlankRecordText(record->SaveFileVersionString)) {
    // Requirement and increment must be set before the rebuild, which starts counting from them.
    record->CurrentKeyRequirement = InitialKeyRequirement();
    record->CurrentKeyIncrement = record->CurrentKeyRequirement;
    if (vantrel::runtime::AppVersionUtility::IsFirstLaunch()) {
      const SkinUnlockRuleList rules = DailyChallengeRules();
      if (!rules.empty() && rules.front()) record->CurrentDailyChallengeSkin = rules.front()->RuleID();
    } else {
      record->CurrentDailyChallengeSkin = RebuildProgressFromUnlockedSkins();
    }
  }
  // Marked but not written here. If the game ends before the next write, the stored string is
  // still blank and the set-up runs again.
  record->SaveFileVersionString = vantrel::AppInfo::Version();
  SaveFileAccessor::MarkPropertyChanged(kRecordKey);
  co_return;
}

std::string DailyChallengeBuddyRescueManagerComponent::RebuildProgressFromUnlockedSkins() {
  BuddyRescueDailyChallengeProgressionData* record = Record();
  if (!record) return {};
  const std::int32_t growth = KeyRequirementIncreasePerUnlock();
  std::int32_t increment = record->CurrentKeyIncrement;
  std::int32_t requirement = record->CurrentKeyRequirement;
  std::int32_t total = record->TotalKeysCollected;
  std::string target;
  for (const SkinUnlockRuleHandle& rule : DailyChallengeRules()) {
    if (!rule) continue;
    // The total takes the old requirement before that is raised. From 50/50 with a growth of 10,
    // two rescued rules give an increment of 60, total 50, requirement 110, then 70, 110 and 180,
    // which leaves 70 keys to collect. With no rescued rule the stored total is kept.
    if (CountsAsRescued(*rule)) {
      increment = SaturatingAdd(increment, growth);
      total = requirement;
      requirement = SaturatingAdd(requirement, increment);
    } else if (target.empty()) {
      target = rule->RuleID();
    }
  }
  record->TotalKeysCollected = total;
  record->CurrentKeyRequirement = requirement;
  record->CurrentKeyIncrement = increment;
  SaveFileAccessor::MarkPropertyChanged(kRecordKey);
  SaveFileAccessor::SaveChanges();
  return target;
}

void DailyChallengeBuddyRescueManagerComponent::HandleKeyCollected(const BuddyRescueKeyCollectedMessage& /*message*/) {
  if (GameStateUtility::Type != GameType::DailyChallenge) return;
  BuddyRescueDailyChallengeProgressionData* record = Record();
  if (!record) return;
  record->TotalKeysCollected = SaturatingAdd(record->TotalKeysCollected, 1);
  // Every key is marked for the next write, so that a game killed before its end keeps them.
  SaveFileAccessor::MarkPropertyChanged(kRecordKey);
  m_unsavedKeys = true;
  // Short of the requirement the key is only marked; `OnApplicationPause` or the next completed
  // rescue writes it.
  if (record->TotalKeysCollected < record->CurrentKeyRequirement) return;
  CompleteCurrentRescue(*record);
  // One write covers the key, the lent skin, the new target and the raised requirement.
  SaveFileAccessor::SaveChanges();
  m_unsavedKeys = false;
}

void DailyChallengeBuddyRescueManagerComponent::OnApplicationPause(bool paused) {
  if (!paused || !m_unsavedKeys) return;
  m_unsavedKeys = false;
  SaveFileAccessor::SaveChanges();
}

void DailyChallengeBuddyRescueManagerComponent::CompleteCurrentRescue(BuddyRescueDailyChallengeProgressionData& record) {
  const std::string rescued = record.CurrentDailyChallengeSkin;
  // Lending comes before the search for the next target, since `CountsAsRescued` looks at the
  // previews.
  if (SkinProgressionData* skins = SaveFileAccessor::SkinProgressionData())
    skins->SetDailySkinPreview(rescued, TimeUtility::DeviceTimeNowTicksInSecond() + kPreviewSeconds);
  SaveFileAccessor::MarkPropertyChanged("SkinProgressionData");
  const SkinUnlockRuleList rules = DailyChallengeRules();
  // A target no rule names any more (rules come with the configuration) queues no skin.
  const auto named = std::find_if(rules.begin(), rules.end(), [&](const SkinUnlockRuleHandle& r) { return r && r->RuleID() == rescued; });
  if (named != rules.end()) CurrentUnlockedSkinsFacade::AddSkinToSkinIDsForPopupDisplay((*named)->PlayerSkinStoreItemKey());
  // The search starts from the first rule each time, so a skin that is neither unlocked nor in
  // preview any longer can become the target again. When none is found, the current target stays.
  const auto next = std::find_if(rules.begin(), rules.end(), [](const SkinUnlockRuleHandle& r) { return r && !CountsAsRescued(*r); });
  if (next != rules.end()) record.CurrentDailyChallengeSkin = (*next)->RuleID();
  // The increment grows first and is then added: 50/50 with a growth of 10 becomes 60 and 110.
  record.CurrentKeyIncrement = SaturatingAdd(record.CurrentKeyIncrement, KeyRequirementIncreasePerUnlock());
  record.CurrentKeyRequirement = SaturatingAdd(record.CurrentKeyRequirement, record.CurrentKeyIncrement);
  // Sent last, so that observers reading the record find the new target and requirement; the
  // caller's save follows after them.
  BuddyRescueKeyRequirementMetEvent::NotifyObservers();
}

}  // namespace yolkrise
