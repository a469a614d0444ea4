#pragma once

#include <cstdint>
#include <string>

#include "core/config/shared_app_config.hpp"
#include "core/features/app_config_updated_event.hpp"

namespace yolkrise::testing {

/// The shipped harvest event (its theme and asset bundle) with the given missions, running
/// from a day before `serverNow` to thirteen days after it. `missions`: the JSON objects of
/// the "Missions" list, comma-separated.
inline LiveEventConfig HarvestEvent(std::int32_t id, std::int64_t serverNow, const std::string& missions) {
  constexpr std::int64_t kDay = 86400;
  LiveEventConfig config;
  config.ID = id;
  config.LoggingID = "harvest";
  config.Name = "liveevent.harvest.name";
  config.Enabled = true;
  config.StartDate = serverNow - kDay;
  config.EndDate = serverNow + 13 * kDay;
  config.AssetBundleType = 2;
  config.AssetBundle = "liveevent_harvest";
  config.Content = R"({"ThemeID": "LiveEventHarvest", "Missions": [)" + missions + "]}";
  return config;
}

/// One mission of an event's content: of that type and requirement, paying that reward type
/// (1 coins, 2 a skin) and value.
inline std::string EventMission(const std::string& id, int type, int requirement, int rewardType, const std::string& reward) {
  return R"({"MissionDetailConfig": {"Identifier": ")" + id + R"(", "MissionType": )" + std::to_string(type) +
         R"(, "MissionRequirement": )" + std::to_string(requirement) + R"(}, "RewardDetailConfig": {"RewardType": )" +
         std::to_string(rewardType) + R"(, "RewardValue": ")" + reward + R"("}})";
}

/// Hands the game the event as a configuration arriving after start-up, as a remote one does.
inline void ConfigureEvent(const LiveEventConfig& event) {
  SharedAppConfig::LocalConfig()->LiveEvents = {event};
  vantrel::features::AppConfigUpdatedEvent::NotifyObservers();
}

}  // namespace yolkrise::testing
