/*
 * Reads and writes furniture progress inside the loaded save's interior data, searching the room
 * list and then that room's furniture list by ID. Setting progress changes memory and marks the
 * data as changed, while the saving variant also writes the file. Both stop early when no save is
 * loaded.
 */
#include "interior/rooms/interior_room_save_utility.hpp"

#include <algorithm>

#include "core/persistence/save_file_accessor.hpp"
#include "engine/log/log.hpp"

namespace yolkrise {

// The reference points into a vector, so it holds only until another room is appended to the list.
// Fetch it again after looking up a different ID. If an ID occurs twice, the first entry is used.
InteriorRoomData& FindRoomData(InteriorData& data, std::int32_t roomId) {
  const auto found = std::find_if(data.RoomDataList.begin(), data.RoomDataList.end(),
                                  [&](const InteriorRoomData& room) { return room.RoomID == roomId; });
  if (found != data.RoomDataList.end()) return *found;
  InteriorRoomData& added = data.RoomDataList.emplace_back();
  added.RoomID = roomId;
  return added;
}

InteriorFurnitureData& FindFurnitureData(InteriorRoomData& room, std::int32_t furnitureId) {
  const auto found = std::find_if(room.FurnitureDataList.begin(), room.FurnitureDataList.end(),
                                  [&](const InteriorFurnitureData& furniture) { return furniture.FurnitureID == furnitureId; });
  if (found != room.FurnitureDataList.end()) return *found;
  InteriorFurnitureData& added = room.FurnitureDataList.emplace_back();
  added.FurnitureID = furnitureId;
  return added;
}

// Replaces the stored level and does not add to it: storing 2 over 1 leaves 2. The value is not
// checked against a maximum.
void SetRoomFurnitureProgress(InteriorData& data, std::int32_t roomId, std::int32_t furnitureId, std::int32_t progress) {
  FindFurnitureData(FindRoomData(data, roomId), furnitureId).UpgradeProgress = progress;
}

bool InteriorRoomSaveUtility::SetRoomProgress(std::int32_t roomId, std::int32_t furnitureId, std::int32_t progress) {
  InteriorData* data = SaveFileAccessor::InteriorData();
  if (!data) {
    engine::Log::Warning("Interior rooms: no save file is loaded; the progress of room " + std::to_string(roomId) +
                         " is not kept");
    return false;
  }
  SetRoomFurnitureProgress(*data, roomId, furnitureId, progress);
  // Marked after the change and left unwritten, so a caller can put further changes into the same
  // save.
  SaveFileAccessor::MarkPropertyChanged("InteriorData");
  return true;
}

void InteriorRoomSaveUtility::SaveRoomProgress(std::int32_t roomId, std::int32_t furnitureId, std::int32_t progress) {
  if (SetRoomProgress(roomId, furnitureId, progress)) SaveFileAccessor::SaveChanges();
}

InteriorRoomData* InteriorRoomSaveUtility::GetRoomSaveDataWithRoomID(std::int32_t roomId) {
  InteriorData* data = SaveFileAccessor::InteriorData();
  return data ? &FindRoomData(*data, roomId) : nullptr;
}

}  // namespace yolkrise
