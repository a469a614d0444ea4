#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/config/records/slot_machine_reward_config.hpp"
#include "core/facades/slot_machine_utility.hpp"
#include "core/runtime/vantrel_config_asset.hpp"
#include "engine/render/sprite.hpp"

namespace yolkrise {

/// The kinds of slot-machine reward, numbered as the configuration writes them.
enum class SlotMachineRewardType : std::int32_t { NullType = 0, Skin = 1, Coins = 2 };

/// One reward of the slot machine as the shipped bucket writes it: its kind (`_RewardType`,
/// a `SlotMachineRewardType` number), its counts and icon, and the coin amount of a coin reward.
struct SlotMachineRewardAsset {
  bool IsEnabled = true;
  std::int32_t RewardType = 0;
  std::string SlotsRewardID;
  std::int32_t BucketInstance = 0;
  std::int32_t SlotsRowAppearanceInstance = 0;
  std::int32_t Probability = 0;
  engine::Sprite SpriteIcon;
  std::int32_t CoinAmount = 0;
};

template <class V>
void Fields(V& v, SlotMachineRewardAsset& a) {
  v("_IsEnabled", a.IsEnabled);
  v("_RewardType", a.RewardType);
  v("_SlotsRewardID", a.SlotsRewardID);
  v("_BucketInstance", a.BucketInstance);
  v("_SlotsRowAppearanceInstance", a.SlotsRowAppearanceInstance);
  v("_Probability", a.Probability);
  v("_SpriteIcon", a.SpriteIcon);
  v("_CoinAmount", a.CoinAmount);
}

/// A reward the slot machine pays: how often it can be won per showing (`_BucketInstance`),
/// how many copies of its icon a row shows and its weight in the draw (`_Probability`).
class SlotMachineReward : public vantrel::runtime::VantrelConfigAsset, public ISlotItemModel {
 public:
  /// The reward of the asset's kind; none, logged, for a kind the machine does not pay.
  static std::unique_ptr<SlotMachineReward> FromAsset(const SlotMachineRewardAsset& asset);

  virtual std::string ToString() const = 0;
  const std::string& SlotItemID() const override { return m_slotsRewardId; }
  const engine::Sprite& SlotItemSprite() const override { return m_spriteIcon; }
  /// Takes the configuration's values. Counts and weights below 0 read as 0, logged.
  virtual void UpdateRewardWithConfig(const SlotMachineRewardConfig& config);
  virtual SlotMachineRewardType GetRewardType() const = 0;
  /// Counts the win; what it pays is the kind's.
  virtual void GiveReward() { ++m_rewardedCount; }
  /// What the player sees of the win once the rows have stopped.
  virtual void RewardFeedback() const = 0;

  bool IsRewardMaxed() const { return m_rewardedCount >= m_bucketInstance; }
  void ResetBucket() { m_rewardedCount = 0; }

  std::int32_t BucketInstance() const { return m_bucketInstance; }
  std::int32_t SlotsRowAppearanceInstance() const { return m_slotsRowAppearanceInstance; }
  std::int32_t Probability() const { return m_probability; }
  std::int32_t RewardedCount() const { return m_rewardedCount; }

 protected:
  explicit SlotMachineReward(const SlotMachineRewardAsset& asset);
  void SetSpriteIcon(engine::Sprite sprite) { m_spriteIcon = std::move(sprite); }

 private:
  std::string m_slotsRewardId;
  std::int32_t m_bucketInstance = 0;
  std::int32_t m_slotsRowAppearanceInstance = 0;
  std::int32_t m_probability = 0;
  engine::Sprite m_spriteIcon;
  std::int32_t m_rewardedCount = 0;
};

/// Coins: paid into the wallet and saved at once, then flown to the counter.
class CoinSlotMachineReward final : public SlotMachineReward {
 public:
  explicit CoinSlotMachineReward(const SlotMachineRewardAsset& asset) : SlotMachineReward(asset), m_coinAmount(asset.CoinAmount) {}

  std::string ToString() const override;
  /// `RewardDetails` is the amount; one that is not a whole number above 0 is logged and the
  /// amount kept.
  void UpdateRewardWithConfig(const SlotMachineRewardConfig& config) override;
  SlotMachineRewardType GetRewardType() const override { return SlotMachineRewardType::Coins; }
  void GiveReward() override;
  void RewardFeedback() const override;
  std::int32_t CoinAmount() const { return m_coinAmount; }

 private:
  std::int32_t m_coinAmount = 0;
};

/// The skin the machine offers now; the machine unlocks its rule when it is won.
class SkinSlotMachineReward final : public SlotMachineReward {
 public:
  explicit SkinSlotMachineReward(const SlotMachineRewardAsset& asset) : SlotMachineReward(asset) {}

  std::string ToString() const override { return "Slots Reward: Skin"; }
  SlotMachineRewardType GetRewardType() const override { return SlotMachineRewardType::Skin; }
  void RewardFeedback() const override {}
  /// The offered skin's icon.
  void SetDisplaySprite(engine::Sprite sprite) { SetSpriteIcon(std::move(sprite)); }
};

}  // namespace yolkrise
