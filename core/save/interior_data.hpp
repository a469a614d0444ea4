#pragma once

#include <cstdint>
#include <vector>

namespace yolkrise {

/// One piece of furniture and how far it is upgraded.
struct InteriorFurnitureData {
  std::int32_t FurnitureID = 0;
  std::int32_t UpgradeProgress = 0;
};

template <class V>
void Fields(V& v, InteriorFurnitureData& r) {
  v("FurnitureID", r.FurnitureID);
  v("UpgradeProgress", r.UpgradeProgress);
}

/// One interior room and its furniture.
struct InteriorRoomData {
  std::int32_t RoomID = 0;
  std::vector<InteriorFurnitureData> FurnitureDataList;
};

template <class V>
void Fields(V& v, InteriorRoomData& r) {
  v("RoomID", r.RoomID);
  v("FurnitureDataList", r.FurnitureDataList);
}

/// The interior rooms.
struct InteriorData {
  std::vector<InteriorRoomData> RoomDataList;
};

template <class V>
void Fields(V& v, InteriorData& r) {
  v("RoomDataList", r.RoomDataList);
}

}  // namespace yolkrise
