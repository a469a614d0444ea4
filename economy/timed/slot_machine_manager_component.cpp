/*
 * Builds a weighted pool of rewards, draws from it while rolls remain, and derives the machine's
 * state from both. `m_rewards` owns the rewards, while the pool and the row models hold plain
 * pointers into it. For a new session, the rolls and the skin on offer must be set before
 * `ResetRewardChances`, because the pool depends on the skin and the state on the rolls. Each draw
 * then shrinks the pool as rewards run out.
 */
#include "economy/timed/slot_machine_manager_component.hpp"

#include <algorithm>
#include <limits>

#include "core/config/shared_app_config.hpp"
#include "core/facades/ads_manager.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/skins/skin_unlock_rule_service.hpp"
#include "core/skins/yolkrise_skinnable_object.hpp"
#include "engine/log/log.hpp"
#include "engine/math/random.hpp"
#include "gameplay/levels/current_level_utility.hpp"

namespace yolkrise {

engine::Routine SlotMachineManagerComponent::InitialiseComponent() {
  SlotMachineUtility::Register(this);
  if (const auto data = m_rewardsList.Load())
    m_rewards = SlotMachineRewardBucket::FromData(*data);
  else
    engine::Log::Warning("Slot machine: no reward list; the machine has nothing to pay");
  // Comes after the reward list is loaded, since the configuration only updates rewards that
  // already exist.
  if (const SharedAppConfig* config = SharedAppConfig::LocalConfig()) ApplyConfig(*config);
  co_return;
}

void SlotMachineManagerComponent::OnDestroy() {
  if (SlotMachineUtility::IsAvailable()) SlotMachineUtility::Register(nullptr);
}

// Rewards without a configured entry keep the values from their data. The level list is rebuilt
// from empty, so applying a configuration again does not pile up entries.
void SlotMachineManagerComponent::ApplyConfig(const SharedAppConfig& config) {
  for (const auto& reward : m_rewards.Rewards())
    if (const SlotMachineRewardConfig* entry = config.GetSlotMachineRewardConfigWithID(reward->SlotItemID()))
      reward->UpdateRewardWithConfig(*entry);
  m_levelSkinRewards.clear();
  for (const SkinSlotsRewardConfig& entry : config.SkinSlotsRewardConfig) {
    const bool listed = std::any_of(m_levelSkinRewards.begin(), m_levelSkinRewards.end(),
                                    [&](const auto& level) { return level.first == entry.LevelID; });
    if (listed) {
      engine::Log::Warning("Slot machine: level " + std::to_string(entry.LevelID) + " listed again with '" + entry.SkinID +
                           "'; the first entry is kept");
      continue;
    }
    // A level whose skin has no rule is not added, so a later entry for the same level can still
    // take its place.
    SkinUnlockRuleHandle rule = SkinUnlockRuleService::FindRuleWithReward(entry.SkinID);
    if (!rule) {
      engine::Log::Warning("Slot machine: no skin rule rewards '" + entry.SkinID + "'; level " +
                           std::to_string(entry.LevelID) + " offers no skin of its own");
      continue;
    }
    m_levelSkinRewards.emplace_back(entry.LevelID, std::move(rule));
  }
}

void SlotMachineManagerComponent::RefreshAvailableRolls() {
  m_availableRolls = SaveFileAccessor::DidPurchaseRemoveAds() ? RemoveAdsRollCount : DefaultRollCount;
  // Provisional: `UpdateState` replaces it once the pool is rebuilt or a roll is made.
  m_state = SlotMachineState::Ready;
}

// Goes by the order of the configuration, not by level number; null once every listed skin is
// unlocked.
SkinUnlockRuleHandle SlotMachineManagerComponent::FirstIncompleteSkinRule() const {
  for (const auto& [level, rule] : m_levelSkinRewards)
    if (!rule->IsUnlocked()) return rule;
  return nullptr;
}

void SlotMachineManagerComponent::SetSkinSlotsReward() {
  const std::int32_t played = CurrentLevelUtility::PlayingLevel();
  const auto forLevel = std::find_if(m_levelSkinRewards.begin(), m_levelSkinRewards.end(),
                                     [&](const auto& level) { return level.first == played; });
  // The played level's own skin comes first; if it is missing or already unlocked, the first
  // locked one in the list is offered instead.
  m_currentSkinReward = forLevel != m_levelSkinRewards.end() && !forLevel->second->IsUnlocked() ? forLevel->second
                                                                                                 : FirstIncompleteSkinRule();
  // Without a skin on offer, `TakesPart` keeps skin rewards out of both the pool and the rows.
  if (!m_currentSkinReward) return;
  const auto& skins = m_currentSkinReward->Rewards();
  const auto skin = skins.empty() ? nullptr : std::dynamic_pointer_cast<YolkriseSkinnableObject>(skins.front());
  if (!skin) {
    engine::Log::Warning("Slot machine: the rule '" + m_currentSkinReward->RuleID() + "' has no skin to show");
    return;
  }
  // The cast relies on every reward of type `Skin` being a `SkinSlotMachineReward`.
  for (SlotMachineReward* reward : m_rewards.FindRewardOfType(SlotMachineRewardType::Skin))
    static_cast<SkinSlotMachineReward*>(reward)->SetDisplaySprite(skin->IconSprite);
}

bool SlotMachineManagerComponent::TakesPart(const SlotMachineReward& reward) const {
  if (!reward.IsEnabled() || reward.Probability() <= 0) return false;
  return reward.GetRewardType() != SlotMachineRewardType::Skin || m_currentSkinReward != nullptr;
}

// A skin reward also counts as used up when its rule is unlocked, whichever way that happened.
bool SlotMachineManagerComponent::IsExhausted(const SlotMachineReward& reward) const {
  if (reward.IsRewardMaxed()) return true;
  return reward.GetRewardType() == SlotMachineRewardType::Skin && m_currentSkinReward && m_currentSkinReward->IsUnlocked();
}

void SlotMachineManagerComponent::ResetRewardChances() {
  m_rewardPool.clear();
  for (const auto& reward : m_rewards.Rewards()) {
    if (!reward->IsEnabled()) continue;
    // Reset before the exhaustion test, so that the test sees the new bucket rather than the last
    // session's. Disabled rewards are not reset.
    reward->ResetBucket();
    if (TakesPart(*reward) && !IsExhausted(*reward)) m_rewardPool.push_back({reward.get(), reward->Probability()});
  }
  UpdateState();
}

std::vector<const ISlotItemModel*> SlotMachineManagerComponent::GetRewardInstancesForSlots() const {
  std::vector<const ISlotItemModel*> models;
  for (const auto& reward : m_rewards.Rewards()) {
    // Exhaustion is not tested here, so a used-up reward still shows its icons although it cannot
    // be drawn.
    if (!TakesPart(*reward)) continue;
    // A row without the drawn reward's icon would have nothing to stop on.
    const std::int32_t copies = std::max(reward->SlotsRowAppearanceInstance(), 1);
    models.insert(models.end(), static_cast<std::size_t>(copies), reward.get());
  }
  return models;
}

// Returns the reward already given, or null when no rolls are left or nothing can be drawn. The
// pool is empty until `ResetRewardChances` fills it.
SlotMachineReward* SlotMachineManagerComponent::RollReward() {
  if (m_availableRolls <= 0) return nullptr;
  // A skin unlocked elsewhere since the pool was built would pay nothing.
  std::erase_if(m_rewardPool, [this](const PoolEntry& entry) { return IsExhausted(*entry.reward); });
  std::int64_t total = 0;
  for (const PoolEntry& entry : m_rewardPool) total += entry.weight;
  if (total <= 0) {
    // Nothing to draw: the roll is kept and the machine says it is spent out.
    engine::Log::Warning("Slot machine: nothing left to draw; the roll is kept");
    UpdateState();
    return nullptr;
  }
  --m_availableRolls;
  // Weights are whole ints each; only a sum past the int range needs the coarser scaled draw.
  std::int64_t draw = total <= std::numeric_limits<int>::max()
                          ? engine::Random::Range(0, static_cast<int>(total))
                          : static_cast<std::int64_t>(static_cast<double>(engine::Random::Value()) * static_cast<double>(total - 1));
  // Walks the weights until the draw falls inside one. With weights 50, 30 and 20, a draw of 65
  // leaves 15 after the first, which is below 30, so the second wins. The walk has no end check
  // and relies on the draw being below the total; scaling by `total - 1` ensures that even for a
  // `Value()` of 1.
  auto drawn = m_rewardPool.begin();
  while (draw >= drawn->weight) draw -= (drawn++)->weight;
  SlotMachineReward* reward = drawn->reward;
  reward->GiveReward();
  // Unlocked before the exhaustion test below, so a skin just won leaves the pool at once.
  if (reward->GetRewardType() == SlotMachineRewardType::Skin && m_currentSkinReward)
    m_currentSkinReward->Unlock(false, false, true);
  // Matches by id, so other pool entries sharing it go too.
  if (IsExhausted(*reward))
    std::erase_if(m_rewardPool, [&](const PoolEntry& entry) { return entry.reward->SlotItemID() == reward->SlotItemID(); });
  UpdateState();
  return reward;
}

// The feature switch only masks the stored state: with no local configuration or the switch off
// this reads `Disabled`, while `m_state` stays as it was.
SlotMachineState SlotMachineManagerComponent::State() const {
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  return config && config->EnableFeatures.SlotMachine ? m_state : SlotMachineState::Disabled;
}

void SlotMachineManagerComponent::UpdateState() {
  const auto& rewards = m_rewards.Rewards();
  // Also true for an empty reward list, so a machine without rewards is disabled. It is tested
  // before the rolls, so no video is asked for when nothing is left to win.
  const bool allExhausted = std::all_of(rewards.begin(), rewards.end(), [this](const auto& reward) {
    return !TakesPart(*reward) || IsExhausted(*reward);
  });
  if (allExhausted)
    m_state = SlotMachineState::Disabled;
  else if (m_availableRolls <= 0)
    m_state = vantrel::ads::AdsManager::IsAdsAvailable() ? SlotMachineState::RewardedVideoRequired : SlotMachineState::DisabledAds;
  else
    m_state = SlotMachineState::Ready;
}

}  // namespace yolkrise
