/*
 * Holds a house tier, 1 in a new record, and a version string, both handed to a visitor under
 * their stored keys.
 */
#pragma once

#include <cstdint>
#include <string>

namespace yolkrise {

/// The house tier.
struct HouseProgressionTracker {
  static constexpr std::int32_t DEFAULT_TIER = 1;

  std::int32_t CurrentTier = DEFAULT_TIER;
  std::string SaveDataVersionString;
};

template <class V>
void Fields(V& v, HouseProgressionTracker& r) {
  v("CurrentTier", r.CurrentTier);
  v("SaveDataVersionString", r.SaveDataVersionString);
}

}  // namespace yolkrise
