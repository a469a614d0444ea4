#pragma once

#include <memory>
#include <string>

#include "core/runtime/static_slot.hpp"
#include "core/skins/skin_unlock_rule_bucket.hpp"

namespace yolkrise {

/// What the economy's rule database answers.
class ISkinUnlockRuleDatabase {
 public:
  virtual ~ISkinUnlockRuleDatabase() = default;
  virtual const SkinUnlockRuleList& Rules() const = 0;
  virtual SkinUnlockRuleHandle FindRuleWithID(const std::string& ruleId) const = 0;
  virtual SkinUnlockRuleHandle FindRuleWithReward(const std::string& skinKey) const = 0;
  virtual const SkinUnlockRuleList* FindAll(SkinUnlockRuleType type) const = 0;
  virtual SkinUnlockRuleList GetReturnRewardSkinPool() const = 0;
  virtual void AddRule(SkinUnlockRuleHandle rule) = 0;
  virtual SkinUnlockRuleHandle UpdateNewRuleWithConfig(SkinUnlockRuleHandle rule) = 0;
  virtual void Sort() = 0;
  virtual void GenerateSubBuckets() = 0;
};

/// The rule database facade: queries answer none and commands do nothing while no database
/// is registered. A rule ID no rule has answers none too: IDs come from saves, settings,
/// the backend and remote content, and each caller logs the miss.
class SkinUnlockRuleService {
 public:
  static void Register(ISkinUnlockRuleDatabase* database) { s_database = database; }
  static bool IsRegistered(const ISkinUnlockRuleDatabase* database) { return s_database == database; }

  static const SkinUnlockRuleList* Rules() { return s_database ? &s_database->Rules() : nullptr; }
  static SkinUnlockRuleHandle FindRuleWithID(const std::string& ruleId) {
    return s_database ? s_database->FindRuleWithID(ruleId) : nullptr;
  }
  static SkinUnlockRuleHandle FindRuleWithReward(const std::string& skinKey) {
    return s_database ? s_database->FindRuleWithReward(skinKey) : nullptr;
  }
  static const SkinUnlockRuleList* FindAll(SkinUnlockRuleType type) {
    return s_database ? s_database->FindAll(type) : nullptr;
  }
  static SkinUnlockRuleList GetReturnRewardSkinPool() {
    return s_database ? s_database->GetReturnRewardSkinPool() : SkinUnlockRuleList{};
  }
  static void AddRule(SkinUnlockRuleHandle rule) {
    if (s_database) s_database->AddRule(std::move(rule));
  }
  static SkinUnlockRuleHandle UpdateNewRuleWithConfig(SkinUnlockRuleHandle rule) {
    return s_database ? s_database->UpdateNewRuleWithConfig(std::move(rule)) : nullptr;
  }
  static void Sort() {
    if (s_database) s_database->Sort();
  }
  static void GenerateSubBuckets() {
    if (s_database) s_database->GenerateSubBuckets();
  }

 private:
  static inline vantrel::runtime::StaticSlot<ISkinUnlockRuleDatabase*> s_database;
};

}  // namespace yolkrise
