/*
 * Runs the fever cycle: increments fill a meter, a full meter activates fever, and the frame
 * update ends it once the duration has passed. Activation and deactivation change the state here
 * first and then report through FeverModeUtility, which is also the way calls come in. The tier
 * index outlives a deactivation and goes back only through ResetFeverModeTier.
 */
#include "gameplay/fever/fever_mode_manager_component.hpp"

#include <algorithm>
#include <charconv>
#include <string>

#include "core/config/shared_app_config.hpp"
#include "core/device/haptics_utility.hpp"
#include "core/logging/log_utility.hpp"
#include "engine/loop/world.hpp"
#include "engine/text/split.hpp"
#include "gameplay/fever/fever_mode_utility.hpp"

namespace yolkrise {

namespace {

// Succeeds only when the whole text is a number. On failure the value may still have been written:
// "3x" leaves 3 in it.
bool ParseInt32(std::string_view text, std::int32_t& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && ptr == end;
}

}  // namespace

engine::Routine FeverModeManagerComponent::InitialiseComponent() {
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  // Settings are applied before registering, so calls through the facade never meet the zero
  // trigger count of an unconfigured manager.
  ApplySettings(config ? &config->GameConfig : nullptr);
  FeverModeUtility::Register(this);
  co_return;
}

void FeverModeManagerComponent::ApplySettings(const GameConfig* config) {
  if (!config) vantrel::runtime::LogUtility::Error("Fever mode: no configuration; the default fever settings apply.");
  std::int32_t triggerCount = config ? config->ShootyModeTriggerCount : kDefaultTriggerCount;
  const float duration = config ? config->ShootyModeDuration : kDefaultDuration;
  if (triggerCount <= 0) {
    vantrel::runtime::LogUtility::Error("Fever mode: trigger count {0} would start fever on every landing; using {1}.",
                                        triggerCount, kDefaultTriggerCount);
    triggerCount = kDefaultTriggerCount;
  }
  m_settings.emplace(triggerCount, duration);

  // Parsing appends, so old tiers must go first or a second call would stack onto them.
  m_tiers.clear();
  ParseTierMultipliers(config ? std::string_view(config->TieredShootyModeMultiplier) : kDefaultTierMultipliers);
  // A partly read list is replaced as a whole: "2/x/4" yields one tier, which is dropped for the
  // three defaults. Tiers beyond the third are kept, but activations never climb to them.
  if (static_cast<int>(m_tiers.size()) < kTierCount) {
    vantrel::runtime::LogUtility::Error("Fever mode: {0} tier multipliers configured, {1} needed; using \"{2}\".",
                                        m_tiers.size(), kTierCount, kDefaultTierMultipliers);
    m_tiers.clear();
    ParseTierMultipliers(kDefaultTierMultipliers);
  }
  const float minSpeed = config ? config->TieredShootyModeMinSpeed : GameConfig{}.TieredShootyModeMinSpeed;
  const float maxSpeed = config ? config->TieredShootyModeMaxSpeed : GameConfig{}.TieredShootyModeMaxSpeed;
  // Nine increments span the range from minimum to maximum speed; 10 to 19, for example, gives 1
  // each.
  m_perfectLandingPlayerSpeedIncrement = (maxSpeed - minSpeed) / 9.0f;
}

void FeverModeManagerComponent::ParseTierMultipliers(std::string_view text) {
  for (const std::string_view part : engine::Split(text, '/')) {
    std::int32_t multiplier = 0;
    if (!ParseInt32(part, multiplier)) {
      vantrel::runtime::LogUtility::Error("-=-=-=-=-=-=->> ERROR PARSING FEVER MODE TIER SCORE MULTIPLIERS");
      return;
    }
    m_tiers.push_back({static_cast<std::int32_t>(m_tiers.size()) + 1, multiplier});
  }
}

// Activation leaves the meter full, so during fever every further increment activates again. With
// a trigger count of 5, the fifth increment starts tier 1, the sixth and seventh raise it to 2 and
// 3, and the eighth only restarts the timer.
void FeverModeManagerComponent::IncrementFeverModeTrigger() {
  ++m_currentFeverModeTriggerCount;
  if (m_currentFeverModeTriggerCount >= Settings().FeverModeTriggerCount) {
    ActivateFeverMode();
    HapticsUtility::VibrateOnFeverActivate();
  } else {
    HapticsUtility::VibrateOnFeverIncrement();
  }
}

void FeverModeManagerComponent::ActivateFeverMode() {
  if (m_currentTierIndex < kTierCount - 1) ++m_currentTierIndex;
  m_isInFeverMode = true;
  m_elapsedTime = 0.0f;
  FeverModeUtility::HandleFeverModeActivated(CurrentFeverModeTier());
}

// Meter and timer are cleared even outside fever, but listeners hear of an end only when fever was
// running. The flag drops before the report, so a listener that stops fever again returns early.
void FeverModeManagerComponent::DeactivateFeverMode() {
  m_elapsedTime = 0.0f;
  m_currentFeverModeTriggerCount = 0;
  if (!m_isInFeverMode) return;
  m_isInFeverMode = false;
  FeverModeUtility::HandleFeverModeDeactivated();
}

// Outside fever the elapsed time is 0, so this gives the full duration rather than 0.
float FeverModeManagerComponent::FeverModeRemainingDuration() const {
  return Settings().FeverModeDuration - m_elapsedTime;
}

FeverModeTierData FeverModeManagerComponent::CurrentFeverModeTier() const {
  if (m_currentTierIndex < 0 || m_tiers.empty()) return {};
  return m_tiers[std::min<std::size_t>(static_cast<std::size_t>(m_currentTierIndex), m_tiers.size() - 1)];
}

void FeverModeManagerComponent::Update() {
  // Unlimited fever freezes the timer instead of clearing it; once the flag is lifted, counting
  // resumes from the time already elapsed.
  if (!m_isInFeverMode || m_isFeverModeUnlimited) return;
  m_elapsedTime += static_cast<float>(GetGameObject().GetWorld().GetTime().DeltaTime());
  if (m_elapsedTime >= Settings().FeverModeDuration) DeactivateFeverMode();
}

}  // namespace yolkrise
