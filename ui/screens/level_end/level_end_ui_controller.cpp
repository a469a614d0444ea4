/*
 * Fills and drives the screen shown after a won level. Each enable decides which buttons show,
 * then either hides the progression display or prepares it and starts the routine that pops it in.
 * Presses go to LevelEndFlow or PlayerDeathFlow, with the current game type stored first where the
 * player moves on or restarts. Disabling or destroying the screen stops its routines and the
 * pop-in.
 */
#include "ui/screens/level_end/level_end_ui_controller.hpp"

#include "core/facades/coin_utility.hpp"
#include "core/facades/watch_ad_coin_reward.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/flow/level_end_flow.hpp"
#include "gameplay/flow/player_death_flow.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "ui/screens/level_end/level_end_progression.hpp"
#include "ui/screens/screen_elements.hpp"
#include "ui/screens/screen_tuning.hpp"

namespace yolkrise {

void LevelEndUIController::Awake() {
  OnClick(m_adRewardButton, [this] { HandleVideoAdRewardButtonPressed(); });
  OnClick(m_nextLevelButton, [this] { HandleNextLevelButtonPressed(); });
  // Next and continue share one handler, and SetupNavigationButtons shows one or the other
  // depending on whether the game was a challenge.
  OnClick(m_continueButton, [this] { HandleNextLevelButtonPressed(); });
  OnClick(m_restartButton, [this] { HandleRestartGameButtonTapped(); });
}

void LevelEndUIController::Start() {
  // A negative wallet count is shown as 0.
  LocaliseText(m_coinsText, m_coinsTextFormat, {std::int64_t{std::max(CoinUtility::CurrentCoinCount(), 0)}});
  LocaliseText(m_watchAdText, m_watchAdTextFormat, {std::int64_t{WatchAdCoinReward::Coins}});
}

void LevelEndUIController::OnEnable() {
  SetShown(m_adRewardButton, CanShowAdRewardButton());
  SetupLevelProgression();
  SetupNavigationButtons();
}

bool LevelEndUIController::CanShowAdRewardButton() const {
  if (IsChallengeGame(GameFlowManager::CurrentGameType())) return false;
  return LevelEndProgression::IsRewardedVideoOffered();
}

void LevelEndUIController::SetupLevelProgression() {
  LevelProgressionUIController* display = m_levelProgressionUI.Get();
  // With no levels left, or after a challenge, there is no step to show, so the display is hidden
  // and the buttons are usable at once.
  if (!display || LevelProgressionService::AllLevelsFinished() || IsChallengeGame(GameFlowManager::CurrentGameType())) {
    LevelEndProgression::Hide(display);
    SetButtonsInteractable(true);
    return;
  }
  LevelEndProgression::Prepare(*display);
  // Buttons take presses from the start, so a player need not wait for the pop-in and the
  // segment's step.
  SetButtonsInteractable(true);
  m_progressionAnimation = StartRoutine(AnimateLevelProgression());
}

engine::Routine LevelEndUIController::AnimateLevelProgression() {
  co_await LevelEndProgression::PopIn(m_levelProgressionUI);
  co_await engine::WaitForSeconds{kSegmentStepWait};
  SetButtonsInteractable(true);
  m_progressionAnimation = {};
}

void LevelEndUIController::SetupNavigationButtons() {
  const bool challenge = IsChallengeGame(GameFlowManager::CurrentGameType());
  SetShown(m_nextLevelButton, !challenge);
  SetShown(m_continueButton, challenge);
}

void LevelEndUIController::SetButtonsInteractable(bool interactable) {
  SetInteractable(m_adRewardButton, interactable);
  SetInteractable(m_nextLevelButton, interactable);
}

bool LevelEndUIController::AreButtonsInteractable() const { return IsInteractable(m_adRewardButton) && IsInteractable(m_nextLevelButton); }

void LevelEndUIController::StopAnimations() {
  // This also ends a pending DelayedCoinText, which then never writes its text. The pop-in's
  // bounce is a tween and not a routine, so it needs its own stop below.
  StopAllRoutines();
  LevelEndProgression::Stop(m_levelProgressionUI.Get());
  m_progressionAnimation = {};
}

void LevelEndUIController::UpdateCoinText() {
  // A reward's coins are counted up by the title after the reload.
  if (GameFlowManager::PendingCoinRewardAnimation()) return;
  LocaliseText(m_coinsText, m_coinsTextFormat, {std::int64_t{std::max(CoinUtility::CurrentCoinCount(), 0)}});
}

void LevelEndUIController::UpdateCoinTextWithDelay(float seconds) { StartRoutine(DelayedCoinText(seconds)); }

engine::Routine LevelEndUIController::DelayedCoinText(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  // The pending-reward test inside runs after the wait, so a reward that becomes pending meanwhile
  // still holds the text back.
  UpdateCoinText();
}

void LevelEndUIController::HandleVideoAdRewardButtonPressed() { LevelEndFlow::HandleRewardedNextLevelButtonPressed(); }

void LevelEndUIController::HandleNextLevelButtonPressed() {
  // Stored before the handover, because the flow moves the game on and the current type cannot be
  // relied on afterwards.
  GameFlowManager::SetPreviousGameType(GameFlowManager::CurrentGameType());
  LevelEndFlow::HandleNextLevelButtonPressed();
}

void LevelEndUIController::HandleRestartGameButtonTapped() {
  GameFlowManager::SetPreviousGameType(GameFlowManager::CurrentGameType());
  PlayerDeathFlow::HandleRestartButtonPressed();
}

engine::GameObject* LevelEndUIController::MainControl() const {
  // After a challenge the next button is hidden, so the search falls through to continue.
  if (engine::GameObject* next = ShownControl(m_nextLevelButton.Get())) return next;
  return ShownControl(m_continueButton.Get());
}

}  // namespace yolkrise
