#pragma once

#include <cstdint>

namespace yolkrise {

/// What a daily reset keeps between runs: the reset moment after its last collection, and
/// its streak of consecutive collection periods.
struct DailyFeatureData {
  /// Epoch seconds of the clock in use; 0 while the feature was never collected.
  std::int64_t LastLoginDateEpochSeconds = 0;
  bool DidCollectReward = false;
  std::int32_t RewardCollectionDayStreak = 0;

  /// No stored record holds a moment before 1970 or a negative streak.
  bool IsPlausible() const { return LastLoginDateEpochSeconds >= 0 && RewardCollectionDayStreak >= 0; }
};

template <class V>
void Fields(V& v, DailyFeatureData& r) {
  v("LastLoginDateEpochSeconds", r.LastLoginDateEpochSeconds);
  v("DidCollectReward", r.DidCollectReward);
  v("RewardCollectionDayStreak", r.RewardCollectionDayStreak);
}

}  // namespace yolkrise
