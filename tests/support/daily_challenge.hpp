#pragma once

#include <cstdint>
#include <string>

#include "core/config/shared_app_config.hpp"
#include "core/features/app_config_updated_event.hpp"
#include "core/observing/observer_hub.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/save/buddy_rescue_daily_challenge_progression_data.hpp"
#include "core/skins/skin_unlock_rule_type.hpp"

namespace yolkrise::testing {

/// Gives the started game a daily challenge, as a remote configuration does: the shipped skin
/// rule `ruleId` becomes a daily-challenge rule (its buddy is the one to rescue), and the player
/// plays for it, as a player whose first start knew the rule would, with `keysRequired` keys to
/// collect in all (none: as the game set it). The shipped configuration has no daily-challenge
/// rule, so the title offers no challenge without this.
inline void ConfigureDailyChallengeBuddy(const std::string& ruleId, std::int32_t keysRequired = 0) {
  SharedAppConfig* config = SharedAppConfig::LocalConfig();
  if (!config) return;
  for (auto& entry : config->PlayerSkinUnlockRules)
    if (entry.RuleID == ruleId) entry.RuleType = static_cast<std::int32_t>(SkinUnlockRuleType::BeatDailyChallenge);
  vantrel::features::AppConfigUpdatedEvent update;
  update.Config = config;
  vantrel::observing::ObserverHub::NotifyObservers(update);
  if (BuddyRescueDailyChallengeProgressionData* record = SaveFileAccessor::BuddyRescueProgressionData()) {
    record->CurrentDailyChallengeSkin = ruleId;
    if (keysRequired > 0) record->CurrentKeyRequirement = keysRequired;
    SaveFileAccessor::MarkPropertyChanged("BuddyRescueProgressionData");
    SaveFileAccessor::SaveChanges();
  }
}

}  // namespace yolkrise::testing
