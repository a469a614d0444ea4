#pragma once

#include <cstdint>

namespace yolkrise {

/// One equally likely coin amount of the daily login bonus (list `DailyLoginBonusRewards`).
struct DailyLoginBonusRewardConfig {
  std::int32_t RewardAmount = 0;
};

template <class V>
void Fields(V& v, DailyLoginBonusRewardConfig& r) {
  v("RewardAmount", r.RewardAmount);
}

}  // namespace yolkrise
