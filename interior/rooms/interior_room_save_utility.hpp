#pragma once

#include <cstdint>

#include "core/save/interior_data.hpp"

namespace yolkrise {

/// Find-or-create over the saved progress: a room or furniture never looked up before gets a
/// fresh entry (progress 0) appended, so a lookup never fails; entries are written with the
/// next save.
InteriorRoomData& FindRoomData(InteriorData& data, std::int32_t roomId);
InteriorFurnitureData& FindFurnitureData(InteriorRoomData& room, std::int32_t furnitureId);
void SetRoomFurnitureProgress(InteriorData& data, std::int32_t roomId, std::int32_t furnitureId, std::int32_t progress);

/// The saved progress of the current save file.
class InteriorRoomSaveUtility {
 public:
  /// Sets the furniture's progress and writes the save file (main and backup) at once, with
  /// whatever else is pending in it (the coins of the same step, for one).
  static void SaveRoomProgress(std::int32_t roomId, std::int32_t furnitureId, std::int32_t progress);
  /// Sets the furniture's progress in memory and marks it for the next save; false (logged)
  /// without a loaded save file.
  static bool SetRoomProgress(std::int32_t roomId, std::int32_t furnitureId, std::int32_t progress);
  /// The room's saved entry, created when missing; none without a loaded save file.
  static InteriorRoomData* GetRoomSaveDataWithRoomID(std::int32_t roomId);
};

}  // namespace yolkrise
