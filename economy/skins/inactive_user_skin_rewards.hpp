#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace yolkrise {

/// The welcome-back skins: for an absence of four days, a week and two weeks a rule is
/// chosen in advance (every pause and quit, so the lapsed-user notifications can name it),
/// kept in the settings store, and unlocked when the player returns after that long.
class InactiveUserSkinRewards {
 public:
  static constexpr const char* FOUR_DAY_INACTIVE_REWARD_KEY = "four_day_inactive_reward_key";
  static constexpr const char* ONE_WEEK_INACTIVE_REWARD_KEY = "one_week_inactive_reward_key";
  static constexpr const char* TWO_WEEK_INACTIVE_REWARD_KEY = "two_week_inactive_reward_key";
  static constexpr std::int64_t kFourDaysSeconds = 345600;
  static constexpr std::int64_t kOneWeekSeconds = 604800;
  static constexpr std::int64_t kTwoWeeksSeconds = 1209600;

  static std::string FourDayInactiveUserRewardRuleId();
  static void SetFourDayInactiveUserRewardRuleId(const std::string& ruleId);
  static std::string OneWeekInactiveUserRewardRuleId();
  static void SetOneWeekInactiveUserRewardRuleId(const std::string& ruleId);
  static std::string TwoWeekInactiveUserRewardId();
  static void SetTwoWeekInactiveUserRewardId(const std::string& ruleId);
  /// Four days, one week, two weeks.
  static std::vector<std::string> InactiveRewardList();

  static void PredetermineInactiveRewards();
  /// Unlocks the rule kept for the absence's band and returns its ID; empty below four days,
  /// with nothing kept, or when the kept ID names no rule (logged).
  static std::string UnlockInactiveUserSkinGivenTime(std::int64_t secondsAway);
  /// The band's slot (0, 1, 2); none below four days.
  static std::optional<int> SlotForTime(std::int64_t secondsAway);
  /// The previous live event's skin of the slot while still locked, else a random pool rule;
  /// empty when neither gives one.
  static std::string PickRewardRuleID(int slot);
  static std::string PickRandomPoolRuleID();
};

}  // namespace yolkrise
