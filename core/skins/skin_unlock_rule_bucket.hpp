#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/facades/skin_rule_handle.hpp"
#include "core/skins/skin_unlock_rule.hpp"

namespace yolkrise {

using SkinUnlockRuleList = std::vector<SkinUnlockRuleHandle>;

/// The rules of one rule type, named after the type's member. Its rules are the bucket's
/// own rule objects; lists share them by handle, so a list kept elsewhere never dangles.
class SkinUnlockRuleSubBucket {
 public:
  SkinUnlockRuleSubBucket(std::string name, SkinUnlockRuleType type) : m_name(std::move(name)), m_type(type) {}
  const std::string& BucketName() const { return m_name; }
  SkinUnlockRuleType RuleType() const { return m_type; }
  const SkinUnlockRuleList& Rules() const { return m_rules; }
  void AddRule(SkinUnlockRuleHandle rule) { m_rules.push_back(std::move(rule)); }
  void RemoveRule(const SkinUnlockRule* rule);

 private:
  std::string m_name;
  SkinUnlockRuleType m_type;
  SkinUnlockRuleList m_rules;
};

/// Every skin unlock rule in one list (ordered by `Order` after `Sort`) and, beside it, the
/// rules grouped by type. The grouping is rebuilt only by `GenerateSubBuckets`: sorting,
/// adding or retyping a rule leaves it as it was.
class SkinUnlockRuleBucketObject {
 public:
  /// The rules as the data lists them: `_Rules`, each a rule's fields.
  struct Data {
    std::vector<SkinUnlockRule> Rules;
  };
  /// A bucket of new rule objects made from the data, their rewards loaded.
  static std::shared_ptr<SkinUnlockRuleBucketObject> FromData(const Data& data);

  SkinUnlockRuleList& Rules() { return m_rules; }
  const SkinUnlockRuleList& Rules() const { return m_rules; }
  void SetRules(SkinUnlockRuleList rules) { m_rules = std::move(rules); }
  std::size_t Count() const { return m_rules.size(); }
  const std::vector<SkinUnlockRuleSubBucket>& SubBuckets() const { return m_subBuckets; }

  /// The first rule with the ID; none when no rule has it (IDs come from saves, settings
  /// and remote content, so a missing one is an ordinary answer).
  SkinUnlockRuleHandle FindRuleWithID(const std::string& ruleId) const;
  /// The first rule, in list order, that rewards the skin key; none when none does.
  SkinUnlockRuleHandle FindRuleWithReward(const std::string& skinKey) const;
  /// The live rule list of the type's sub-bucket; none when there is none.
  const SkinUnlockRuleList* FindAll(SkinUnlockRuleType type) const;
  /// The rules, in list order, marked for the return-user pool, still locked and enabled.
  SkinUnlockRuleList GetReturnRewardSkinPool() const;
  /// Stable: equal orders keep their relative order.
  void Sort();
  void GenerateSubBuckets();
  void RemoveUnlockRuleWithID(const std::string& ruleId);
  void RemoveRuleFromSubBucket(const SkinUnlockRule* rule);
  void RemoveRuleSubBucketWithRuleType(SkinUnlockRuleType type);
  /// New lists of the same rules and sub-buckets.
  std::shared_ptr<SkinUnlockRuleBucketObject> DeepCopy() const { return std::make_shared<SkinUnlockRuleBucketObject>(*this); }

 private:
  SkinUnlockRuleList m_rules;
  std::vector<SkinUnlockRuleSubBucket> m_subBuckets;
};

template <class V>
void Fields(V& v, SkinUnlockRuleBucketObject::Data& d) {
  v("_Rules", d.Rules);
}

}  // namespace yolkrise
