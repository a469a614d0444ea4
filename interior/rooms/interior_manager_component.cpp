/*
 * Holds the room catalogue in memory, overlays it with the app config, and answers which rooms
 * exist, are enabled or are finished. The catalogue is loaded once at start; config updates then
 * rewrite its entries in place while the component is enabled. Completion is not stored here but
 * worked out on each call by comparing the saved furniture steps with the catalogue's maximums.
 */
#include "interior/rooms/interior_manager_component.hpp"

#include <string>

#include "core/config/shared_app_config.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "engine/log/log.hpp"
#include "interior/rooms/interior_room_save_utility.hpp"

namespace yolkrise {

namespace {
using ConfigObserver = vantrel::observing::Observer<vantrel::features::AppConfigUpdatedEvent>;
}  // namespace

engine::Routine InteriorManagerComponent::InitialiseComponent() {
  if (const auto shipped = m_databaseAsset.Load())
    m_database = *shipped;
  else
    engine::Log::Warning("Interior rooms: no room catalogue; the house has no rooms");
  InteriorUtility::RegisterManagerComponent(this);
  // Must follow the copy, which would otherwise overwrite the config's values with the shipped
  // ones.
  if (const SharedAppConfig* config = SharedAppConfig::LocalConfig()) ApplyRoomConfigs(*config);
  co_return;
}

void InteriorManagerComponent::OnEnable() {
  vantrel::features::AppConfigUpdatedEvent::AddObserver(ConfigObserver::Bind<&InteriorManagerComponent::HandleAppConfigUpdated>(this));
}

void InteriorManagerComponent::OnDisable() {
  // Binds the same method and object as OnEnable, so that the removal matches the observer added
  // there.
  vantrel::features::AppConfigUpdatedEvent::RemoveObserver(ConfigObserver::Bind<&InteriorManagerComponent::HandleAppConfigUpdated>(this));
}

void InteriorManagerComponent::OnDestroy() { InteriorUtility::UnregisterManagerComponent(this); }

void InteriorManagerComponent::HandleAppConfigUpdated(const vantrel::features::AppConfigUpdatedEvent& message) {
  // A null config, or one of another type, leaves the catalogue as it is.
  if (const auto* config = dynamic_cast<const SharedAppConfig*>(message.Config)) ApplyRoomConfigs(*config);
}

void InteriorManagerComponent::ApplyRoomConfigs(const SharedAppConfig& config) {
  for (InteriorRoomModel& room : m_database.RoomModelList) {
    const InteriorRoomConfig* record = config.GetInteriorRoomConfigWithID(room.RoomID);
    // Rooms the config does not mention keep their present values, and records for rooms outside
    // the catalogue are ignored.
    if (!record) continue;
    room.IsEnabled = record->IsEnabled;
    room.LocalizationKey = record->LocalizationKey;
    // Only the cost is refused: with a record of -50 for a room costing 100, the enabled flag and
    // key are taken and the cost stays 100. A cost of 0 is accepted.
    if (record->UpgradeCost < 0) {
      engine::Log::Warning("Interior rooms: room " + std::to_string(room.RoomID) + " is configured at a cost of " +
                           std::to_string(record->UpgradeCost) + ", which would pay for building; it keeps " +
                           std::to_string(room.FurnitureUpgradeCost));
      continue;
    }
    room.FurnitureUpgradeCost = record->UpgradeCost;
  }
}

const InteriorRoomModel* InteriorManagerComponent::GetRoomModelWithID(std::int32_t roomId) const {
  for (const InteriorRoomModel& room : m_database.RoomModelList)
    if (room.RoomID == roomId) return &room;
  return nullptr;
}

std::vector<const InteriorRoomModel*> InteriorManagerComponent::GetEnabledRoomModelList() const {
  std::vector<const InteriorRoomModel*> enabled;
  for (const InteriorRoomModel& room : m_database.RoomModelList)
    if (room.IsEnabled) enabled.push_back(&room);
  return enabled;
}

const InteriorRoomModel* InteriorManagerComponent::KnownRoom(std::int32_t roomId, const char* question) const {
  const InteriorRoomModel* room = GetRoomModelWithID(roomId);
  if (!room) engine::Log::Warning("Interior rooms: " + std::string(question) + " of room " + std::to_string(roomId) + ", which the catalogue does not hold");
  return room;
}

bool InteriorManagerComponent::CheckRoomIsComplete(std::int32_t roomId) const {
  const InteriorRoomModel* room = KnownRoom(roomId, "completion asked");
  InteriorRoomData* saved = room ? InteriorRoomSaveUtility::GetRoomSaveDataWithRoomID(roomId) : nullptr;
  // An unknown room, or one without save data, counts as unfinished.
  if (!saved) return false;
  // Every piece must reach its maximum: with maximums 3 and 5 and saved steps 3 and 4, the room is
  // unfinished and the count below gives 1.
  for (const InteriorFurnitureModel& furniture : room->FurnitureModelList)
    if (FindFurnitureData(*saved, furniture.FurnitureID).UpgradeProgress < furniture.MaxUpgrade) return false;
  return true;
}

std::int32_t InteriorManagerComponent::CheckRoomFurnitureCompleteCount(std::int32_t roomId) const {
  const InteriorRoomModel* room = KnownRoom(roomId, "complete furniture counted");
  InteriorRoomData* saved = room ? InteriorRoomSaveUtility::GetRoomSaveDataWithRoomID(roomId) : nullptr;
  if (!saved) return 0;
  std::int32_t complete = 0;
  for (const InteriorFurnitureModel& furniture : room->FurnitureModelList)
    if (FindFurnitureData(*saved, furniture.FurnitureID).UpgradeProgress >= furniture.MaxUpgrade) ++complete;
  return complete;
}

const InteriorRoomModel* InteriorManagerComponent::CurrentHighestUnlockedRoom() const {
  const InteriorRoomModel* lastEnabled = nullptr;
  for (const InteriorRoomModel& room : m_database.RoomModelList) {
    if (!room.IsEnabled) continue;
    // Catalogue order decides, not the ID: if the first room is finished, the second disabled and
    // the third unfinished, the third is returned.
    if (!CheckRoomIsComplete(room.RoomID)) return &room;
    lastEnabled = &room;
  }
  // Reached when no enabled room is left to finish: the last enabled one, or null if none is
  // enabled.
  return lastEnabled;
}

}  // namespace yolkrise
