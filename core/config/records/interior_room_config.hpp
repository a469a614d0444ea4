/*
 * Pairs the plain data of one room with the function that shows its members to a visitor.
 */
#pragma once

#include <cstdint>
#include <string>

namespace yolkrise {

/// One interior room (list `InteriorRoomsConfig`).
struct InteriorRoomConfig {
  // Lookup by this number ignores IsEnabled, so callers must check that flag themselves.
  std::int32_t RoomId = 0;
  bool IsEnabled = false;
  std::string LocalizationKey;
  std::int32_t UpgradeCost = 0;
};

template <class V>
void Fields(V& v, InteriorRoomConfig& r) {
  v("RoomId", r.RoomId);
  v("IsEnabled", r.IsEnabled);
  v("LocalizationKey", r.LocalizationKey);
  v("UpgradeCost", r.UpgradeCost);
}

}  // namespace yolkrise
