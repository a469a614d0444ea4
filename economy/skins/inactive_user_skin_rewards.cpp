/*
 * Picks three skin rule IDs ahead of time, keeps each under its own settings key, and later turns
 * the length of an absence into the unlocking of one of them. A slot number from 0 to 2 ties the
 * steps together: it indexes the key table, the previous event's rules and the time bands alike.
 * The unlock only reads what is stored, so an ID must have been written by
 * PredetermineInactiveRewards or a setter before it can grant anything.
 */
#include "economy/skins/inactive_user_skin_rewards.hpp"

#include <algorithm>
#include <array>

#include "core/settings/settings_store_utility.hpp"
#include "core/skins/skin_unlock_rule_service.hpp"
#include "core/utility/string_utility.hpp"
#include "engine/log/log.hpp"
#include "engine/math/random.hpp"
#include "gameplay/facades/live_event_service.hpp"

namespace yolkrise {

namespace {

// The position in this table is the slot number, so the order must match what SlotForTime returns;
// swapping two keys would make IDs already stored answer for the wrong absence.
constexpr std::array<const char*, 3> kSlotKeys = {InactiveUserSkinRewards::FOUR_DAY_INACTIVE_REWARD_KEY,
                                                  InactiveUserSkinRewards::ONE_WEEK_INACTIVE_REWARD_KEY,
                                                  InactiveUserSkinRewards::TWO_WEEK_INACTIVE_REWARD_KEY};

std::string Stored(int slot) { return vantrel::SettingsStoreUtility::GetString(kSlotKeys[static_cast<std::size_t>(slot)], ""); }
void Store(int slot, const std::string& ruleId) {
  vantrel::SettingsStoreUtility::SetString(kSlotKeys[static_cast<std::size_t>(slot)], ruleId);
}


}  // namespace

std::string InactiveUserSkinRewards::FourDayInactiveUserRewardRuleId() { return Stored(0); }
void InactiveUserSkinRewards::SetFourDayInactiveUserRewardRuleId(const std::string& ruleId) { Store(0, ruleId); }
std::string InactiveUserSkinRewards::OneWeekInactiveUserRewardRuleId() { return Stored(1); }
void InactiveUserSkinRewards::SetOneWeekInactiveUserRewardRuleId(const std::string& ruleId) { Store(1, ruleId); }
std::string InactiveUserSkinRewards::TwoWeekInactiveUserRewardId() { return Stored(2); }
void InactiveUserSkinRewards::SetTwoWeekInactiveUserRewardId(const std::string& ruleId) { Store(2, ruleId); }

// Holds three entries in slot order; a slot with nothing stored gives an empty string instead of
// being left out, so the position still tells the band.
std::vector<std::string> InactiveUserSkinRewards::InactiveRewardList() { return {Stored(0), Stored(1), Stored(2)}; }

void InactiveUserSkinRewards::PredetermineInactiveRewards() {
  // Overwrites each slot, even with an empty ID when no candidate is found, so an earlier choice
  // does not linger.
  for (int slot = 0; slot < 3; ++slot) Store(slot, PickRewardRuleID(slot));
}

std::optional<int> InactiveUserSkinRewards::SlotForTime(std::int64_t secondsAway) {
  // The longest band is tested first: 700000 seconds fails 1209600, passes 604800 and gives slot
  // 1. Each limit is inclusive, so exactly 345600 gives slot 0.
  if (secondsAway >= kTwoWeeksSeconds) return 2;
  if (secondsAway >= kOneWeekSeconds) return 1;
  if (secondsAway >= kFourDaysSeconds) return 0;
  return std::nullopt;
}

std::string InactiveUserSkinRewards::UnlockInactiveUserSkinGivenTime(std::int64_t secondsAway) {
  const std::optional<int> slot = SlotForTime(secondsAway);
  if (!slot) return {};
  const std::string ruleId = Stored(*slot);
  if (vantrel::runtime::StringUtility::IsBlank(ruleId)) return ruleId;
  // The kept ID is checked at start-up, before remote rules arrive, and may name a rule
  // that is gone: nothing is granted then.
  const SkinUnlockRuleHandle rule = SkinUnlockRuleService::FindRuleWithID(ruleId);
  if (!rule) {
    engine::Log::Warning("Rule not found: " + ruleId);
    return {};
  }
  rule->UnlockPlayerSkin(false, true, true);
  return ruleId;
}

std::string InactiveUserSkinRewards::PickRewardRuleID(int slot) {
  const std::vector<std::string> eventRules = LiveEventService::PreviousEventSkinRuleIDs();
  // Event rules match slots by position: with two of them, slot 2 goes straight to the pool.
  if (slot >= 0 && static_cast<std::size_t>(slot) < eventRules.size()) {
    const SkinUnlockRuleHandle rule = SkinUnlockRuleService::FindRuleWithID(eventRules[static_cast<std::size_t>(slot)]);
    if (rule && !rule->IsUnlocked()) return rule->RuleID();
  }
  return PickRandomPoolRuleID();
}

std::string InactiveUserSkinRewards::PickRandomPoolRuleID() {
  const SkinUnlockRuleList pool = SkinUnlockRuleService::GetReturnRewardSkinPool();
  if (pool.empty()) return {};
  return pool[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))]->RuleID();
}

}  // namespace yolkrise
