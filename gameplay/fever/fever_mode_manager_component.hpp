#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "gameplay/fever/fever_mode_tier.hpp"
#include "gameplay/fever/fever_mode_tier_data.hpp"

namespace yolkrise {

struct GameConfig;

/// Holds the fever meter, the fever timer and the tiers. Perfect landings fill the meter;
/// a full meter starts fever mode for the configured time, and each activation climbs one
/// tier up to the third until the tier is reset. Everything else reaches it through
/// `FeverModeUtility`.
class FeverModeManagerComponent : public vantrel::runtime::VantrelBehaviour, public vantrel::runtime::IGameComponent {
  ENGINE_COMPONENT("FeverModeManagerComponent")
 public:
  /// Used when the configuration asks for something unplayable: fever on every landing
  /// (a trigger count of 0 or less), or fewer tiers than the three that activations climb.
  static constexpr std::int32_t kDefaultTriggerCount = 5;
  static constexpr float kDefaultDuration = 5.0f;
  static constexpr std::string_view kDefaultTierMultipliers = "2/3/4";
  static constexpr int kTierCount = 3;

  /// Reads the settings and tiers from the local configuration and registers with the facade.
  engine::Routine InitialiseComponent() override;

  bool IsInFeverMode() const { return m_isInFeverMode; }
  bool IsFeverModeUnlimited() const { return m_isFeverModeUnlimited; }
  void SetFeverModeUnlimited(bool unlimited) { m_isFeverModeUnlimited = unlimited; }
  std::int32_t CurrentFeverModeTriggerCount() const { return m_currentFeverModeTriggerCount; }
  float PerfectLandingPlayerSpeedIncrement() const { return m_perfectLandingPlayerSpeedIncrement; }
  const std::vector<FeverModeTierData>& Tiers() const { return m_tiers; }
  /// Trigger count and duration; both 0 before start-up.
  FeverModeTier Settings() const { return m_settings.value_or(FeverModeTier(0, 0.0f)); }

  /// One more step on the meter; a full meter starts fever mode.
  void IncrementFeverModeTrigger();
  /// Starts fever mode whatever the meter, one tier higher (up to the third).
  void ActivateFeverMode();
  /// Clears timer and meter; ends fever mode when it runs.
  void DeactivateFeverMode();
  float FeverModeRemainingDuration() const;
  /// The tier in use; (0, 0) before the first activation since the last reset.
  FeverModeTierData CurrentFeverModeTier() const;
  void ResetFeverModeTier() { m_currentTierIndex = -1; }

 protected:
  void Update() override;

 private:
  void ApplySettings(const GameConfig* config);
  /// Appends one tier per "/"-separated multiplier; stops at the first that is no integer.
  void ParseTierMultipliers(std::string_view text);

  bool m_isInFeverMode = false;
  bool m_isFeverModeUnlimited = false;
  std::int32_t m_currentFeverModeTriggerCount = 0;
  float m_perfectLandingPlayerSpeedIncrement = 0.0f;
  int m_currentTierIndex = -1;
  std::vector<FeverModeTierData> m_tiers;
  float m_elapsedTime = 0.0f;
  std::optional<FeverModeTier> m_settings;
};

}  // namespace yolkrise
