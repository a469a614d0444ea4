/*
 * Shows the result of a mini-game, pays out through the level-end flow and plays the progression,
 * with a change of world where one is due. Each enable copies the kill and encounter counts into
 * members and clears the shared counters, so the texts and the reward work from the members from
 * then on. If the next step enters a new world, the buttons stay locked until the terrain and
 * parallax have moved. The coin animation runs a number count and a text punch as two routines
 * started together.
 */
#include "ui/screens/level_end/level_end_ui_mini_game_controller.hpp"

#include <algorithm>
#include <limits>

#include "core/facades/coin_utility.hpp"
#include "core/utility/tween_animation_utility.hpp"
#include "engine/tween/tweens.hpp"
#include "gameplay/facades/analytics_game_data_service.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/flow/level_end_flow.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "gameplay/themes/level_theme_service.hpp"
#include "ui/screens/level_end/level_end_progression.hpp"
#include "ui/screens/screen_elements.hpp"
#include "ui/screens/screen_tuning.hpp"

namespace yolkrise {

namespace {

constexpr const char* kCoinKey = "ui.coin_amount_right";
constexpr engine::Vec3 kPunch{0.25f, 0.25f, 1.0f};
constexpr int kPunchVibrato = 10;


}  // namespace

void LevelEndUIMiniGameController::Awake() {
  OnClick(m_rewardButton, [this] { HandleNextLevelButtonPressed(); });
  OnClick(m_doubleRewardButton, [this] { HandleVideoAdRewardButtonPressed(); });
}

void LevelEndUIMiniGameController::Start() {
  UpdateCoinText();
  UpdateResultTexts();
  UpdateRewardTexts();
}

void LevelEndUIMiniGameController::OnEnable() {
  SetShown(m_doubleRewardButton, LevelEndProgression::IsRewardedVideoOffered());
  CollectResults();
  SetupLevelProgression();
}

std::int32_t LevelEndUIMiniGameController::Reward() const { return MiniGameKillCoins(m_enemiesShot, m_coinsPerKill); }

std::int32_t LevelEndUIMiniGameController::DoubleReward() const {
  // Doubled in 64 bits and then capped: a reward of 1,500,000,000 would give 3,000,000,000, which
  // is shown as 2,147,483,647 instead of wrapping to a negative number.
  return static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{Reward()} * 2, std::numeric_limits<std::int32_t>::max()));
}

void LevelEndUIMiniGameController::CollectResults() {
  m_enemiesShot = GameFlowManager::MiniGameDefeatedEnemyCount();
  m_enemiesMet = GameFlowManager::EncounteredEnemyCount();
  m_coinsPerKill = ScreenTuning().MiniGameEnemyKillCoinReward;
  // Held by reference, so the two writes below land in the run's own statistics and not in a copy.
  LevelRunStats& stats = GameFlowManager::AnalyticsGameData();
  stats.MiniGameEnemiesDestroyed = m_enemiesShot;
  stats.MiniGameEnemiesSpawned = m_enemiesMet;
  // The counters may be cleared only after the copies above are taken, since Reward() and the
  // result text are computed from those copies.
  GameFlowManager::ResetMiniGameEnemyCounter();
  GameFlowManager::ResetEncounteredEnemyCounter();
  UpdateResultTexts();
  UpdateRewardTexts();
}

void LevelEndUIMiniGameController::UpdateResultTexts() {
  LocaliseText(m_goodJobText, "minigame.goodjob");
  LocaliseText(m_shootyBirdText, "minigame.shootybird");
  // Argument order matters to the text: enemies shot first, then enemies met, so 7 of 9 passes 7
  // and 9.
  LocaliseText(m_scoreText, "minigame.shotcount", {std::int64_t{m_enemiesShot}, std::int64_t{m_enemiesMet}});
}

void LevelEndUIMiniGameController::UpdateRewardTexts() {
  LocaliseText(m_doubleRewardText, "minigame.double_reward", {std::int64_t{DoubleReward()}});
  LocaliseText(m_rewardText, "minigame.collect", {std::int64_t{Reward()}});
}

void LevelEndUIMiniGameController::SetupLevelProgression() {
  LevelProgressionUIController* display = m_levelProgressionUI.Get();
  if (!display || LevelProgressionService::AllLevelsFinished()) {
    LevelEndProgression::Hide(display);
    SetButtonsInteractable(true);
    return;
  }
  LevelEndProgression::Prepare(*display);
  // Asked once and handed to the routine, so the lock here and the longer wait before its release
  // follow the same answer.
  const bool worldTransition = display->IsNextWorldTransition();
  SetButtonsInteractable(!worldTransition);
  StartRoutine(AnimateLevelProgression(worldTransition));
  if (worldTransition) {
    // The next world's scenery is set up while the display pops in, ready for the routine to
    // animate it afterwards.
    LevelThemeService::SetupTranstionTerrain();
    LevelThemeService::SetupParallaxForNextWorld();
  }
}

