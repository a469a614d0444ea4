#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/facades/slot_machine_utility.hpp"
#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "economy/timed/slot_machine_reward_bucket.hpp"
#include "engine/scene/asset_ref.hpp"

namespace yolkrise {

class SharedAppConfig;

/// The slot machine: its rewards (shipped, tuned by `SlotsRewardConfig`), the skin offered
/// after a level (`SkinSlotsRewardConfig`), the rolls of a showing and the weighted draw.
/// Registered with `SlotMachineUtility`. Nothing of it is saved: what it pays is saved by
/// the coins and the skin progression.
class SlotMachineManagerComponent : public vantrel::runtime::VantrelBehaviour,
                                    public vantrel::runtime::IGameComponent,
                                    public vantrel::runtime::IOrderedGameComponent,
                                    public ISlotMachine {
  ENGINE_COMPONENT("SlotMachineManagerComponent")
 public:
  static constexpr std::int32_t DefaultRollCount = 3;
  static constexpr std::int32_t RemoveAdsRollCount = 9;

  /// A reward in the draw with its weight: as likely as that many copies of it.
  struct PoolEntry {
    SlotMachineReward* reward;
    std::int64_t weight;
  };

  engine::Routine InitialiseComponent() override;
  vantrel::runtime::InitializationOrderEnum InitializationOrder() const override {
    return vantrel::runtime::InitializationOrderEnum::SlotMachineManager;
  }
  /// Tunes the rewards from their configuration entries and maps levels to skin rules: a
  /// level listed again and a skin no rule rewards are left out, logged.
  void ApplyConfig(const SharedAppConfig& config);

  void RefreshAvailableRolls() override;
  void SetSkinSlotsReward() override;
  void ResetRewardChances() override;
  SlotMachineReward* RollReward() override;
  std::vector<const ISlotItemModel*> GetRewardInstancesForSlots() const override;
  std::int32_t AvailableRolls() const override { return m_availableRolls; }
  SkinUnlockRuleHandle CurrentSkinReward() const override { return m_currentSkinReward; }
  /// `Disabled` while the configuration switches the machine off, whatever its rolls.
  SlotMachineState State() const override;

  SlotMachineRewardBucket& RewardsList() { return m_rewards; }
  const std::vector<PoolEntry>& RewardPool() const { return m_rewardPool; }
  const std::vector<std::pair<std::int32_t, SkinUnlockRuleHandle>>& LevelSkinRewards() const { return m_levelSkinRewards; }

  template <class V>
  friend void Fields(V& v, SlotMachineManagerComponent& c) {
    v("_RewardsList", c.m_rewardsList);
  }

 protected:
  void OnDestroy() override;

 private:
  /// Enabled, weighted, and for the skin only while one is offered: can be drawn at all.
  bool TakesPart(const SlotMachineReward& reward) const;
  /// Won as often as it may be this showing; the skin also once its rule is unlocked.
  bool IsExhausted(const SlotMachineReward& reward) const;
  SkinUnlockRuleHandle FirstIncompleteSkinRule() const;
  void UpdateState();

  engine::AssetRef<SlotMachineRewardBucket::Data> m_rewardsList;
  SlotMachineRewardBucket m_rewards;
  std::vector<PoolEntry> m_rewardPool;
  // In configuration order: the fallback takes the first incomplete rule of that order.
  std::vector<std::pair<std::int32_t, SkinUnlockRuleHandle>> m_levelSkinRewards;
  SkinUnlockRuleHandle m_currentSkinReward;
  std::int32_t m_availableRolls = 0;
  SlotMachineState m_state = SlotMachineState::Ready;
};

}  // namespace yolkrise
