/*
 * Turns a live event's JSON content into missions, and applies their progress and rewards. Content
 * is parsed and stripped of repeated identifiers first; the resulting list then feeds the builders
 * of saved progress entries, of runtime missions and of skin rule ids. A runtime mission holds a
 * pointer into the saved entries, so those entries have to exist before the missions are built and
 * stay where they are afterwards. Progress changes are written straight into a saved entry, and a
 * reward acts when its mission is consumed.
 */
#include "events/liveevents/live_event_missions.hpp"

#include <charconv>
#include <limits>
#include <set>

#include "core/facades/animated_coin_manager.hpp"
#include "core/facades/coin_utility.hpp"
#include "engine/log/log.hpp"
#include "engine/serialization/json_fields.hpp"
#include "gameplay/flow/game_flow_manager.hpp"

namespace yolkrise {

namespace {
// The coins shown flying to the counter after a coin reward, whatever its size.
constexpr int kRewardAnimationCoins = 10;
}  // namespace

// Knowing a type means having a description key for it, so the switch below is the single list to
// extend when a mission type is added.
bool IsKnownLiveEventMissionType(std::int32_t value) { return !LiveEventMissionDescriptionKey(value).empty(); }

std::string_view LiveEventMissionDescriptionKey(std::int32_t value) {
  // The number comes from configuration and may match no enumerator. The cast is still well
  // defined because the enum has a fixed 32-bit underlying type, and an unmatched value such as 9
  // falls out of the switch to the empty key.
  switch (static_cast<LiveEventMissionType>(value)) {
    case LiveEventMissionType::LayEggs: return "unlockrule.lay_eggs";
    case LiveEventMissionType::GetPerfectLanding: return "unlockrule.get_perfect_landing";
    case LiveEventMissionType::PlayEventGame: return "unlockrule.play_event_game";
    case LiveEventMissionType::EarnPoints: return "unlockrule.reach_total_score";
    case LiveEventMissionType::DestroyBlocks: return "unlockrule.destroy_blocks";
    case LiveEventMissionType::EarnPointsInSingleRun: return "unlockrule.event_single_run_score";
    case LiveEventMissionType::CollectBuddyRescueKey: return "unlockrule.event_collect_buddy_rescue_key";
  }
  return {};
}

void LiveEventMissionProgress::AddProgress(LiveEventMissionProgressData& data, std::int32_t amount) {
  // Widened to 64 bits before adding, because signed 32-bit overflow is undefined. With 2147483600
  // saved and 100 added, the sum 2147483700 is above the maximum and is stored as 2147483647.
  const std::int64_t sum = std::int64_t{data.sCurrentProgress} + amount;
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
  data.sCurrentProgress = static_cast<std::int32_t>(sum > kMax ? kMax : (sum < kMin ? kMin : sum));
}

void LiveEventMissionProgress::SetProgress(LiveEventMissionProgressData& data, std::int32_t value, bool keepHighest) {
  // With 40 saved, a value of 25 leaves 40 when the highest is kept and overwrites it with 25
  // otherwise.
  data.sCurrentProgress = keepHighest && data.sCurrentProgress > value ? data.sCurrentProgress : value;
}

// Reached by missions whose configured reward type is unset or unknown, since RewardFromConfig
// gives those the base class.
void LiveEventMissionBaseReward::ConsumeReward() {
  engine::Log::Warning("LiveEventMissionBaseReward - ConsumeReward method should be overriden by subclass!");
}

std::optional<std::int32_t> LiveEventMissionCoinReward::CoinAmount(std::string_view value) {
  std::int64_t parsed = 0;
  const char* end = value.data() + value.size();
  const auto [ptr, ec] = std::from_chars(value.data(), end, parsed);
  // Checking ptr against the end rejects trailing text: "250" gives 250, while "250 coins" stops
  // early and gives nothing. from_chars also refuses leading spaces and a plus sign.
  if (ec != std::errc() || ptr != end || value.empty()) return std::nullopt;
  // Parsing into 64 bits lets a value such as 2147483648 be read and then refused here instead of
  // being cut down by the cast.
  if (parsed <= 0 || parsed > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<std::int32_t>(parsed);
}

void LiveEventMissionCoinReward::ConsumeReward() {
  // The text is checked when the reward is granted, not when it is built, so a bad value shows up
  // here and leaves before any coin or animation call.
  const std::optional<std::int32_t> coins = CoinAmount(RewardValue());
  if (!coins) {
    engine::Log::Warning("A live-event coin reward of \"" + RewardValue() + "\" grants nothing");
    return;
  }
  CoinUtility::AddCoins(*coins);
  AnimatedCoinManager::AddCacheAnimation(kRewardAnimationCoins);
  GameFlowManager::SetPendingCoinRewardAnimation(true);
}

YolkriseLiveEventRewards LiveEventConfigParser::ReadContent(std::string_view content, std::int32_t eventId) {
  YolkriseLiveEventRewards read;
  const std::vector<std::string> errors = engine::serialization::OverwriteFromJsonText(content, read);
  if (!errors.empty()) {
    engine::Log::Error("Live event " + std::to_string(eventId) + " has unreadable content, so no missions: " +
                       errors.front());
    // Parsing writes into the object as it goes, so an empty result is returned instead of one
    // that may be half filled.
    return {};
  }
  std::set<std::string> seen;
  std::vector<LiveEventMissionConfig> unique;
  for (LiveEventMissionConfig& mission : read.Missions) {
    // The set keeps its own copy of the identifier, so moving the mission out further down does
    // not disturb later comparisons. Identifiers A, B, A leave A and B, in that order.
    if (!seen.insert(mission.MissionDetailConfig.Identifier).second) {
      engine::Log::Error("Live event " + std::to_string(eventId) + " repeats mission \"" +
                         mission.MissionDetailConfig.Identifier + "\"; the first one counts");
      continue;
    }
    unique.push_back(std::move(mission));
  }
  read.Missions = std::move(unique);
  return read;
}

std::vector<EventMission> LiveEventConfigParser::LiveEventMissionsFromConfig(
    const std::vector<LiveEventMissionConfig>& missions, std::vector<LiveEventMissionProgressData>& saved) {
  std::vector<EventMission> built;
  built.reserve(missions.size());
  for (const LiveEventMissionConfig& mission : missions) {
    const std::string& id = mission.MissionDetailConfig.Identifier;
    // Stays null when no saved entry has this identifier; users of ProgressObject have to allow
    // for that.
    LiveEventMissionProgressData* progress = nullptr;
    for (LiveEventMissionProgressData& entry : saved) {
      if (entry.sIdentifier == id) {
        progress = &entry;
        break;
      }
    }
    // The pointer refers to an element of the caller's vector. Adding to or erasing from that
    // vector after this call can leave the mission pointing at freed or different data.
    built.emplace_back(id, progress, mission.MissionDetailConfig.MissionType, RewardFromConfig(mission.RewardDetailConfig));
  }
  return built;
}

// Fresh entries start at zero and carry the requirement with them, so completion can be judged
// from the saved entry without the configuration.
std::vector<LiveEventMissionProgressData> LiveEventConfigParser::LiveEventMissionProgressDataFromConfig(
    const std::vector<LiveEventMissionConfig>& missions) {
  std::vector<LiveEventMissionProgressData> entries;
  entries.reserve(missions.size());
  for (const LiveEventMissionConfig& mission : missions)
    entries.push_back({mission.MissionDetailConfig.Identifier, 0, mission.MissionDetailConfig.MissionRequirement});
  return entries;
}

// Ids come out in mission order, and a rule named by two missions appears twice.
std::vector<std::string> LiveEventConfigParser::SkinUnlockRewardsFromConfig(const std::vector<LiveEventMissionConfig>& missions) {
  std::vector<std::string> rules;
  for (const LiveEventMissionConfig& mission : missions)
    if (mission.RewardDetailConfig.RewardType == static_cast<std::int32_t>(LiveEventRewardType::Skin))
      rules.push_back(mission.RewardDetailConfig.RewardValue);
  return rules;
}

std::shared_ptr<LiveEventMissionBaseReward> LiveEventConfigParser::RewardFromConfig(const LiveEventRewardDetailConfig& reward) {
  switch (static_cast<LiveEventRewardType>(reward.RewardType)) {
    case LiveEventRewardType::Skin: return std::make_shared<LiveEventMissionSkinReward>(reward.RewardValue);
    case LiveEventRewardType::Coin: return std::make_shared<LiveEventMissionCoinReward>(reward.RewardValue);
    case LiveEventRewardType::Unset: break;
  }
  // Unset and unrecognised types end here with a base reward instead of null, which matters
  // because EventMission::Reward dereferences its pointer unchecked.
  return std::make_shared<LiveEventMissionBaseReward>(reward.RewardValue);
}

}  // namespace yolkrise
