// Feeds arbitrary content texts of a live event to the mission reader, as the configuration
// delivers them, and builds the event's missions from what it reads. Whatever the text: no
// crash and no exception; the missions read have distinct identifiers and write back to text
// that reads again to the same; each gets one fresh progress entry of its own, at 0 with its
// requirement to reach; a coin reward grants a whole number of coins above 0 or nothing; and
// the skin rules named are exactly the skin rewards' values, in mission order.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/serialization/json_codec.hpp"
#include "engine/serialization/json_fields.hpp"
#include "events/liveevents/live_event_missions.hpp"
#include "fuzz/fuzz_input.hpp"

namespace {

using yolkrise::LiveEventConfigParser;
using yolkrise::LiveEventMissionConfig;

std::string Written(const yolkrise::YolkriseLiveEventRewards& read) {
  return engine::serialization::DumpJson(engine::serialization::ToJson(read));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = yolkrise::fuzz::InputText(data, size);
  const yolkrise::YolkriseLiveEventRewards read = LiveEventConfigParser::ReadContent(text, 1);

  std::set<std::string> identifiers;
  for (const LiveEventMissionConfig& mission : read.Missions)
    if (!identifiers.insert(mission.MissionDetailConfig.Identifier).second) std::abort();
  const std::string written = Written(read);
  if (Written(LiveEventConfigParser::ReadContent(written, 1)) != written) std::abort();

  std::vector<yolkrise::LiveEventMissionProgressData> progress =
      LiveEventConfigParser::LiveEventMissionProgressDataFromConfig(read.Missions);
  const auto missions = LiveEventConfigParser::LiveEventMissionsFromConfig(read.Missions, progress);
  if (progress.size() != read.Missions.size() || missions.size() != read.Missions.size()) std::abort();
  std::vector<std::string> skins;
  for (std::size_t i = 0; i < missions.size(); ++i) {
    const auto& config = read.Missions[i];
    const auto* entry = missions[i].ProgressObject();
    if (entry != &progress[i] || entry->sIdentifier != config.MissionDetailConfig.Identifier ||
        entry->sCurrentProgress != 0 || entry->sRequiredProgress != config.MissionDetailConfig.MissionRequirement)
      std::abort();
    const auto& reward = missions[i].Reward();
    if (static_cast<std::int32_t>(reward.RewardType()) != config.RewardDetailConfig.RewardType &&
        reward.RewardType() != yolkrise::LiveEventRewardType::Unset)
      std::abort();
    if (reward.RewardType() == yolkrise::LiveEventRewardType::Coin) {
      if (const auto coins = yolkrise::LiveEventMissionCoinReward::CoinAmount(reward.RewardValue()); coins && *coins <= 0)
        std::abort();
    }
    if (reward.RewardType() == yolkrise::LiveEventRewardType::Skin) skins.push_back(reward.RewardValue());
  }
  if (LiveEventConfigParser::SkinUnlockRewardsFromConfig(read.Missions) != skins) std::abort();
  return 0;
}
