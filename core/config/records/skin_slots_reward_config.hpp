#pragma once

#include <cstdint>
#include <string>

namespace yolkrise {

/// A skin the slot machine offers from a level on (list `SkinSlotsRewardConfig`).
struct SkinSlotsRewardConfig {
  std::string SkinID;
  std::int32_t LevelID = 0;
};

template <class V>
void Fields(V& v, SkinSlotsRewardConfig& r) {
  v("SkinID", r.SkinID);
  v("LevelID", r.LevelID);
}

}  // namespace yolkrise
