#pragma once

#include <cstdint>
#include <string>

namespace yolkrise {

/// The stored part of one world pack (list `WorldPacks`); the level range and the links between
/// packs are computed at start-up by the world pack manager.
struct WorldPackConfig {
  std::string WorldID;
  std::string ThemeID;
  std::int32_t LevelCount = 0;
  bool IsPooled = false;
  std::int32_t MiniGamePosition = 0;
  std::string MiniGameID;
  std::int32_t Order = 0;
};

template <class V>
void Fields(V& v, WorldPackConfig& r) {
  v("WorldID", r.WorldID);
  v("ThemeID", r.ThemeID);
  v("LevelCount", r.LevelCount);
  v("IsPooled", r.IsPooled);
  v("MiniGamePosition", r.MiniGamePosition);
  v("MiniGameID", r.MiniGameID);
  v("Order", r.Order);
}

}  // namespace yolkrise
