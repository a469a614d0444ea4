/*
 * Turns the shipped list into owned reward objects, keeping its order but skipping entries that
 * yield no reward.
 */
#include "economy/timed/slot_machine_reward_bucket.hpp"

#include "engine/log/log.hpp"

namespace yolkrise {

SlotMachineRewardBucket SlotMachineRewardBucket::FromData(const Data& data) {
  SlotMachineRewardBucket bucket;
  for (const SlotMachineRewardAsset& asset : data.Rewards)
    if (auto reward = SlotMachineReward::FromAsset(asset)) bucket.m_rewards.push_back(std::move(reward));
  return bucket;
}

// The pointers are not owning and last as long as the bucket keeps the rewards; no match gives an
// empty list.
std::vector<SlotMachineReward*> SlotMachineRewardBucket::FindRewardOfType(SlotMachineRewardType type) const {
  std::vector<SlotMachineReward*> found;
  for (const auto& reward : m_rewards)
    if (reward->GetRewardType() == type) found.push_back(reward.get());
  return found;
}

}  // namespace yolkrise
