/*
 * Answers lookups over the configuration lists and reads new JSON over the object in place.
 * Lookups scan a list from the front: those for a single record return a pointer into the member
 * list, those for several return copies. A read saves the current levels and piece sets, applies
 * the JSON, puts the saved pair back if the new levels cannot be built, and clamps the amounts
 * last.
 */
#include "core/config/shared_app_config.hpp"

#include <algorithm>

#include "core/config/app_config_holder.hpp"
#include "core/config/buildable_levels.hpp"
#include "core/config/config_amount_limits.hpp"
#include "engine/log/log.hpp"
#include "engine/serialization/json_fields.hpp"

namespace yolkrise {

namespace {

// The first entry of the list for which `matches` holds, in list order; null when none does.
template <class T, class Pred>
const T* FindFirst(const std::vector<T>& list, Pred matches) {
  // The result points into the list's own storage, so it must not be kept across a read that
  // replaces or resizes that list.
  const auto it = std::find_if(list.begin(), list.end(), matches);
  return it == list.end() ? nullptr : &*it;
}

// Returns copies, which stay valid after the configuration changes; no match gives an empty
// vector.
template <class T, class Pred>
std::vector<T> FilterInOrder(const std::vector<T>& list, Pred keep) {
  std::vector<T> out;
  std::copy_if(list.begin(), list.end(), std::back_inserter(out), keep);
  return out;
}

}  // namespace

SharedAppConfig* SharedAppConfig::LocalConfig() { return vantrel::AppConfigHolder::GetAppConfig<SharedAppConfig>(); }

const PlayerSkinUnlockRuleConfig* SharedAppConfig::FindPlayerSkinUnlockRuleConfig(std::string_view ruleId) const {
  return FindFirst(PlayerSkinUnlockRules, [&](const auto& r) { return r.RuleID == ruleId; });
}

const SlotMachineRewardConfig* SharedAppConfig::GetSlotMachineRewardConfigWithID(std::string_view rewardId) const {
  return FindFirst(SlotsRewardConfig, [&](const auto& r) { return r.SlotsRewardID == rewardId; });
}

const LevelPieceSetData* SharedAppConfig::FindLevelPieceSetWithID(std::string_view setId) const {
  return FindFirst(LevelPieceSet, [&](const auto& r) { return r.SetID == setId; });
}

const HouseProgressionConfig* SharedAppConfig::FindHouseProgressionConfig(std::int32_t tier) const {
  // An absent list gives the same null as an unknown tier; GetHouseProgressionCount tells them
  // apart, with -1 for absent and 0 for empty.
  if (!HouseProgression) return nullptr;
  return FindFirst(*HouseProgression, [&](const auto& r) { return r.HouseTier == tier; });
}

std::vector<PassiveNarrativeConfig> SharedAppConfig::GetPassiveNarrativeConfigsForSkin(std::string_view skinId) const {
  return FilterInOrder(PassiveNarrative, [&](const auto& r) { return r.SkinID == skinId; });
}

std::int32_t SharedAppConfig::GetHouseProgressionCount() const {
  return HouseProgression ? static_cast<std::int32_t>(HouseProgression->size()) : -1;
}

std::vector<EndlessPieceConfig> SharedAppConfig::GetEnabledEndlessPieceConfigs() const {
  return FilterInOrder(EndlessPieceListConfig, [](const auto& r) { return r.IsEnabled; });
}

const InteriorRoomConfig* SharedAppConfig::GetInteriorRoomConfigWithID(std::int32_t roomId) const {
  return FindFirst(InteriorRoomsConfig, [&](const auto& r) { return r.RoomId == roomId; });
}

const LiveEventUIConfig* SharedAppConfig::FindLiveEventUIConfig(std::int32_t id) const {
  return FindFirst(LiveEventUI, [&](const auto& r) { return r.ID == id; });
}

std::unique_ptr<vantrel::features::AppConfig> SharedAppConfig::CreateNewInstance() const {
  // Starts from default values; nothing of this object is copied.
  return std::make_unique<SharedAppConfig>();
}

std::vector<std::string> SharedAppConfig::OverwriteFromJson(const engine::serialization::Json& json) {
  // The levels read before (the shipped ones under the cache, the ones in use under a delivery)
  // stand in for levels that cannot be played: a level without pieces has no bird.
  std::vector<LevelInfo> levelsBefore = LevelConfig;
  // Saved along with the levels so that a rollback restores two lists that were in use together.
  std::vector<LevelPieceSetData> setsBefore = LevelPieceSet;
  // The qualified name is needed, because the plain one would find this member function instead.
  std::vector<std::string> wrongTypes = engine::serialization::OverwriteFromJson(json, *this);
  // On a first read there is nothing to fall back on, so the new levels stay even if they cannot
  // be built.
  if (!levelsBefore.empty()) {
    if (const std::string why = UnbuildableLevels(*this); !why.empty()) {
      engine::Log::Warning("Configuration: " + why + "; the levels read before are kept");
      // Only these two lists roll back; other values from the same JSON, such as FlightVersion,
      // remain applied.
      LevelConfig = std::move(levelsBefore);
      LevelPieceSet = std::move(setsBefore);
    }
  }
  // Every reading of a configuration (the shipped one, the cache, a delivery) ends in range.
  ClampConfigAmounts(*this);
  // A levels rollback is reported only in the log, not in this result.
  return wrongTypes;
}

engine::serialization::Json SharedAppConfig::ToJson() const { return engine::serialization::ToJson(*this); }

}  // namespace yolkrise
