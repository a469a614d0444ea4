#pragma once

#include <cstdint>

#include "core/runtime/event.hpp"
#include "engine/object/ref.hpp"
#include "gameplay/fever/fever_mode_tier_data.hpp"

namespace yolkrise {

class FeverModeManagerComponent;

/// The fever-mode facade: everything else reads and drives fever mode through it. Every
/// operation does nothing, or answers its empty value, while no manager is registered.
class FeverModeUtility {
 public:
  /// Arguments: active, and the tier (the empty tier when fever mode ends).
  using FeverModeActivityHandler = vantrel::runtime::Delegate<void(bool, FeverModeTierData)>;

  static void Register(FeverModeManagerComponent* manager);
  static FeverModeManagerComponent* Manager();

  /// Raised when fever mode starts (true, the tier) and ends (false, the empty tier).
  static vantrel::runtime::Event<bool, FeverModeTierData>& FeverModeActivity() { return s_feverModeActivity; }

  static std::int32_t CurrentFeverModeTriggerCount();
  static bool IsFeverModeActive();
  static void IncrementFeverModeTrigger();
  static void ActivateFeverModeDirectly();
  static void SetupFeverModeForMinigame(bool unlimited);
  static void StopFeverMode();
  static float FeverModeRemainingDuration();
  static float PerfectLandingPlayerSpeedIncrement();
  static FeverModeTierData CurrentFeverModeTier();
  static void ResetFeverModeTier();

  /// Called by the manager: on activation the game flow reacts first; then the activity
  /// event is raised.
  static void HandleFeverModeActivated(FeverModeTierData tier);
  static void HandleFeverModeDeactivated();

  /// Back to the state at launch: no manager, no subscribers.
  static void Reset();

 private:
  static inline engine::Ref<FeverModeManagerComponent> s_manager;
  static inline vantrel::runtime::Event<bool, FeverModeTierData> s_feverModeActivity;
};

}  // namespace yolkrise
