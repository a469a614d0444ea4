#pragma once

#include <cstdint>

namespace yolkrise {

/// What the daily login bonus keeps between runs: whether the last opened box was paid,
/// and its amount until the collect button has animated it.
struct DailyLoginBonusPopupManagerPersistenceFile {
  static constexpr const char* IsRewardCollectedSaveFileKey = "IsRewardCollected";
  static constexpr const char* RewardAmountSaveFileKey = "RewardAmount";

  bool IsRewardCollected = true;
  std::int32_t RewardAmount = 0;

  /// Amounts are drawn from a list of positive coin counts, or 0 once collected.
  bool IsPlausible() const { return RewardAmount >= 0; }
};

template <class V>
void Fields(V& v, DailyLoginBonusPopupManagerPersistenceFile& r) {
  v(DailyLoginBonusPopupManagerPersistenceFile::IsRewardCollectedSaveFileKey, r.IsRewardCollected);
  v(DailyLoginBonusPopupManagerPersistenceFile::RewardAmountSaveFileKey, r.RewardAmount);
}

}  // namespace yolkrise
