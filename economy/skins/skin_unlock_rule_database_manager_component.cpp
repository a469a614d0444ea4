/*
 * Builds the rule set at start-up, overlays configuration values and answers lookups by ID, reward
 * skin and type. The rules live in one bucket that also keeps groups by type, and those groups
 * have to be regenerated after the rules change. Start-up therefore loads, filters, tunes and
 * groups before it registers with SkinUnlockRuleService. Later configuration updates tune the same
 * rule objects again.
 */
#include "economy/skins/skin_unlock_rule_database_manager_component.hpp"

#include <algorithm>

#include "core/config/shared_app_config.hpp"
#include "core/facades/limited_rv_skins_utility.hpp"
#include "core/logging/log_utility.hpp"
#include "core/skins/plain_key.hpp"
#include "engine/log/log.hpp"

namespace yolkrise {

namespace {

using ConfigObserver = vantrel::observing::Observer<vantrel::features::AppConfigUpdatedEvent>;

void ApplyConfigToRule(SkinUnlockRule& rule, const SharedAppConfig& config) {
  if (const PlayerSkinUnlockRuleConfig* entry = config.FindPlayerSkinUnlockRuleConfig(rule.RuleID()))
    rule.ApplyConfig(*entry);
}

// Keys and IDs end up in comma-joined lists; one with a comma would split.
bool RefuseUnplainRuleId(const SkinUnlockRule& rule) {
  // True means refused, so the function serves directly as the erase condition at start-up and as
  // the guard in AddRule.
  if (IsPlainKey(rule.RuleID())) return false;
  engine::Log::Warning("Refused the skin unlock rule '" + rule.RuleID() + "': not a plain rule ID");
  return true;
}

}  // namespace

engine::Routine SkinUnlockRuleDatabaseManagerComponent::InitialiseComponent() {
  // When the list does not load, the bucket created with the component stays in place, so the
  // steps below and later lookups still have an object to work on.
  if (const auto data = m_bucketDefault.Load())
    m_bucket = SkinUnlockRuleBucketObject::FromData(*data);
  else
    engine::Log::Warning("No skin unlock rules: no skin can be won");
  // Refused rules have to go before the grouping below, or the groups by type could still hold
  // them.
  std::erase_if(m_bucket->Rules(), [](const auto& rule) { return RefuseUnplainRuleId(*rule); });
  // Both branches generate the groups; ApplyConfig also tunes the rules first and sorts them
  // afterwards.
  if (const SharedAppConfig* config = SharedAppConfig::LocalConfig()) ApplyConfig(*config);
  else m_bucket->GenerateSubBuckets();
  // Registered last, so users of the service find the rules already filtered, tuned and grouped.
  SkinUnlockRuleService::Register(this);
  co_return;
}

void SkinUnlockRuleDatabaseManagerComponent::ApplyConfig(const SharedAppConfig& config) {
  for (const auto& rule : m_bucket->Rules()) ApplyConfigToRule(*rule, config);
  m_bucket->GenerateSubBuckets();
  m_bucket->Sort();
}

SkinUnlockRuleHandle SkinUnlockRuleDatabaseManagerComponent::FindRuleWithID(const std::string& ruleId) const {
  return m_bucket->FindRuleWithID(ruleId);
}

SkinUnlockRuleHandle SkinUnlockRuleDatabaseManagerComponent::FindRuleWithReward(const std::string& skinKey) const {
  return m_bucket->FindRuleWithReward(skinKey);
}

const SkinUnlockRuleList* SkinUnlockRuleDatabaseManagerComponent::FindAll(SkinUnlockRuleType type) const {
  return m_bucket->FindAll(type);
}

SkinUnlockRuleList SkinUnlockRuleDatabaseManagerComponent::GetReturnRewardSkinPool() const {
  return m_bucket->GetReturnRewardSkinPool();
}

void SkinUnlockRuleDatabaseManagerComponent::AddRule(SkinUnlockRuleHandle rule) {
  if (!rule || RefuseUnplainRuleId(*rule)) return;
  auto& rules = m_bucket->Rules();
  // The search compares handles, not rule IDs. A new rule goes to the end of the list without
  // regrouping or sorting; GenerateSubBuckets and Sort are separate calls.
  const bool added = std::find(rules.begin(), rules.end(), rule) == rules.end();
  if (added) rules.push_back(rule);
  vantrel::runtime::LogUtility::Verbose("{0}", "-=-=-=-=-=->>> DID ADD " + rule->RuleID() + " : " + (added ? "True" : "False"));
}

SkinUnlockRuleHandle SkinUnlockRuleDatabaseManagerComponent::UpdateNewRuleWithConfig(SkinUnlockRuleHandle rule) {
  // Tunes only the rule passed in, which need not be in the bucket. A null handle, or a rule with
  // no configuration to apply, comes back unchanged.
  if (rule)
    if (const SharedAppConfig* config = SharedAppConfig::LocalConfig()) ApplyConfigToRule(*rule, *config);
  return rule;
}

void SkinUnlockRuleDatabaseManagerComponent::OnEnable() {
  vantrel::features::AppConfigUpdatedEvent::AddObserver(
      ConfigObserver::Bind<&SkinUnlockRuleDatabaseManagerComponent::HandleAppConfigUpdated>(this));
}

void SkinUnlockRuleDatabaseManagerComponent::OnDisable() {
  vantrel::features::AppConfigUpdatedEvent::RemoveObserver(
      ConfigObserver::Bind<&SkinUnlockRuleDatabaseManagerComponent::HandleAppConfigUpdated>(this));
}

void SkinUnlockRuleDatabaseManagerComponent::OnDestroy() {
  // Clears the service only while this component is the registered one, so a late destruction
  // cannot remove a successor.
  if (SkinUnlockRuleService::IsRegistered(this)) SkinUnlockRuleService::Register(nullptr);
}

void SkinUnlockRuleDatabaseManagerComponent::HandleAppConfigUpdated(const vantrel::features::AppConfigUpdatedEvent& message) {
  const auto* config = dynamic_cast<const SharedAppConfig*>(message.Config);
  // The cast gives null for a missing configuration or one of another type, and the rules then
  // keep their values.
  if (!config) return;
  ApplyConfig(*config);
  // Runs after ApplyConfig, so the new values are already in the rules when the limited skins are
  // set up again.
  LimitedRVSkinsUtility::InitLimitedRVSkins();
}

}  // namespace yolkrise
