/*
 * Describes one level as plain data and lists its members by key for a visitor.
 */
#pragma once

#include <cstdint>
#include <string>

namespace yolkrise {

/// One level of the classic game (list `LevelConfig`).
struct LevelInfo {
  std::int32_t LevelID = 0;
  std::int32_t LevelOrder = 0;
  std::string LevelPieces;
  bool IsEnabled = false;
  std::int32_t NextLevelFailSafe = 0;
  bool IsMiniGame = false;
  bool HasSlotMachineGame = false;
};

// The strings are the JSON keys: renaming one cuts it off from existing data, and a new member
// needs its own line here.
template <class V>
void Fields(V& v, LevelInfo& r) {
  v("LevelID", r.LevelID);
  v("LevelOrder", r.LevelOrder);
  v("LevelPieces", r.LevelPieces);
  v("IsEnabled", r.IsEnabled);
  v("NextLevelFailSafe", r.NextLevelFailSafe);
  v("IsMiniGame", r.IsMiniGame);
  v("HasSlotMachineGame", r.HasSlotMachineGame);
}

}  // namespace yolkrise
