#pragma once

#include <memory>

#include "core/features/app_config_updated_event.hpp"
#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "core/skins/skin_unlock_rule_service.hpp"
#include "engine/scene/asset_ref.hpp"

namespace yolkrise {

class SharedAppConfig;

/// Owns the skin unlock rules: made from the shipped rule list at start-up (new rule objects,
/// since the shipped resource is shared by the whole process), tuned by the local
/// configuration and again by every configuration update, and registered with
/// `SkinUnlockRuleService`.
class SkinUnlockRuleDatabaseManagerComponent : public vantrel::runtime::VantrelBehaviour,
                                               public vantrel::runtime::IGameComponent,
                                               public vantrel::runtime::IOrderedGameComponent,
                                               public ISkinUnlockRuleDatabase {
  ENGINE_COMPONENT("SkinUnlockRuleDatabaseManagerComponent")
 public:
  engine::Routine InitialiseComponent() override;
  vantrel::runtime::InitializationOrderEnum InitializationOrder() const override {
    return vantrel::runtime::InitializationOrderEnum::SkinUnlockRuleDatabaseManager;
  }

  SkinUnlockRuleBucketObject& RuleBucket() { return *m_bucket; }
  /// Tunes every rule from the configuration's entry of its ID (a rule without one keeps its
  /// values), then regroups by type and sorts.
  void ApplyConfig(const SharedAppConfig& config);

  const SkinUnlockRuleList& Rules() const override { return m_bucket->Rules(); }
  SkinUnlockRuleHandle FindRuleWithID(const std::string& ruleId) const override;
  SkinUnlockRuleHandle FindRuleWithReward(const std::string& skinKey) const override;
  const SkinUnlockRuleList* FindAll(SkinUnlockRuleType type) const override;
  SkinUnlockRuleList GetReturnRewardSkinPool() const override;
  /// Refuses, logged, a rule whose ID is not a plain key.
  void AddRule(SkinUnlockRuleHandle rule) override;
  SkinUnlockRuleHandle UpdateNewRuleWithConfig(SkinUnlockRuleHandle rule) override;
  void Sort() override { m_bucket->Sort(); }
  void GenerateSubBuckets() override { m_bucket->GenerateSubBuckets(); }

  template <class V>
  friend void Fields(V& v, SkinUnlockRuleDatabaseManagerComponent& c) {
    v("_RuleBucketDefault", c.m_bucketDefault);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void HandleAppConfigUpdated(const vantrel::features::AppConfigUpdatedEvent& message);

  engine::AssetRef<SkinUnlockRuleBucketObject::Data> m_bucketDefault;
  std::shared_ptr<SkinUnlockRuleBucketObject> m_bucket = std::make_shared<SkinUnlockRuleBucketObject>();
};

}  // namespace yolkrise
