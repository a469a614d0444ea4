#include "interior/rewards/interior_room_reward_utility.hpp"

#include <algorithm>
#include <cctype>
#include <vector>

#include "core/facades/interior_room_rewards.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "core/skins/skin_unlock_rule.hpp"
#include "core/skins/skin_unlock_rule_service.hpp"
#include "engine/log/log.hpp"
#include "engine/math/random.hpp"
#include "gameplay/facades/live_event_service.hpp"

namespace yolkrise {

namespace {

bool IsBlankReward(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Whether the stored reward must be drawn again: nothing stored, a rule won meanwhile, or a
// rule the rule list no longer holds (it could never be granted).
bool NeedsNewReward(const std::string& ruleId) {
  if (IsBlankReward(ruleId)) return true;
  const SkinUnlockRuleHandle rule = SkinUnlockRuleService::FindRuleWithID(ruleId);
  if (!rule) {
    engine::Log::Warning("Interior rooms: the room reward '" + ruleId + "' names no skin rule; another is chosen");
    return true;
  }
  return rule->IsUnlocked();
}

}  // namespace

std::string InteriorRoomRewardSkins::CurrentSkinReward() {
  if (NeedsNewReward(vantrel::SettingsStoreUtility::GetString(kSkinRewardKey, ""))) SetRewardSkinForRoomCompletion();
  return vantrel::SettingsStoreUtility::GetString(kSkinRewardKey, "");
}

void InteriorRoomRewardSkins::SetCurrentSkinReward(std::string_view ruleId) {
  vantrel::SettingsStoreUtility::SetString(kSkinRewardKey, ruleId);
}

void InteriorRoomRewardSkins::SetRewardSkinForRoomCompletion() {
  const std::optional<std::vector<std::string>> oldRules = LiveEventService::OldEventsSkinRuleIDs();
  std::vector<std::string> locked;
  for (const std::string& ruleId : oldRules.value_or(std::vector<std::string>{})) {
    const SkinUnlockRuleHandle rule = SkinUnlockRuleService::FindRuleWithID(ruleId);
    if (rule && !rule->IsUnlocked()) locked.push_back(ruleId);
  }
  SetCurrentSkinReward(locked.empty() ? std::string() : locked[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(locked.size())))]);
}

void InteriorRoomRewardSkins::RewardSkinForRoomComplete(std::int32_t roomId) {
  const std::string reward = CurrentSkinReward();
  if (IsBlankReward(reward)) return;
  const SkinUnlockRuleHandle rule = SkinUnlockRuleService::FindRuleWithID(reward);
  if (!rule) return;  // drawn from the rules held now, so only a rule list emptied meanwhile
  // Unlocked with its notice, so the skin's own unlock popup announces it with the room.
  rule->UnlockPlayerSkin(false, false, true);
  InteriorRoomRewardUtility::AddRoomIdToDisplay(roomId);
}

}  // namespace yolkrise
