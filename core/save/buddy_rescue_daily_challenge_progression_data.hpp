#pragma once

#include <cstdint>
#include <string>

namespace yolkrise {

/// Keys and skin of the buddy-rescue daily challenge.
struct BuddyRescueDailyChallengeProgressionData {
  static constexpr std::int32_t DEFAULT_KEY_REQUIREMENT = 50;
  static constexpr std::int32_t DEFAULT_KEY_INCREMENT = 50;

  std::string CurrentDailyChallengeSkin;
  std::int32_t TotalKeysCollected = 0;
  std::int32_t CurrentKeyRequirement = DEFAULT_KEY_REQUIREMENT;
  std::int32_t CurrentKeyIncrement = DEFAULT_KEY_INCREMENT;
  std::string SaveFileVersionString;  // named so in stored files, unlike the other records
};

template <class V>
void Fields(V& v, BuddyRescueDailyChallengeProgressionData& r) {
  v("CurrentDailyChallengeSkin", r.CurrentDailyChallengeSkin);
  v("TotalKeysCollected", r.TotalKeysCollected);
  v("CurrentKeyRequirement", r.CurrentKeyRequirement);
  v("CurrentKeyIncrement", r.CurrentKeyIncrement);
  v("SaveFileVersionString", r.SaveFileVersionString);
}

}  // namespace yolkrise
