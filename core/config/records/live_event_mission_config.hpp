#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace yolkrise {

/// What one live-event mission asks for: its identifier (the first mission is "1"), its type
/// and the progress that finishes it.
struct LiveEventMissionDetailConfig {
  std::string Identifier;
  std::int32_t MissionType = 0;
  std::int32_t MissionRequirement = 0;
};

template <class V>
void Fields(V& v, LiveEventMissionDetailConfig& r) {
  v("Identifier", r.Identifier);
  v("MissionType", r.MissionType);
  v("MissionRequirement", r.MissionRequirement);
}

/// What finishing it grants: coins (the value is their number) or a skin (a skin rule ID).
struct LiveEventRewardDetailConfig {
  std::int32_t RewardType = 0;
  std::string RewardValue;
};

template <class V>
void Fields(V& v, LiveEventRewardDetailConfig& r) {
  v("RewardType", r.RewardType);
  v("RewardValue", r.RewardValue);
}

struct LiveEventMissionConfig {
  LiveEventMissionDetailConfig MissionDetailConfig;
  LiveEventRewardDetailConfig RewardDetailConfig;
};

template <class V>
void Fields(V& v, LiveEventMissionConfig& r) {
  v("MissionDetailConfig", r.MissionDetailConfig);
  v("RewardDetailConfig", r.RewardDetailConfig);
}

/// The game's reading of a live event's content text: its missions in display order and the
/// identifier of its level theme.
struct YolkriseLiveEventRewards {
  std::vector<LiveEventMissionConfig> Missions;
  std::string ThemeID;
};

template <class V>
void Fields(V& v, YolkriseLiveEventRewards& r) {
  v("Missions", r.Missions);
  v("ThemeID", r.ThemeID);
}

}  // namespace yolkrise
