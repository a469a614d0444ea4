/*
 * Builds the rule list from data and answers look-ups by walking it front to back, so list order
 * decides which of several matches wins. Rules are held by shared handles, and the same objects
 * appear in the main list and in the group of their type. After loading, the groups are empty and
 * type look-ups find nothing until GenerateSubBuckets runs. Removals go through both lists, so no
 * group keeps a removed rule.
 */
#include "core/skins/skin_unlock_rule_bucket.hpp"

#include <algorithm>
#include <iterator>

namespace yolkrise {

void SkinUnlockRuleSubBucket::RemoveRule(const SkinUnlockRule* rule) {
  std::erase_if(m_rules, [rule](const auto& r) { return r.get() == rule; });
}

std::shared_ptr<SkinUnlockRuleBucketObject> SkinUnlockRuleBucketObject::FromData(const Data& data) {
  auto bucket = std::make_shared<SkinUnlockRuleBucketObject>();
  for (const SkinUnlockRule& rule : data.Rules) {
    // Each rule is a fresh copy, so progress made in play never writes back into the data, and the
    // copy starts without listeners.
    auto made = std::make_shared<SkinUnlockRule>(rule);
    made->LoadRewards();
    bucket->m_rules.push_back(std::move(made));
  }
  return bucket;
}

SkinUnlockRuleHandle SkinUnlockRuleBucketObject::FindRuleWithID(const std::string& ruleId) const {
  const auto it = std::find_if(m_rules.begin(), m_rules.end(), [&](const auto& r) { return r->RuleID() == ruleId; });
  return it == m_rules.end() ? nullptr : *it;
}

SkinUnlockRuleHandle SkinUnlockRuleBucketObject::FindRuleWithReward(const std::string& skinKey) const {
  const auto it = std::find_if(m_rules.begin(), m_rules.end(), [&](const auto& r) { return r->HasSkinIDAsReward(skinKey); });
  return it == m_rules.end() ? nullptr : *it;
}

// The pointer leads into the group list; rebuilding the groups or removing one makes it invalid,
// so don't keep it.
const SkinUnlockRuleList* SkinUnlockRuleBucketObject::FindAll(SkinUnlockRuleType type) const {
  for (const auto& sub : m_subBuckets)
    if (sub.RuleType() == type) return &sub.Rules();
  return nullptr;
}

SkinUnlockRuleList SkinUnlockRuleBucketObject::GetReturnRewardSkinPool() const {
  SkinUnlockRuleList pool;
  for (const auto& rule : m_rules)
    if (rule->InInactiveRewardPool && !rule->IsUnlocked() && rule->IsEnabled()) pool.push_back(rule);
  return pool;
}

void SkinUnlockRuleBucketObject::Sort() {
  SkinUnlockRuleList sorted = m_rules;
  // Orders 2, 1, 1 become 1, 1, 2, with the two equal rules in their earlier sequence.
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a->Order < b->Order; });
  m_rules = std::move(sorted);
}

void SkinUnlockRuleBucketObject::GenerateSubBuckets() {
  m_subBuckets.clear();
  for (const auto& rule : m_rules) {
    auto it = std::find_if(m_subBuckets.begin(), m_subBuckets.end(),
                           [&](const auto& sub) { return sub.RuleType() == rule->RuleType; });
    if (it == m_subBuckets.end()) {
      m_subBuckets.emplace_back(SkinUnlockRuleTypeName(rule->RuleType), rule->RuleType);
      // Adding a group may move the vector's storage, so the iterator is taken afresh.
      it = std::prev(m_subBuckets.end());
    }
    it->AddRule(rule);
  }
}

void SkinUnlockRuleBucketObject::RemoveUnlockRuleWithID(const std::string& ruleId) {
  // This handle keeps the rule alive after the main list drops it; the next step still reads its
  // type.
  const SkinUnlockRuleHandle rule = FindRuleWithID(ruleId);
  if (!rule) return;
  std::erase(m_rules, rule);
  RemoveRuleFromSubBucket(rule.get());
}

void SkinUnlockRuleBucketObject::RemoveRuleFromSubBucket(const SkinUnlockRule* rule) {
  if (!rule) return;
  const auto it = std::find_if(m_subBuckets.begin(), m_subBuckets.end(),
                               [&](const auto& sub) { return sub.RuleType() == rule->RuleType; });
  if (it == m_subBuckets.end()) return;
  it->RemoveRule(rule);
  if (it->Rules().empty()) m_subBuckets.erase(it);
}

void SkinUnlockRuleBucketObject::RemoveRuleSubBucketWithRuleType(SkinUnlockRuleType type) {
  const auto it = std::find_if(m_subBuckets.begin(), m_subBuckets.end(), [&](const auto& sub) { return sub.RuleType() == type; });
  if (it == m_subBuckets.end()) return;
  // Copied, because erasing the group destroys the list that names the rules to drop.
  const SkinUnlockRuleList rules = it->Rules();
  m_subBuckets.erase(it);
  for (const auto& rule : rules) std::erase(m_rules, rule);
}

}  // namespace yolkrise
