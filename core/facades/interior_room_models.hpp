#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/asset_reference.hpp"

namespace yolkrise {

/// One piece of furniture of a room's catalogue entry: bought in `MaxUpgrade` steps.
struct InteriorFurnitureModel {
  std::int32_t FurnitureID = 0;
  std::string FurnitureName;  // for the catalogue's readers only
  std::int32_t MaxUpgrade = 0;
};

template <class V>
void Fields(V& v, InteriorFurnitureModel& m) {
  v("FurnitureID", m.FurnitureID);
  v("FurnitureName", m.FurnitureName);
  v("MaxUpgrade", m.MaxUpgrade);
}

/// One room of the house as the catalogue ships it; the configuration may switch it off,
/// rename it and reprice it in memory.
struct InteriorRoomModel {
  std::int32_t RoomID = 0;
  bool IsEnabled = true;
  std::string LocalizationKey;
  std::int32_t FurnitureUpgradeCost = 0;
  engine::AssetReference RoomAsset;  // "_RoomAsset"
  std::vector<InteriorFurnitureModel> FurnitureModelList;

  /// The first furniture with the ID; none when the room has none.
  const InteriorFurnitureModel* FindFurnitureModel(std::int32_t furnitureId) const {
    for (const InteriorFurnitureModel& furniture : FurnitureModelList)
      if (furniture.FurnitureID == furnitureId) return &furniture;
    return nullptr;
  }
};

template <class V>
void Fields(V& v, InteriorRoomModel& m) {
  v("RoomID", m.RoomID);
  v("IsEnabled", m.IsEnabled);
  v("LocalizationKey", m.LocalizationKey);
  v("FurnitureUpgradeCost", m.FurnitureUpgradeCost);
  v("_RoomAsset", m.RoomAsset);
  v("FurnitureModelList", m.FurnitureModelList);
}

/// The house's rooms from the bottom up: every walk over rooms follows this order.
struct InteriorRoomDatabase {
  std::vector<InteriorRoomModel> RoomModelList;

  InteriorRoomModel* FindRoomModelWithID(std::int32_t roomId) {
    for (InteriorRoomModel& room : RoomModelList)
      if (room.RoomID == roomId) return &room;
    return nullptr;
  }
};

template <class V>
void Fields(V& v, InteriorRoomDatabase& d) {
  v("RoomModelList", d.RoomModelList);
}

}  // namespace yolkrise
