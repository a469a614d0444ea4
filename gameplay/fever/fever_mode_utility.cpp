/*
 * Gives the game static access to the fever manager and carries its state changes back out. Calls
 * go in through the registered manager; without one, queries answer false, zero or an empty tier
 * and commands do nothing. When fever starts or ends, the manager calls the two Handle methods,
 * which raise the run report first and the activity event second.
 */
#include "gameplay/fever/fever_mode_utility.hpp"

#include "engine/statics/static_reset.hpp"
#include "gameplay/fever/fever_mode_manager_component.hpp"
#include "gameplay/game_state/run_reports.hpp"

namespace yolkrise {

void FeverModeUtility::Register(FeverModeManagerComponent* manager) { s_manager = manager; }
FeverModeManagerComponent* FeverModeUtility::Manager() { return s_manager.Get(); }

std::int32_t FeverModeUtility::CurrentFeverModeTriggerCount() {
  const FeverModeManagerComponent* manager = Manager();
  return manager ? manager->CurrentFeverModeTriggerCount() : 0;
}

bool FeverModeUtility::IsFeverModeActive() {
  const FeverModeManagerComponent* manager = Manager();
  return manager && manager->IsInFeverMode();
}

void FeverModeUtility::IncrementFeverModeTrigger() {
  if (FeverModeManagerComponent* manager = Manager()) manager->IncrementFeverModeTrigger();
}

void FeverModeUtility::ActivateFeverModeDirectly() {
  if (FeverModeManagerComponent* manager = Manager()) manager->ActivateFeverMode();
}

// Only sets the flag that stops the countdown; fever itself still has to be activated, and then
// lasts until it is stopped or the flag is lifted.
void FeverModeUtility::SetupFeverModeForMinigame(bool unlimited) {
  if (FeverModeManagerComponent* manager = Manager()) manager->SetFeverModeUnlimited(unlimited);
}

void FeverModeUtility::StopFeverMode() {
  if (FeverModeManagerComponent* manager = Manager()) manager->DeactivateFeverMode();
}

float FeverModeUtility::FeverModeRemainingDuration() {
  const FeverModeManagerComponent* manager = Manager();
  return manager ? manager->FeverModeRemainingDuration() : 0.0f;
}

float FeverModeUtility::PerfectLandingPlayerSpeedIncrement() {
  const FeverModeManagerComponent* manager = Manager();
  return manager ? manager->PerfectLandingPlayerSpeedIncrement() : 0.0f;
}

FeverModeTierData FeverModeUtility::CurrentFeverModeTier() {
  const FeverModeManagerComponent* manager = Manager();
  return manager ? manager->CurrentFeverModeTier() : FeverModeTierData{};
}

// Doesn't end a running fever: the current tier reads (0, 0) until the next activation, which
// begins at tier 1.
void FeverModeUtility::ResetFeverModeTier() {
  if (FeverModeManagerComponent* manager = Manager()) manager->ResetFeverModeTier();
}

// Raised for every activation, including those during fever, so listeners can get several true
// reports, with rising or equal tiers, before one false.
void FeverModeUtility::HandleFeverModeActivated(FeverModeTierData tier) {
  RunReports::FeverModeActivated.Raise();
  s_feverModeActivity.Raise(true, tier);
}

void FeverModeUtility::HandleFeverModeDeactivated() {
  RunReports::FeverModeDeactivated.Raise();
  // Listeners get the empty tier here, although CurrentFeverModeTier still returns the last one
  // reached until the tier is reset.
  s_feverModeActivity.Raise(false, FeverModeTierData{});
}

// Drops the manager and the activity event together; a manager has to register again before calls
// reach it.
void FeverModeUtility::Reset() {
  s_manager.Reset();
  s_feverModeActivity = {};
}

namespace {

// Each test starts out of fever mode.
const engine::StaticReset kReset{&FeverModeUtility::Reset};

}  // namespace

}  // namespace yolkrise
