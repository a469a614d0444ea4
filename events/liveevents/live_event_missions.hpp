#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/records/live_event_mission_config.hpp"
#include "core/save/live_event_progress_data.hpp"

namespace yolkrise {

enum class LiveEventMissionType : std::int32_t {
  LayEggs = 1,
  GetPerfectLanding = 2,
  PlayEventGame = 3,
  EarnPoints = 4,
  DestroyBlocks = 5,
  EarnPointsInSingleRun = 6,
  CollectBuddyRescueKey = 7,
};

/// The mission types the game knows; a mission of any other value never progresses.
bool IsKnownLiveEventMissionType(std::int32_t value);
/// The localisation key of the type's description (its argument {0} is the requirement);
/// empty for an unknown type.
std::string_view LiveEventMissionDescriptionKey(std::int32_t value);

enum class LiveEventRewardType : std::int32_t { Unset = 0, Coin = 1, Skin = 2 };

/// One mission's progress, over its saved entry.
class LiveEventMissionProgress {
 public:
  static bool IsCompleted(const LiveEventMissionProgressData& data) { return data.sCurrentProgress >= data.sRequiredProgress; }
  /// Adds without overflowing: progress saturates at the largest count.
  static void AddProgress(LiveEventMissionProgressData& data, std::int32_t amount);
  /// Sets the value, or keeps the higher of the two when `keepHighest`.
  static void SetProgress(LiveEventMissionProgressData& data, std::int32_t value, bool keepHighest);
};

/// What finishing a mission grants. The base grants nothing and says it should not be used.
class LiveEventMissionBaseReward {
 public:
  LiveEventMissionBaseReward(std::string value) : m_value(std::move(value)) {}  // NOLINT
  virtual ~LiveEventMissionBaseReward() = default;
  virtual LiveEventRewardType RewardType() const { return LiveEventRewardType::Unset; }
  const std::string& RewardValue() const { return m_value; }
  virtual void ConsumeReward();

 private:
  std::string m_value;
};

/// Adds the value's coins (a whole decimal number above 0 that fits 32 bits; anything else
/// grants nothing) and queues their animation for the next level.
class LiveEventMissionCoinReward : public LiveEventMissionBaseReward {
 public:
  using LiveEventMissionBaseReward::LiveEventMissionBaseReward;
  LiveEventRewardType RewardType() const override { return LiveEventRewardType::Coin; }
  void ConsumeReward() override;
  /// The coins the value grants; none for text that is not a whole number above 0 that fits.
  static std::optional<std::int32_t> CoinAmount(std::string_view value);
};

/// The skin comes from its unlock rule completing; consuming grants nothing more.
class LiveEventMissionSkinReward : public LiveEventMissionBaseReward {
 public:
  using LiveEventMissionBaseReward::LiveEventMissionBaseReward;
  LiveEventRewardType RewardType() const override { return LiveEventRewardType::Skin; }
  void ConsumeReward() override {}
};

/// One mission of the running event. Its progress points into the event's saved entry (none
/// when the save has no entry of that identifier), which the caller keeps in place.
class EventMission {
 public:
  EventMission(std::string identifier, LiveEventMissionProgressData* progress, std::int32_t missionType,
                   std::shared_ptr<LiveEventMissionBaseReward> reward)
      : m_identifier(std::move(identifier)), m_progress(progress), m_missionType(missionType), m_reward(std::move(reward)) {}

  const std::string& Identifier() const { return m_identifier; }
  bool IsUnlocked = false;
  LiveEventMissionProgressData* ProgressObject() const { return m_progress; }
  std::int32_t MissionType() const { return m_missionType; }
  LiveEventMissionBaseReward& Reward() const { return *m_reward; }

 private:
  std::string m_identifier;
  LiveEventMissionProgressData* m_progress;
  std::int32_t m_missionType;
  std::shared_ptr<LiveEventMissionBaseReward> m_reward;
};

/// Builds missions, fresh progress entries and the rewarded skin rules from the missions'
/// configuration.
class LiveEventConfigParser {
 public:
  /// The content text of an event: its missions and theme. Text that is not JSON, or holds a
  /// wrongly typed field, gives no missions and one log line naming the event; a mission
  /// whose identifier came before is left out (the first wins), with a log line.
  static YolkriseLiveEventRewards ReadContent(std::string_view content, std::int32_t eventId);

  static std::vector<EventMission> LiveEventMissionsFromConfig(const std::vector<LiveEventMissionConfig>& missions,
                                                                   std::vector<LiveEventMissionProgressData>& saved);
  static std::vector<LiveEventMissionProgressData> LiveEventMissionProgressDataFromConfig(
      const std::vector<LiveEventMissionConfig>& missions);
  static std::vector<std::string> SkinUnlockRewardsFromConfig(const std::vector<LiveEventMissionConfig>& missions);
  static std::shared_ptr<LiveEventMissionBaseReward> RewardFromConfig(const LiveEventRewardDetailConfig& reward);
};

}  // namespace yolkrise
