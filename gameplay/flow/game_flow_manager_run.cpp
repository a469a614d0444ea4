// The game flow's handlers for what happens during a run: score events and enemy rewards.

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/config/shared_app_config.hpp"
#include "core/facades/animated_coin_manager.hpp"
#include "core/facades/coin_utility.hpp"
#include "core/facades/live_event_mission_service.hpp"
#include "core/facades/skin_unlock_progress_tracker.hpp"
#include "core/startup/game_context.hpp"
#include "gameplay/fever/fever_mode_utility.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/flow/scene_screens.hpp"
#include "gameplay/levels/current_level_utility.hpp"
#include "gameplay/score/gameplay_animation_service.hpp"
#include "gameplay/score/score_utility.hpp"
#include "gameplay/screens/gameplay_screen_view.hpp"
#include "gameplay/screens/interior_rooms_ui_controller.hpp"
#include "gameplay/screens/title_screen_view.hpp"
#include "gameplay/stats/level_run_stats.hpp"

namespace yolkrise {

namespace {

constexpr std::int32_t kChallengeScoreEventPoints = 25;

const GameConfig* Tuning() {
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  return config != nullptr ? &config->GameConfig : nullptr;
}

}  // namespace

// Challenges pay a flat 25 points whatever the level or fever state. Elsewhere an event is worth
// the displayed level number, multiplied by the fever tier when tiered mode is enabled and fever
// is active: level 12 with a multiplier of 3 gives 36.
std::int32_t GameFlowManager::PointsForScoreEvent() {
  if (CurrentGameType() == GameType::DailyChallenge || CurrentGameType() == GameType::LiveEventChallenge) {
    return kChallengeScoreEventPoints;
  }
  std::int32_t points = CurrentLevelUtility::CurrentLevelForUI();
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  if (config != nullptr && config->EnableFeatures.TieredShootyMode && FeverModeUtility::IsFeverModeActive()) {
    points *= FeverModeUtility::CurrentFeverModeTier().FeverModeScoreMultiplier;
  }
  return points;
}

void GameFlowManager::HandlePlayerScored() {
  // Worked out once, so the score, the level's statistics, the missions and the animation all
  // receive the same number even if fever ends meanwhile.
  const std::int32_t points = PointsForScoreEvent();
  ScoreUtility::AddToCurrentScore(points);
  AnalyticsGameData().PointsEarnedInLevel += points;
  if (GameplayScreenView* gameplay = GameplayScreen()) gameplay->SetScore(ScoreUtility::CurrentScore(), true);
  SkinUnlockProgressTracker::PlayerScored();
  if (CurrentGameType() == GameType::DailyChallenge) {
    ScoreUtility::SaveScoreData();  // a challenge's points are kept at once
    s_run.dailyChallengeRunPoints += points;
  } else if (CurrentGameType() == GameType::LiveEventChallenge) {
    // Read after the addition above, so the single-run score includes this event. The trackers
    // take both kinds of number: `points` is the gain, `score` the running total.
    const std::int32_t score = ScoreUtility::CurrentScore();
    SkinUnlockProgressTracker::EventPlayerGainedScore(points);
    SkinUnlockProgressTracker::EventPlayerSingleRunScore(score);
    LiveEventMissionService::OnPlayerScored(points);
    LiveEventMissionService::OnPlayerScoredInSingleRun(score);
  }
  GameplayAnimationService::PlayerScored(points);
}

void GameFlowManager::AddCoins(std::int32_t amount) {
  // A negative grant would take coins through a path meant only to give them.
  if (amount <= 0) return;
  CoinUtility::AddCoins(amount);
  // The count is read back from the wallet instead of being added up here, so the screens show
  // what the wallet really holds. Only the screens the scene has are updated.
  const std::int32_t coins = CoinUtility::CurrentCoinCount();
  if (GameplayScreenView* gameplay = GameplayScreen()) gameplay->SetCoins(coins);
  if (TitleScreenView* title = TitleScreen()) title->SetCoins(coins);
  if (InteriorRoomsUIController* interior = InteriorRoomsScreen()) interior->SetCoins(coins);
  // The level's count stops at the largest number, as the wallet does.
  std::int32_t& earned = AnalyticsGameData().CoinsEarnedInLevel;
  // The sum is made in 64 bits because a 32-bit one could overflow before the limit applied:
  // 2147483640 plus 100 gives 2147483647.
  earned = static_cast<std::int32_t>(
      std::min<std::int64_t>(std::int64_t{earned} + amount, std::numeric_limits<std::int32_t>::max()));
}

void GameFlowManager::HandleRewardedEnemyKill(engine::Vec3 position) {
  const GameConfig* tuning = Tuning();
  const std::int32_t amount = tuning != nullptr ? tuning->EnemyRewardedKillCoinAmount : 0;
  // A missing config counts as a reward of 0, and no routine is started for it.
  if (amount <= 0) return;
  GameContext::StaticStartRoutine(CoinRewardRoutine(amount, position));
}

void GameFlowManager::HandleEnemyDeathForMiniGameIfNeeded(engine::Vec3 position) {
  if (CurrentGameType() != GameType::MiniGame) return;
  // The defeat counts even when the reward is 0 or the config is missing; the routine's loop then
  // pays nothing.
  ++s_run.miniGameDefeatedEnemyCount;
  const GameConfig* tuning = Tuning();
  const std::int32_t amount = tuning != nullptr ? tuning->MiniGameEnemyKillCoinReward : 0;
  GameContext::StaticStartRoutine(CoinRewardRoutine(amount, position));
}

// Pays one coin per pass, so a reward of 3 reaches the wallet in three steps with a pause after
// each, not at once. The arguments are taken by value because the routine goes on after its caller
// has returned.
engine::Routine GameFlowManager::CoinRewardRoutine(std::int32_t amount, engine::Vec3 position) {
  // Each coin counts once for the run as it reaches the wallet, so a reward adds exactly
  // its amount to the coins earned in the level.
  for (std::int32_t i = 0; i < amount; ++i) {
    IncrementCoins();
    AnimatedCoinManager::AnimateCoin(position);
    co_await engine::WaitForSeconds{CoinAnimationInterval};
    co_await engine::NextFrame();
  }
}

}  // namespace yolkrise
