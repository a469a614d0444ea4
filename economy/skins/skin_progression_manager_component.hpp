/*
 * Declares the manager that owns the link between unlock rules and the save. Callers use the
 * ISkinProgression methods, while the private ones follow the rules' unlock events and share the
 * list of subscribed rules. InitialiseComponent has to finish before OnEnable renews
 * subscriptions. Progress itself is not held here: it lives in the rules and in the save record.
 */
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/facades/skin_progression_service.hpp"
#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "core/skins/skin_unlock_rule_bucket.hpp"

namespace yolkrise {

struct SkinProgressionData;

/// The one place where progress toward the skin unlock rules is applied, mirrored into the
/// save and turned into owned skins: it restores every rule's progress at start-up, takes
/// updates by rule ID or type, follows every rule's unlock (recording the skin, queueing its
/// popup, marking it new, the notices and analytics) and answers about previews. Reached
/// through `SkinProgressionService`.
class SkinProgressionManagerComponent : public vantrel::runtime::VantrelBehaviour,
                                        public vantrel::runtime::IGameComponent,
                                        public vantrel::runtime::IOrderedGameComponent,
                                        public ISkinProgression {
  ENGINE_COMPONENT("SkinProgressionManagerComponent")
 public:
  // Compared with rule IDs when progress is restored and with store item keys for the popup and
  // the log, so the starting skin's rule has to carry this string as both.
  static constexpr const char* kStartingSkinKey = "player.chicken";

  engine::Routine InitialiseComponent() override;
  vantrel::runtime::InitializationOrderEnum InitializationOrder() const override {
    return vantrel::runtime::InitializationOrderEnum::SkinProgressionManager;
  }

  // Gates AddProgress and the updates by type. Recording owned skins, restoring progress and
  // previews work regardless of it.
  bool CanUpdateProgress = true;

  std::string CurrentPlayerSkin() const override;
  void SetCurrentPlayerSkin(const std::string& skinKey) override;
  std::string CurrentHouseSkin() const override;
  void SetCurrentHouseSkin(const std::string& skinKey) override;
  std::int32_t UnlockedSkinsCount() const override;
  void EnableProgression(bool enabled) override { CanUpdateProgress = enabled; }
  std::vector<std::string> GetUnlockedPlayerSkins() const override;
  std::vector<std::string> GetUnlockedHouseSkins() const override;
  // Both adders return false for a skin already owned, and a false answer means nothing was added.
  bool AddUnlockedPlayerSkin(const std::string& ruleId) override;
  bool AddUnlockedHouseSkin(const std::string& ruleId) override;
  void AddProgress(const std::string& ruleId, std::int32_t amount, bool save) override;
  void AddProgressAll(SkinUnlockRuleType type, std::int32_t amount, bool save) override;
  void SetProgressAll(SkinUnlockRuleType type, std::int32_t value, bool save) override;
  void SetHigherProgressAll(SkinUnlockRuleType type, std::int32_t value, bool save) override;
  void UpdateNewRuleProgress(const std::shared_ptr<SkinUnlockRule>& rule, bool resetEventProgress) override;
  bool IsRuleIDInPreview(const std::string& ruleId) const override;
  bool IsSkinIDInPreview(const std::string& skinKey) const override;
  // Zero or less means expired, and 0 is also the answer when there is no preview.
  std::int64_t GetSkinPreviewTimeLeftForRuleID(const std::string& ruleId) const override;
  std::int64_t GetSkinPreviewTimeLeftForSkinID(const std::string& skinKey) const override;
  std::vector<std::string> GetListOfExpiredSkinKeys(bool onlyUnshown) const override;
  void ToggleShownForExpiredSkins() override;
  void CheckEquippedSkinExpiration() override;
  bool AreAllDailyChallengeSkinsUnlocked() const override;
  bool AreAllDailyChallengeSkinsReached() const;

  template <class V>
  friend void Fields(V& v, SkinProgressionManagerComponent& c) {
    v("_ExemptedRuleTypeForSkinUnlock", c.m_exemptedRuleTypes);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Defined in the .cpp, which is enough because its callers are there too.
  template <class Action>
  void UpdateOpenRulesOfType(SkinUnlockRuleType type, Action action, bool save);
  void Subscribe(const SkinUnlockRuleHandle& rule);
  void RestoreRuleProgress(SkinUnlockRule& rule, bool resetEventProgress);
  void OnRuleUnlocked(SkinUnlockRule& rule, bool purchased, bool returnUserReward);
  bool ShouldQueueUnlockPopup(SkinUnlockRuleType type, bool purchased, bool returnUserReward, const std::string& key) const;
  void LogSkinUnlock(const SkinUnlockRule& rule, bool purchased) const;

  // Filled through Fields. The set below is a copy made once at start-up, so later changes to this
  // list do not reach the popup check.
  std::vector<SkinUnlockRuleType> m_exemptedRuleTypes;
  std::unique_ptr<std::set<SkinUnlockRuleType>> m_exemptedSet;  // built at start-up step 4
  // Holds each rule once. OnDisable keeps the entries and OnDestroy clears them.
  SkinUnlockRuleList m_subscribed;  // every rule this manager follows
  // Set as the last act of InitialiseComponent; OnEnable does nothing before that.
  bool m_started = false;
};

}  // namespace yolkrise
