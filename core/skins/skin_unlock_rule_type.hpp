/*
 * Numbers the goals a skin unlock rule can have and pairs each number with a name and, except for
 * Unset, a localisation key. The enum is the value that rules store and are grouped by; the table
 * beside it is the single source for turning a value into text. The name look-up walks that table,
 * and the rule bucket uses its answer to title each group. A new goal therefore needs both an
 * enumerator and a table row, or its name falls back to a bare number.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/utility/enum_description_utility.hpp"

namespace yolkrise {

/// What counts toward a skin unlock rule. 1 to 23: permanent goals; 1000s: one-off
/// promotions; 2000s: live-event goals; 3000s: social sharing. Each member's description is
/// the localisation key of its requirement line; member names name the sub-buckets and the
/// unlock source of analytics, so they are part of the data.
enum class SkinUnlockRuleType : std::int32_t {
  // The value a rule has until its data sets one. It is zero and the only member whose table row
  // carries no description key.
  Unset = 0,
  UseRevive = 1,
  ChangePlayerSkin = 2,
  PlayMiniGame = 3,
  CheckLeaderboard = 4,
  PlayDailyChallenge = 5,
  EnterShootyMode = 6,
  PurchaseNoAds = 7,
  PlayConsecutiveDays = 8,
  ReachTotalScore = 9,
  LayEggs = 10,
  GetPerfectLanding = 11,
  BeatDailyChallenge = 12,
  UseReviveInOneLevel = 13,
  ChangePlayerName = 14,
  UnlockSkins = 15,
  ReachPlaceInLeaderboard = 16,
  CollectCoinsInMiniGame = 17,
  PlayTotalDays = 18,
  ShareLeaderboardScore = 19,
  WatchRVOnSkinStore = 20,
  WatchLimitedRV = 21,
  SlotMachineReward = 22,
  DestroyBlocks = 23,
  PreRegister = 1000,
  FollowUsOnTwitter = 1001,
  // The number range alone does not make a rule wait for its mission: SkinUnlockRule::IsHeldBack
  // looks at the rule's IsEvent flag, not at its type.
  EventLayEggs = 2001,
  EventGainScore = 2002,
  EventSingleRunScore = 2003,
  EventPerfectLanding = 2004,
  EventDestroyBlocks = 2005,
  EventPlayLiveEvent = 2006,
  EventCollectBuddyRescueKey = 2007,
  ShareOnSocialMedia = 3000,
  // The spelling is part of the data, as the table repeats it as the member's name; the
  // localisation key in the same row is spelled differently. Changing one does not change the
  // other.
  ShareOnFabook = 3001,
  ShareOnTwitter = 3002,
  ShareOnInstagram = 3003,
};

// The parameter has no name because its value is not used; its type alone picks this overload. The
// 37 rows are Unset, 23 permanent goals, 2 promotions, 7 live-event goals and 4 sharing goals, so
// the size must grow with each member added. A row beyond the size does not compile.
constexpr std::array<vantrel::runtime::EnumMember<SkinUnlockRuleType>, 37> EnumMembersOf(SkinUnlockRuleType) {
  using T = SkinUnlockRuleType;
  // The outer braces are for std::array itself, the inner ones for the array it wraps.
  return {{
      {T::Unset, "Unset"},
      {T::UseRevive, "UseRevive", "unlockrule.use_revive"},
      {T::ChangePlayerSkin, "ChangePlayerSkin", "unlockrule.change_player_skin"},
      {T::PlayMiniGame, "PlayMiniGame", "unlockrule.play_mini_game"},
      {T::CheckLeaderboard, "CheckLeaderboard", "unlockrule.check_leaderboard"},
      {T::PlayDailyChallenge, "PlayDailyChallenge", "unlockrule.play_daily_challenge"},
      {T::EnterShootyMode, "EnterShootyMode", "unlockrule.enter_shooty_mode"},
      {T::PurchaseNoAds, "PurchaseNoAds", "unlockrule.purchase_no_ads"},
      {T::PlayConsecutiveDays, "PlayConsecutiveDays", "unlockrule.play_consecutive_days"},
      {T::ReachTotalScore, "ReachTotalScore", "unlockrule.reach_total_score"},
      {T::LayEggs, "LayEggs", "unlockrule.lay_eggs"},
      {T::GetPerfectLanding, "GetPerfectLanding", "unlockrule.get_perfect_landing"},
      {T::BeatDailyChallenge, "BeatDailyChallenge", "unlockrule.beat_daily_challenge"},
      {T::UseReviveInOneLevel, "UseReviveInOneLevel", "unlockrule.use_revive_in_one_level"},
      {T::ChangePlayerName, "ChangePlayerName", "unlockrule.change_name"},
      {T::UnlockSkins, "UnlockSkins", "unlockrule.unlock_skins"},
      {T::ReachPlaceInLeaderboard, "ReachPlaceInLeaderboard", "unlockrule.reach_place_in_leaderboard"},
      {T::CollectCoinsInMiniGame, "CollectCoinsInMiniGame", "unlockrule.collect_coins_in_minigame"},
      {T::PlayTotalDays, "PlayTotalDays", "unlockrule.play_total_days"},
      {T::ShareLeaderboardScore, "ShareLeaderboardScore", "unlockrule.share_leaderboard_score"},
      {T::WatchRVOnSkinStore, "WatchRVOnSkinStore", "unlockrule.watch_rv_on_skin_store"},
      {T::WatchLimitedRV, "WatchLimitedRV", "unlockrule.watch_limited_rv"},
      {T::SlotMachineReward, "SlotMachineReward", "unlockrule.slot_machine_reward"},
      {T::DestroyBlocks, "DestroyBlocks", "unlockrule.destroy_blocks"},
      {T::PreRegister, "PreRegister", "unlockrule.preregister"},
      {T::FollowUsOnTwitter, "FollowUsOnTwitter", "unlockrule.follow_us_on_twitter"},
      {T::EventLayEggs, "EventLayEggs", "unlockrule.event_lay_eggs"},
      {T::EventGainScore, "EventGainScore", "unlockrule.event_get_score"},
      {T::EventSingleRunScore, "EventSingleRunScore", "unlockrule.event_single_run_score"},
      {T::EventPerfectLanding, "EventPerfectLanding", "unlockrule.event_get_perfect_landing"},
      {T::EventDestroyBlocks, "EventDestroyBlocks", "unlockrule.event_destroy_blocks"},
      {T::EventPlayLiveEvent, "EventPlayLiveEvent", "unlockrule.event_play_live_event"},
      {T::EventCollectBuddyRescueKey, "EventCollectBuddyRescueKey", "unlockrule.event_collect_buddy_rescue_key"},
      {T::ShareOnSocialMedia, "ShareOnSocialMedia", "unlockrule.share_on_social_media"},
      {T::ShareOnFabook, "ShareOnFabook", "unlockrule.share_on_facebook"},
      {T::ShareOnTwitter, "ShareOnTwitter", "unlockrule.share_on_twitter"},
      {T::ShareOnInstagram, "ShareOnInstagram", "unlockrule.share_on_instagram"},
  }};
}

/// The member's name (the sub-bucket's name and the analytics source); the number for a
/// value that names no member.
inline std::string SkinUnlockRuleTypeName(SkinUnlockRuleType type) {
  // A linear search, since the numbers have gaps and cannot serve as indexes into the table: 2001
  // sits in row 26, counting from 0.
  for (const auto& member : EnumMembersOf(type))
    if (member.value == type) return std::string(member.name);
  // A value such as 24, which no row has, gives "24", so an unknown type still gets a usable group
  // name.
  return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace yolkrise
