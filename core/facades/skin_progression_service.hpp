#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/facades/skin_rule_handle.hpp"
#include "core/runtime/static_slot.hpp"

namespace yolkrise {

/// What the screens show of a skin-unlock rule: whether it is unlocked, and the skins it
/// rewards in order (a rule from the remote configuration may reward none).
struct SkinRuleState {
  bool Unlocked = false;
  std::vector<std::string> RewardSkinKeys;
};

class SkinUnlockRule;

/// What the economy's skin progression does for the rest of the game: progress toward the
/// unlock rules, owned skins and the previews lent for a limited time. Rules are named by
/// rule ID, worn skins by skin key.
class ISkinProgression {
 public:
  virtual ~ISkinProgression() = default;
  virtual std::string CurrentPlayerSkin() const = 0;
  virtual void SetCurrentPlayerSkin(const std::string& skinKey) = 0;
  virtual std::string CurrentHouseSkin() const = 0;
  virtual void SetCurrentHouseSkin(const std::string& skinKey) = 0;
  virtual std::int32_t UnlockedSkinsCount() const = 0;
  virtual void EnableProgression(bool enabled) = 0;
  virtual std::vector<std::string> GetUnlockedPlayerSkins() const = 0;
  virtual std::vector<std::string> GetUnlockedHouseSkins() const = 0;
  /// True when the skin was newly recorded as owned.
  virtual bool AddUnlockedPlayerSkin(const std::string& ruleId) = 0;
  virtual bool AddUnlockedHouseSkin(const std::string& ruleId) = 0;
  virtual void AddProgress(const std::string& ruleId, std::int32_t amount, bool save) = 0;
  /// Every enabled, still locked rule of the type.
  virtual void AddProgressAll(SkinUnlockRuleType type, std::int32_t amount, bool save) = 0;
  virtual void SetProgressAll(SkinUnlockRuleType type, std::int32_t value, bool save) = 0;
  virtual void SetHigherProgressAll(SkinUnlockRuleType type, std::int32_t value, bool save) = 0;
  /// Follows a rule added at run time and restores its saved progress.
  virtual void UpdateNewRuleProgress(const std::shared_ptr<SkinUnlockRule>& rule, bool resetEventProgress) = 0;
  virtual bool IsRuleIDInPreview(const std::string& ruleId) const = 0;
  virtual bool IsSkinIDInPreview(const std::string& skinKey) const = 0;
  /// Seconds until the loan ends; negative once it has; 0 without a preview.
  virtual std::int64_t GetSkinPreviewTimeLeftForRuleID(const std::string& ruleId) const = 0;
  virtual std::int64_t GetSkinPreviewTimeLeftForSkinID(const std::string& skinKey) const = 0;
  /// The rule IDs of the previews whose time is up.
  virtual std::vector<std::string> GetListOfExpiredSkinKeys(bool onlyUnshown) const = 0;
  virtual void ToggleShownForExpiredSkins() = 0;
  /// Takes off an equipped preview skin whose time is up.
  virtual void CheckEquippedSkinExpiration() = 0;
  virtual bool AreAllDailyChallengeSkinsUnlocked() const = 0;
};

/// The skin progression facade of the economy; commands do nothing, and queries answer
/// none, 0 or false, while no progression is registered.
class SkinProgressionService {
 public:
  /// The economy registers its progression; null unregisters it.
  static void Register(ISkinProgression* progression) { s_progression = progression; }
  static bool IsRegistered(const ISkinProgression* progression) { return s_progression == progression; }

