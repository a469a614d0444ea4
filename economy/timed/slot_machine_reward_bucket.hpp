#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/timed/slot_machine_reward.hpp"

namespace yolkrise {

/// The slot machine's rewards, in the shipped order.
class SlotMachineRewardBucket {
 public:
  /// The rewards as the shipped data lists them: `_Rewards`.
  struct Data {
    std::vector<SlotMachineRewardAsset> Rewards;
  };
  /// New rewards made from the data; a reward of an unknown kind is left out, logged.
  static SlotMachineRewardBucket FromData(const Data& data);

  std::vector<std::unique_ptr<SlotMachineReward>>& Rewards() { return m_rewards; }
  const std::vector<std::unique_ptr<SlotMachineReward>>& Rewards() const { return m_rewards; }
  /// The rewards of the kind, in list order.
  std::vector<SlotMachineReward*> FindRewardOfType(SlotMachineRewardType type) const;

 private:
  std::vector<std::unique_ptr<SlotMachineReward>> m_rewards;
};

template <class V>
void Fields(V& v, SlotMachineRewardBucket::Data& d) {
  v("_Rewards", d.Rewards);
}

}  // namespace yolkrise