engine::Routine LevelEndUIMiniGameController::AnimateLevelProgression(bool worldTransition) {
  co_await LevelEndProgression::PopIn(m_levelProgressionUI);
  if (worldTransition) {
    co_await engine::WaitForSeconds{kSegmentStepWait};
    LevelThemeService::AnimateNextWorldParallax();
    LevelThemeService::AnimateTransitionTerrain();
    // Holds the buttons locked while the world changes, so that a press cannot leave the screen
    // halfway through.
    co_await engine::WaitForSeconds{kWorldChangeSeconds};
  }
  // Not reached if the screen is disabled first. The next enable sets the buttons again in
  // SetupLevelProgression.
  SetButtonsInteractable(true);
}

void LevelEndUIMiniGameController::SetButtonsInteractable(bool interactable) {
  SetInteractable(m_rewardButton, interactable);
  SetInteractable(m_doubleRewardButton, interactable);
}

bool LevelEndUIMiniGameController::AreButtonsInteractable() const {
  return IsInteractable(m_rewardButton) && IsInteractable(m_doubleRewardButton);
}

void LevelEndUIMiniGameController::StopAnimations() {
  StopAllRoutines();
  LevelEndProgression::Stop(m_levelProgressionUI.Get());
  // The punch loops without end, so stopping its routine is not enough: the tween would go on
  // running.
  m_punch.Kill();
  m_punch.Reset();
}

void LevelEndUIMiniGameController::UpdateCoinText() {
  LocaliseText(m_coinsText, kCoinKey, {std::int64_t{std::max(CoinUtility::CurrentCoinCount(), 0)}});
}

// Writes the number alone, once for each value of the count. The movement comes from
// PunchCoinText.
void LevelEndUIMiniGameController::SetCoinsTextWithPunch(std::int32_t coins) {
  LocaliseText(m_coinsText, kCoinKey, {std::int64_t{std::max(coins, 0)}});
}

void LevelEndUIMiniGameController::UpdateCoinTextWithDelay(float seconds) { StartRoutine(DelayedCoinText(seconds)); }

engine::Routine LevelEndUIMiniGameController::DelayedCoinText(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  UpdateCoinText();
}

void LevelEndUIMiniGameController::AnimateCoinsTextUpdate(std::int32_t currentCoinCount, std::int32_t addedCoinCount, float seconds) {
  // Both routines wait the same kCoinCountDelay, so the count and the punch begin together.
  StartRoutine(AnimateCoinDisplay(currentCoinCount, addedCoinCount, seconds));
  StartRoutine(PunchCoinText(seconds));
}

engine::Routine LevelEndUIMiniGameController::AnimateCoinDisplay(std::int32_t currentCoinCount, std::int32_t addedCoinCount, float seconds) {
  co_await engine::WaitForSeconds{kCoinCountDelay};
  // The current count already includes the added coins, so the start is worked back from it: 120
  // with 30 added counts from 90 to 120. If more was added than is now held, it starts at 0.
  const std::int64_t from = std::max<std::int64_t>(std::int64_t{currentCoinCount} - addedCoinCount, 0);
  vantrel::runtime::TweenAnimationUtility::AnimateInt(
      static_cast<int>(from), currentCoinCount, seconds - kCoinCountDelay, [this](int value) { SetCoinsTextWithPunch(value); }, this);
}

engine::Routine LevelEndUIMiniGameController::PunchCoinText(float seconds) {
  co_await engine::WaitForSeconds{kCoinCountDelay};
  BaseTextComponent* text = m_coinsText.Get();
  if (!text) co_return;
  m_punch = engine::Tweens::PunchScale(text->GetTransform(), kPunch, kPunchSeconds, kPunchVibrato, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
  co_await engine::WaitForSeconds{std::max(seconds - kCoinCountDelay, 0.0f)};
  // Rewinding before the kill returns the text to its starting scale. A kill alone would leave it
  // at whatever size the loop had reached.
  m_punch.Rewind(true);
  m_punch.Kill();
  m_punch.Reset();
}

// Passes on the single reward, not the doubled figure that UpdateRewardTexts puts in the
// double-reward text.
void LevelEndUIMiniGameController::HandleVideoAdRewardButtonPressed() { LevelEndFlow::HandleMiniGameRewardedNextLevelButtonPressed(Reward()); }

void LevelEndUIMiniGameController::HandleNextLevelButtonPressed() {
  GameFlowManager::SetPreviousGameType(GameFlowManager::CurrentGameType());
  LevelEndFlow::HandleNextLevelButtonPressed();
}


}  // namespace yolkrise
