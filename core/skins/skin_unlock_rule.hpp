#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/runtime/event.hpp"
#include "core/runtime/vantrel_config_asset.hpp"
#include "core/skins/player_skin_store_item.hpp"
#include "core/skins/skin_unlock_rule_type.hpp"
#include "core/skins/skinnable_object.hpp"

namespace yolkrise {

struct PlayerSkinUnlockRuleConfig;

/// One way to own a skin: the skins it rewards (the first is its main skin), what counts
/// toward it, how much, its coin price and flags. It holds the player's progress while the
/// game runs (never above `RequiredProgress`) and raises `Unlocked` with the rule, the
/// purchased flag and the return-user-reward flag. Live-event rules only advance while their
/// mission is active.
class SkinUnlockRule : public vantrel::runtime::VantrelConfigAsset, public IPlayerSkinStoreItem {
 public:
  using RuleUnlockedHandler = vantrel::runtime::Event<SkinUnlockRule&, bool, bool>;
  static constexpr const char* kDefaultSecretSkinKey = "player.secret";

  const std::string& RuleID() const { return m_ruleId; }
  const std::string& RuleName() const { return m_ruleName; }
  void SetRuleID(std::string id) { m_ruleId = std::move(id); }
  const std::vector<std::shared_ptr<vantrel::runtime::SkinnableObject>>& Rewards() const { return m_rewards; }
  void SetRewards(std::vector<std::shared_ptr<vantrel::runtime::SkinnableObject>> rewards) { m_rewards = std::move(rewards); }
  /// What the data names as the rewarded skins (resources of shipped skins).
  const std::vector<std::string>& RewardNames() const { return m_rewardPaths; }
  void SetSecretSkinStoreAsset(std::shared_ptr<vantrel::runtime::SkinnableObject> asset) { m_secretAsset = std::move(asset); }
  /// Reads the rewards and the secret placeholder named by the data from the resources; a
  /// missing one is left out, logged.
  void LoadRewards();

  std::int32_t Progress() const { return m_progress; }
  /// Stores the value, at most `RequiredProgress`; no unlock check.
  void SetProgressValue(std::int32_t value);

  SkinUnlockRuleType RuleType = SkinUnlockRuleType::Unset;
  std::int32_t RequiredProgress = 1;
  bool IsPurchaseable = true;
  std::int32_t PurchaseCost = 0;
  std::int32_t Order = 0;
  bool IsSecret = false;
  bool IsEvent = false;
  bool EventMissionActive = false;
  bool InInactiveRewardPool = false;

  RuleUnlockedHandler& Unlocked() { return m_unlocked.event; }

  // The store item.
  std::string PlayerSkinStoreItemKey() const override;
  std::shared_ptr<vantrel::runtime::SkinnableObject> PlayerSkinStoreAsset() const override;
  std::int32_t PlayerSkinStoreCost() const override { return IsPurchaseable ? PurchaseCost : 0; }
  bool IsEnabledForStore() const override;
  bool IsUnlocked() const override { return m_progress >= RequiredProgress; }
  bool IsSecretSkin() const override { return IsSecret; }
  std::int32_t PlayerSkinProgress() const override { return m_progress; }
  std::int32_t PlayerSkinRequiredProgress() const override { return RequiredProgress; }
  SkinUnlockRuleType PlayerSkinUnlockRuleType() const override { return RuleType; }
  bool IsPlayerSkinPurchaseable() const override { return IsPurchaseable; }
  bool UnlockedThroughRV() const override { return m_unlockedThroughRV; }
  void UnlockPlayerSkin(bool purchased, bool returnUserReward, bool notify) override {
    Unlock(purchased, returnUserReward, notify);
  }

  /// The first reward, or none.
  std::shared_ptr<vantrel::runtime::SkinnableObject> PlayerSkinAsset() const;
  bool HasSkinIDAsReward(const std::string& skinKey) const;

  void AddProgress(std::int32_t amount);
  void SetProgress(std::int32_t value, bool force, bool notify);
  void CheckProgress(bool notify);
  void Unlock(bool purchased, bool returnUserReward, bool notify);
  /// An event rule whose mission is not running.
  bool IsHeldBack() const { return IsEvent && !EventMissionActive; }

  /// Copies the tunable values of the configuration entry; a required progress below 1 or a
  /// negative price is refused, logged, and the rule keeps its own.
  void ApplyConfig(const PlayerSkinUnlockRuleConfig& config);
  void LogRuleMessage(const std::string& text) const;

  template <class V>
  friend void Fields(V& v, SkinUnlockRule& r) {
    ConfigAssetFields(v, r);
    v("_RuleName", r.m_ruleName);
    v("_RuleID", r.m_ruleId);
    v("RuleType", r.RuleType);
    v("RequiredProgress", r.RequiredProgress);
    v("IsPurchaseable", r.IsPurchaseable);
    v("PurchaseCost", r.PurchaseCost);
    v("Order", r.Order);
    v("IsSecret", r.IsSecret);
    v("IsEvent", r.IsEvent);
    v("EventMissionActive", r.EventMissionActive);
    v("InInactiveRewardPool", r.InInactiveRewardPool);
    v("_UnlockedThroughRV", r.m_unlockedThroughRV);
    v("_Progress", r.m_progress);
    v("_SecretSkinStoreAsset", r.m_secretAssetPath);
    v("_SecretSkinKey", r.m_secretSkinKey);
    v("_Rewards", r.m_rewardPaths);
  }

 private:
  bool ShowsSecretPlaceholder() const;

  std::string m_ruleName;
  std::string m_ruleId;
  bool m_unlockedThroughRV = false;
  std::int32_t m_progress = 0;
  std::string m_secretAssetPath;  // the resource of the placeholder skin
  std::string m_secretSkinKey = kDefaultSecretSkinKey;
  std::vector<std::string> m_rewardPaths;  // the resources of the rewarded skins
  std::shared_ptr<vantrel::runtime::SkinnableObject> m_secretAsset;
  std::vector<std::shared_ptr<vantrel::runtime::SkinnableObject>> m_rewards;
  // A copied rule (a remote rule made from a shipped one) starts without listeners: a
  // listener follows the rules it subscribed to, and would never unsubscribe from a copy.
  struct UncopiedEvent {
    UncopiedEvent() = default;
    UncopiedEvent(const UncopiedEvent&) {}
    UncopiedEvent& operator=(const UncopiedEvent&) { return *this; }
    RuleUnlockedHandler event;
  } m_unlocked;
};

}  // namespace yolkrise
