#pragma once

#include <vector>
#include <optional>
#include <cstdint>
#include <string>

namespace yolkrise {

/// What the screens show of a skin-unlock rule: whether it is unlocked, and the skins it
/// rewards in order (a rule from the remote configuration may reward none).
struct SkinRuleState {
  bool Unlocked = false;
  std::vector<std::string> RewardSkinKeys;
};

/// What the economy's skin progression does for the scenes and the game flow.
class ISkinProgression {
 public:
  virtual ~ISkinProgression() = default;
  /// Takes off an equipped preview skin whose time is up.
  virtual void CheckEquippedSkinExpiration() = 0;
  /// Switches the counting of skin-unlock progress on or off (off during a mini-game).
  virtual void EnableProgression(bool enabled) = 0;
  /// Whether the skin is worn only as a time-limited preview.
  virtual bool IsSkinIDInPreview(const std::string& skinKey) const = 0;
  /// Adds to the progress of every rule of the type.
  virtual void AddProgressAll(std::int32_t /*ruleType*/, std::int32_t /*amount*/, bool /*save*/) {}
  /// The rule with the ID; none when there is no such rule.
  virtual std::optional<SkinRuleState> FindRule(const std::string& /*ruleId*/) const { return std::nullopt; }
};

/// The skin progression facade of the economy; does nothing, and answers false, while no
/// progression is registered.
class SkinProgressionService {
 public:
  /// The economy registers its progression; null unregisters it.
  static void Register(ISkinProgression* progression) { s_progression = progression; }

  static void CheckEquippedSkinExpiration() {
    if (s_progression) s_progression->CheckEquippedSkinExpiration();
  }
  static void EnableProgression(bool enabled) {
    if (s_progression) s_progression->EnableProgression(enabled);
  }
  /// The rule type of the daily-challenge plays.
  static constexpr std::int32_t PlayDailyChallengeRule = 5;

  static void AddProgressAll(std::int32_t ruleType, std::int32_t amount, bool save) {
    if (s_progression) s_progression->AddProgressAll(ruleType, amount, save);
  }
  static std::optional<SkinRuleState> FindRule(const std::string& ruleId) {
    return s_progression ? s_progression->FindRule(ruleId) : std::nullopt;
  }
  static bool IsSkinIDInPreview(const std::string& skinKey) {
    return s_progression != nullptr && s_progression->IsSkinIDInPreview(skinKey);
  }

 private:
  static inline ISkinProgression* s_progression = nullptr;
};

}  // namespace yolkrise
