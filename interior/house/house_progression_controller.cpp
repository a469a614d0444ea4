/*
 * Switches a house object's parts to match a tier and answers where the buttons stand at that
 * tier. Lookups go through TierEntry, which turns a tier number into an array entry or null; the
 * smoke runs apart from the tiers as a timed routine.
 */
#include "interior/house/house_progression_controller.hpp"

#include "engine/object/game_object.hpp"

namespace yolkrise {

const HouseTier* HouseProgressionController::TierEntry(std::int32_t tier) const {
  if (tier < 1 || tier > kTierCount) return nullptr;
  // Tiers count from 1 and the array from 0: tier 1 is entry 0 and tier 13 entry 12. The place in
  // the array decides, not the entry's own Tier value.
  return &m_tiers[static_cast<std::size_t>(tier - 1)];
}

void HouseProgressionController::HideAllTierComponents() {
  for (HouseTier& tier : m_tiers)
    for (engine::Ref<engine::GameObject>& part : tier.TierSprites)
      if (engine::GameObject* object = part.Get()) object->SetActive(false);
}

void HouseProgressionController::EnableTierComponentsForTier(std::int32_t tier) {
  const HouseTier* entry = TierEntry(tier);
  if (!entry) return;
  // Hiding comes after the tier check, so an unknown tier leaves the shown parts alone, and before
  // the showing, so a part listed in several tiers ends up visible.
  HideAllTierComponents();
  for (const engine::Ref<engine::GameObject>& part : entry->TierSprites)
    if (engine::GameObject* object = part.Get()) object->SetActive(true);
}

float HouseProgressionController::CoinGeneratorButtonPosYForTier(std::int32_t tier) const {
  const HouseTier* entry = TierEntry(tier);
  return entry ? entry->CoinGeneratorButtonPosY : kNoPosition;
}

float HouseProgressionController::CoinGeneratorTimerPosYForTier(std::int32_t tier) const {
  const HouseTier* entry = TierEntry(tier);
  return entry ? entry->CoinGeneratorTimerPosY : kNoPosition;
}

float HouseProgressionController::UpgradeButtonPosYForTier(std::int32_t tier) const {
  // Tier 12 still has a position; tier 13 gets kNoPosition even though its entry exists.
  const HouseTier* entry = tier < kTierCount ? TierEntry(tier) : nullptr;
  return entry ? entry->UpgradeButtonPosY : kNoPosition;
}

void HouseProgressionController::ShowAnimatedSmokeForUpgrade() {
  if (m_animatedSmoke.Get()) StartRoutine(SmokeRoutine());
}

engine::Routine HouseProgressionController::SmokeRoutine() {
  if (engine::GameObject* smoke = m_animatedSmoke.Get()) smoke->SetActive(true);
  co_await engine::WaitForSeconds{kSmokeSeconds};
  // Looked up again because the wait spans frames and the reference may be empty by then.
  if (engine::GameObject* smoke = m_animatedSmoke.Get()) smoke->SetActive(false);
}

}  // namespace yolkrise
