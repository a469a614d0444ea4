#pragma once

#include <vector>

#include "engine/statics/static_reset.hpp"

namespace yolkrise {

/// The length of the level being played and where its rewarded enemies stand, for the
/// progress bar's markers. Set afresh when a level is generated.
class LevelPieceLengthTracker final {
 public:
  LevelPieceLengthTracker() = delete;

  static const std::vector<float>& RewardedEnemyPositions() { return s_rewardedEnemyPositions; }
  static void AddRewardedEnemyPosition(float localX) { s_rewardedEnemyPositions.push_back(localX); }
  static float TotalLength() { return s_totalLength; }
  /// Stored only when above 0.
  static void SetTotalLength(float length) {
    if (length > 0.0f) s_totalLength = length;
  }
  /// The place of a position along the progress bar, which spans the total length minus one
  /// unit; 0 while the level is too short to span anything.
  static float ProgressAt(float localX) { return s_totalLength > 1.0f ? localX / (s_totalLength - 1.0f) : 0.0f; }
  static void Reset() {
    s_totalLength = 0.0f;
    s_rewardedEnemyPositions.clear();
  }

 private:
  static inline std::vector<float> s_rewardedEnemyPositions;
  static inline float s_totalLength = 0.0f;
  // Each test measures its own pieces.
  static inline engine::StaticReset s_reset{&Reset};
};

}  // namespace yolkrise
