/*
 * Builds the machine's rewards from shipped data, lets configuration entries overwrite their
 * values, and carries out the coin payout. Paying and showing are separate steps: GiveReward
 * counts the win and changes the wallet, while RewardFeedback only animates it, so the win is
 * stored before the player sees it. Bad numbers are logged and replaced by 0 or by the value
 * already held, so they never stop the setup.
 */
#include "economy/timed/slot_machine_reward.hpp"

#include <charconv>
#include <optional>

#include "core/facades/animated_coin_manager.hpp"
#include "core/facades/coin_utility.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "engine/log/log.hpp"
#include "gameplay/flow/game_flow_manager.hpp"

namespace yolkrise {

namespace {

// A count or weight from the configuration; below 0 it would make a pool of negative size.
std::int32_t NotNegative(std::int32_t value, const std::string& rewardId, const char* key) {
  if (value >= 0) return value;
  engine::Log::Warning("Slot machine reward '" + rewardId + "': " + key + " " + std::to_string(value) + " read as 0");
  return 0;
}

// The entire text has to be a number: "250" gives 250, while "", "0", "-5", "+5", "12.5", "250 "
// and a value too large for 32 bits all give nothing.
std::optional<std::int32_t> WholeNumberAboveZero(const std::string& text) {
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [last, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || last != end || value < 1) return std::nullopt;
  return value;
}

}  // namespace

std::unique_ptr<SlotMachineReward> SlotMachineReward::FromAsset(const SlotMachineRewardAsset& asset) {
  // The type is a raw number from the data. One outside the enum, such as 7, matches no case and
  // ends at the warning, just as NullType does; callers must expect null.
  switch (static_cast<SlotMachineRewardType>(asset.RewardType)) {
    case SlotMachineRewardType::Coins: return std::make_unique<CoinSlotMachineReward>(asset);
    case SlotMachineRewardType::Skin: return std::make_unique<SkinSlotMachineReward>(asset);
    case SlotMachineRewardType::NullType: break;
  }
  engine::Log::Warning("Slot machine reward '" + asset.SlotsRewardID + "' left out: no reward of type " +
                       std::to_string(asset.RewardType));
  return nullptr;
}

SlotMachineReward::SlotMachineReward(const SlotMachineRewardAsset& asset)
    : m_slotsRewardId(asset.SlotsRewardID),
      m_bucketInstance(NotNegative(asset.BucketInstance, asset.SlotsRewardID, "BucketInstance")),
      m_slotsRowAppearanceInstance(NotNegative(asset.SlotsRowAppearanceInstance, asset.SlotsRewardID, "SlotsRowAppearanceInstance")),
      m_probability(NotNegative(asset.Probability, asset.SlotsRewardID, "Probability")),
      m_spriteIcon(asset.SpriteIcon) {
  SetIsEnabled(asset.IsEnabled);
}

void SlotMachineReward::UpdateRewardWithConfig(const SlotMachineRewardConfig& config) {
  // The ID is replaced first so that the warnings below name the new one. The icon and the count
  // of wins stay, so a reward won twice is maxed as soon as its BucketInstance becomes 2.
  m_slotsRewardId = config.SlotsRewardID;
  m_bucketInstance = NotNegative(config.BucketInstance, m_slotsRewardId, "BucketInstance");
  m_slotsRowAppearanceInstance = NotNegative(config.SlotsRowAppearanceInstance, m_slotsRewardId, "SlotsRowAppearanceInstance");
  m_probability = NotNegative(config.Probability, m_slotsRewardId, "Probability");
  SetIsEnabled(config.IsEnabled);
}

std::string CoinSlotMachineReward::ToString() const { return "Slots Reward: " + std::to_string(m_coinAmount) + " Coins"; }

void CoinSlotMachineReward::UpdateRewardWithConfig(const SlotMachineRewardConfig& config) {
  // The shared values are taken over even when the coin amount below is rejected.
  SlotMachineReward::UpdateRewardWithConfig(config);
  if (const std::optional<std::int32_t> amount = WholeNumberAboveZero(config.RewardDetails))
    m_coinAmount = *amount;
  else
    engine::Log::Warning("Slot machine reward '" + SlotItemID() + "': RewardDetails '" + config.RewardDetails +
                         "' is not a coin amount; kept " + std::to_string(m_coinAmount));
}

void CoinSlotMachineReward::GiveReward() {
  // The base call counts the win towards BucketInstance; without it IsRewardMaxed would not notice
  // coin wins.
  SlotMachineReward::GiveReward();
  CoinUtility::AddCoins(m_coinAmount);
  // The spin is over once it has paid: the coins must outlive a crash before the next save.
  SaveFileAccessor::SaveChanges();
}

// Adds nothing to the wallet. The delay returned by the coin flight is passed to the counter's
// animation, so the flight has to be started first.
void CoinSlotMachineReward::RewardFeedback() const {
  const float delay = AnimatedCoinManager::AnimateMassCoin(m_coinAmount, 0.0f);
  GameFlowManager::CoinTextAnimationwithDelay(CoinUtility::CurrentCoinCount(), m_coinAmount, delay);
}

}  // namespace yolkrise