  static std::optional<std::string> CurrentPlayerSkin() {
    return s_progression ? std::optional(s_progression->CurrentPlayerSkin()) : std::nullopt;
  }
  static void SetCurrentPlayerSkin(const std::string& skinKey) {
    if (s_progression) s_progression->SetCurrentPlayerSkin(skinKey);
  }
  static std::optional<std::string> CurrentHouseSkin() {
    return s_progression ? std::optional(s_progression->CurrentHouseSkin()) : std::nullopt;
  }
  static void SetCurrentHouseSkin(const std::string& skinKey) {
    if (s_progression) s_progression->SetCurrentHouseSkin(skinKey);
  }
  static std::int32_t UnlockedSkinsCount() { return s_progression ? s_progression->UnlockedSkinsCount() : 0; }
  static void EnableProgression(bool enabled) {
    if (s_progression) s_progression->EnableProgression(enabled);
  }
  static std::optional<std::vector<std::string>> GetUnlockedPlayerSkins() {
    return s_progression ? std::optional(s_progression->GetUnlockedPlayerSkins()) : std::nullopt;
  }
  static std::optional<std::vector<std::string>> GetUnlockedHouseSkins() {
    return s_progression ? std::optional(s_progression->GetUnlockedHouseSkins()) : std::nullopt;
  }
  static void AddUnlockedPlayerSkin(const std::string& ruleId) {
    if (s_progression) s_progression->AddUnlockedPlayerSkin(ruleId);
  }
  static void AddUnlockedHouseSkin(const std::string& ruleId) {
    if (s_progression) s_progression->AddUnlockedHouseSkin(ruleId);
  }
  static void AddProgress(const std::string& ruleId, std::int32_t amount, bool save) {
    if (s_progression) s_progression->AddProgress(ruleId, amount, save);
  }
  static void AddProgressAll(SkinUnlockRuleType type, std::int32_t amount, bool save) {
    if (s_progression) s_progression->AddProgressAll(type, amount, save);
  }
  static void SetProgressAll(SkinUnlockRuleType type, std::int32_t value, bool save) {
    if (s_progression) s_progression->SetProgressAll(type, value, save);
  }
  static void SetHigherProgressAll(SkinUnlockRuleType type, std::int32_t value, bool save) {
    if (s_progression) s_progression->SetHigherProgressAll(type, value, save);
  }
  /// The same rule; none for no rule or no progression.
  static std::shared_ptr<SkinUnlockRule> UpdateNewRuleProgress(std::shared_ptr<SkinUnlockRule> rule,
                                                               bool resetEventProgress) {
    if (!rule || !s_progression) return nullptr;
    s_progression->UpdateNewRuleProgress(rule, resetEventProgress);
    return rule;
  }
  static bool IsRuleIDInPreview(const std::string& ruleId) {
    return s_progression != nullptr && s_progression->IsRuleIDInPreview(ruleId);
  }
  static bool IsSkinIDInPreview(const std::string& skinKey) {
    return s_progression != nullptr && s_progression->IsSkinIDInPreview(skinKey);
  }
  static std::int64_t GetSkinPreviewTimeLeftForRuleID(const std::string& ruleId) {
    return s_progression ? s_progression->GetSkinPreviewTimeLeftForRuleID(ruleId) : 0;
  }
  static std::int64_t GetSkinPreviewTimeLeftForSkinID(const std::string& skinKey) {
    return s_progression ? s_progression->GetSkinPreviewTimeLeftForSkinID(skinKey) : 0;
  }
  static std::optional<std::vector<std::string>> GetListOfExpiredSkinKeys(bool onlyUnshown) {
    return s_progression ? std::optional(s_progression->GetListOfExpiredSkinKeys(onlyUnshown)) : std::nullopt;
  }
  static void ToggleShownForExpiredSkins() {
    if (s_progression) s_progression->ToggleShownForExpiredSkins();
  }
  static void CheckEquippedSkinExpiration() {
    if (s_progression) s_progression->CheckEquippedSkinExpiration();
  }
  static bool AreAllDailyChallengeSkinsUnlocked() {
    return s_progression != nullptr && s_progression->AreAllDailyChallengeSkinsUnlocked();
  }

 private:
  static inline vantrel::runtime::StaticSlot<ISkinProgression*> s_progression;
};

}  // namespace yolkrise
