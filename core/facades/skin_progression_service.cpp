/*
 * Looks up a rule by ID and copies its state into a snapshot that does not follow later changes to
 * the rule.
 */
#include "core/facades/skin_progression_service.hpp"

#include "core/skins/skin_unlock_rule.hpp"
#include "core/skins/skin_unlock_rule_service.hpp"

namespace yolkrise {

std::optional<SkinRuleState> SkinProgressionService::FindRule(const std::string& ruleId) {
  const SkinUnlockRuleHandle rule = SkinUnlockRuleService::FindRuleWithID(ruleId);
  if (!rule) return std::nullopt;
  SkinRuleState state{rule->IsUnlocked(), {}};
  // Null rewards are skipped, so three rewards with one null give two keys.
  for (const auto& reward : rule->Rewards())
    if (reward) state.RewardSkinKeys.push_back(reward->SkinKey());
  return state;
}

}  // namespace yolkrise
