#pragma once

#include <cstdint>
#include <string>

namespace yolkrise {

/// One reward of the slot machine (list `SlotsRewardConfig`); `SlotsRewardType` is the reward
/// type's number.
struct SlotMachineRewardConfig {
  std::string SlotsRewardID;
  bool IsEnabled = false;
  std::int32_t SlotsRewardType = 0;
  std::string RewardDetails;
  std::int32_t BucketInstance = 0;
  std::int32_t SlotsRowAppearanceInstance = 0;
  std::int32_t Probability = 0;
};

template <class V>
void Fields(V& v, SlotMachineRewardConfig& r) {
  v("SlotsRewardID", r.SlotsRewardID);
  v("IsEnabled", r.IsEnabled);
  v("SlotsRewardType", r.SlotsRewardType);
  v("RewardDetails", r.RewardDetails);
  v("BucketInstance", r.BucketInstance);
  v("SlotsRowAppearanceInstance", r.SlotsRowAppearanceInstance);
  v("Probability", r.Probability);
}

}  // namespace yolkrise
