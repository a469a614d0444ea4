/*
 * Takes a run from the player's death to its next attempt. The death is recorded and the camera
 * shaken; when the shake stops, the scene or the game over screen takes over, and a restart, a
 * revive or an advert for points leads on. The score at death is held in shared state, because the
 * current score is reset at once and a revive needs it back. Some restarts first wait for the
 * rate-me popup to close, while others go straight to RestartLevel. Advert answers are checked
 * against the death state before they act.
 */
#include <algorithm>
#include <string>

#include "core/config/shared_app_config.hpp"
#include "core/facades/ads_manager.hpp"
#include "core/facades/analytics_event_factory.hpp"
#include "core/facades/coin_utility.hpp"
#include "core/facades/days_of_playing_manager.hpp"
#include "core/facades/device_manager.hpp"
#include "core/facades/fps_tracker_utility.hpp"
#include "core/device/haptics_utility.hpp"
#include "core/facades/leaderboard_service.hpp"
#include "core/facades/live_event_mission_service.hpp"
#include "core/facades/log_manager.hpp"
#include "core/facades/popup_service.hpp"
#include "core/facades/rate_me_service.hpp"
#include "core/facades/skin_unlock_progress_tracker.hpp"
#include "core/facades/sound_service.hpp"
#include "core/logging/log_utility.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/startup/game_context.hpp"
#include "gameplay/camera/virtual_camera_controller.hpp"
#include "gameplay/fever/fever_mode_utility.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/flow/game_mode_launcher.hpp"
#include "gameplay/flow/player_death_flow.hpp"
#include "gameplay/flow/rewarded_offer.hpp"
#include "gameplay/flow/scene_screens.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/ghosts/player_ghost_utility.hpp"
#include "gameplay/ghosts/player_revive_position_handler.hpp"
#include "gameplay/level_pieces/checkpoint_trigger.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "gameplay/facades/mini_game_service.hpp"
#include "gameplay/parallax/parallax_utility.hpp"
#include "gameplay/player/player_controller.hpp"
#include "gameplay/reset/reset_manager_facade.hpp"
#include "gameplay/screens/game_over_screen_view.hpp"
#include "gameplay/screens/gameplay_screen_view.hpp"
#include "gameplay/score/score_utility.hpp"
#include "gameplay/stats/level_run_stats.hpp"

namespace yolkrise {

namespace {

using ShakeStopped = VirtualCameraController::CameraShakeStoppedHandler::Handler;
using PopupClosed = vantrel::runtime::Event<>::Handler;

std::int32_t GameTypeNumber(GameType type) { return static_cast<std::int32_t>(type); }

// Looked up anew at each call. Null stands for no player as well as for a player without the
// component, so callers must test it.
PlayerRevivePositionHandler* ReviveHandler() {
  PlayerController* player = GameFlowManager::Player();
  return player ? player->GetGameObject().GetComponent<PlayerRevivePositionHandler>() : nullptr;
}

}  // namespace

void PlayerDeathFlow::HandlePlayerDeath() {
  vantrel::ads::AdsManager::DidPlayerDie();
  FPSTrackerUtility::StopTracking();
  vantrel::device::DeviceManager::SetIsBackButtonEnabled(true);
  GameFlowManager::Run().isCurrentLevelNew = false;
  // Counts deaths towards the configured skip interval. A revive sets it back to 0, so only deaths
  // the player did not revive from add up.
  ++GameFlowManager::Run().skipLevelInterval;
  SoundService::PlaySFX("SFX_InGame_Death", 1.0f);
  // Must be set before the shake handler can run, since HandleCameraShakeStopped does nothing
  // outside a death state and the game over would never appear.
  GameStateUtility::State = GameState::Death;
  if (CurrentGameType() != GameType::MiniGame) {
    // Copied before the reset two lines on: RevivePlayer restores the score from this copy, and a
    // level skip reads it too.
    s_state.scoreAtDeath = ScoreUtility::CurrentScore();
    if (GameOverScreenView* gameOver = GameOverScreen()) gameOver->SetCurrentScore(s_state.scoreAtDeath);
    ScoreUtility::ResetCurrentScore();
    RecordScore(s_state.scoreAtDeath);
    // The revive flag stays up until RestartLevel, so a run that dies, is revived and dies again
    // counts as one event game.
    if (CurrentGameType() == GameType::LiveEventChallenge && !GameFlowManager::Run().didReviveInCurrentGame) {
      LiveEventMissionService::OnPlayerFinishedEventGame();
      SkinUnlockProgressTracker::PlayedLiveEvent();
    }
  }
  if (VirtualCameraController* camera = GameFlowManager::CameraController()) {
    // Subscribed here rather than once at registration, so that the game over follows the
    // shake of whichever controller the loaded scene brought; removing first keeps it single.
    const auto handler = ShakeStopped::Bind<&PlayerDeathFlow::HandleCameraShakeStopped>();
    camera->VirtualCameraDidStoppedShakingEventHandler.Remove(handler);
    camera->VirtualCameraDidStoppedShakingEventHandler.Add(handler);
    camera->StartShakingCameraOverTime();
  }
  HapticsUtility::VibrateOnDeath();
  ParallaxUtility::EnableParallax(false);
  GameFlowManager::StopSpeedParticles();
  // A mini game's death is not saved at this point; HandleRestartButtonPressed saves after it has
  // taken back the coins the run paid.
  if (CurrentGameType() != GameType::MiniGame) SaveFileAccessor::SaveChanges();
  GameFlowManager::HideFlyingEnemyWarning();
  // A scene without a camera controller has no shake to wait for: the game over follows at
  // once rather than never.
  if (!GameFlowManager::CameraController()) HandleCameraShakeStopped();
}

void PlayerDeathFlow::RecordScore(std::int32_t score) {
  // Must be compared before SetHighScore, or it could never be true. An equal score is no new
  // high: with a high score of 40, a death at 50 raises the flag and stores 50, and a revive that
  // records 50 again lowers the flag.
  s_state.hasNewHighScore = ScoreUtility::HighScore() < score;
  if (GameOverScreenView* gameOver = GameOverScreen()) gameOver->SetHasNewHighScore(s_state.hasNewHighScore);
  if (s_state.hasNewHighScore) ScoreUtility::SetHighScore(score);
  // Sent whether or not the score is a new high; scores of the other game types stay out of the
  // leaderboard.
  if (CurrentGameType() == GameType::Normal) LeaderboardService::AddScoreToLeaderboard(score);
  ScoreUtility::SaveScoreData();
}

void PlayerDeathFlow::HandleCameraShakeStopped() {
  // The shake that ends may be a stale one (the game was revived or left meanwhile).
  if (!GameStateUtility::IsInDeathState()) return;
  // Challenges leave the aftermath of a death to their own scene, so the shared game over screen
  // is not shown for them.
  if (CurrentGameType() == GameType::LiveEventChallenge || CurrentGameType() == GameType::DailyChallenge) {
    if (IGameScene* scene = GameFlowManager::GameScene()) scene->HandlePlayerDeath();
    return;
  }
  if (IGameUI* ui = GameFlowManager::GameUI()) ui->SwapUI(UIType::Gameplay, UIType::GameOver);
}

void PlayerDeathFlow::ResetAndSaveScore() {
  ScoreUtility::ResetCurrentScore();
  ScoreUtility::SaveScoreData();
}

void PlayerDeathFlow::HandleRestartButtonPressed() {
  if (CurrentGameType() == GameType::Normal || CurrentGameType() == GameType::MiniGame) GameFlowManager::Run().canShowDeathAds = true;
  LogManager::HandleGameEnd(GameTypeNumber(CurrentGameType()));
  if (IGameUI* ui = GameFlowManager::GameUI()) ui->HideUI(UIType::GameOver);
  ResetAndSaveScore();
  if (CurrentGameType() == GameType::MiniGame) {
    // Only what the failed run paid goes back: a credit delivered meanwhile (its receipt
    // already saved) would otherwise be lost for good.
    GameFlowRun& run = GameFlowManager::Run();
    // Capped at the balance so that it cannot go below zero: with 30 paid and 20 left, 20 are
    // taken; with 30 paid and 50 left, 30 are. Clearing the paid amount afterwards keeps a second
    // restart from charging it again.
    CoinUtility::SubtractCoins(std::min(run.miniGamePaidCoins, CoinUtility::CurrentCoinCount()));
    run.miniGamePaidCoins = 0;
    GameFlowManager::ResetMiniGameEnemyCounter();
    GameFlowManager::ResetEncounteredEnemyCounter();
  }
  SaveFileAccessor::SaveChanges();
  ShowRateMeOnHighScoreThenRestart();
}

void PlayerDeathFlow::ShowRateMeOnHighScoreThenRestart() {
  // Subscribed before the popup is asked for: an answer given during that call would otherwise be
  // missed, and the level would not restart.
  RestartWhenRateMeCloses();
  RateMeService::DisplayPreRateMePopupOnHighScore();
}

void PlayerDeathFlow::RestartWhenRateMeCloses() {
  const auto closed = PopupClosed::Bind<&PlayerDeathFlow::HandleRateMePopupClosed>();
  // One subscription at most: a second restart request must not restart twice on one close.
  RateMeService::PopupDismissed().Remove(closed);
  RateMeService::PopupShowFailed().Remove(closed);
  // A popup that closes and one that cannot show lead to the same handler, so the restart does not
  // depend on the popup appearing.
  RateMeService::PopupDismissed().Add(closed);
  RateMeService::PopupShowFailed().Add(closed);
}

void PlayerDeathFlow::HandleRateMePopupClosed() {
  const auto closed = PopupClosed::Bind<&PlayerDeathFlow::HandleRateMePopupClosed>();
  // Either event ends the wait, so both subscriptions go; one left behind would restart the level
  // at some later rate-me close.
  RateMeService::PopupDismissed().Remove(closed);
  RateMeService::PopupShowFailed().Remove(closed);
  // Brings back the banner that LevelEndFlow::HideElementsForRateMePopupDisplay switches off.
  vantrel::ads::AdsManager::ToggleBannerAdsVisibility(true);
  RestartLevel();
}

void PlayerDeathFlow::RestartLevel() {
  // A new run begins: its first death counts as an event game again, and the revive without an
  // advert for players who bought ad removal is available once more.
  GameFlowManager::Run().didReviveInCurrentGame = false;
  if (LevelProgressionService::ShouldPatchSaveDataAfterMinigame()) {
    // Lowered as it is used, so one request updates the world pack once and not at every later
    // restart.
    LevelProgressionService::SetShouldPatchSaveDataAfterMinigame(false);
    LevelProgressionService::UpdateWorldPack(true);
  }
  // The next attempt starts at the checkpoint the save file holds.
  CheckpointTrigger::SetCurrentCheckpointIndex(SaveFileAccessor::CurrentLevelCheckpointIndex());
  SkinUnlockProgressTracker::RestartGame();
  vantrel::analytics::DaysOfPlayingManager::UpdateDaysOfPlaying();
  if (MiniGameService::IsNextLevelMinigame())
    GameFlowManager::StartMinigame();
  else
    GameContext::StaticStartRoutine(GameFlowManager::ReloadGameSceneRoutine());
  PopupService::ClearPopupDictionary();
  ResetSkipLevelIntervalIfDue();
}

void PlayerDeathFlow::ResetSkipLevelIntervalIfDue() {
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  // With an interval of 3, restarts at counts 1 and 2 leave the counter alone and the one at 3
  // clears it. Without a config it simply goes on counting.
  if (config && GameFlowManager::Run().skipLevelInterval >= config->GameConfig.SkipLevelInterval) GameFlowManager::Run().skipLevelInterval = 0;
}

// A direct restart: it asks for no rate-me popup, logs no game end and leaves the score as it is.
void PlayerDeathFlow::ReloadGameScene() {
  PlayerGhostUtility::ClearPlayerGhosts();
  if (PlayerController* player = GameFlowManager::Player()) player->ToggleHorizontalMovement(false);
  RestartLevel();
}

void PlayerDeathFlow::HandleReviveButtonPressed() {
  const PlayerRevivePositionHandler* revive = ReviveHandler();
  if (!revive || !revive->RevivePosition()) {
    // Nowhere to put the bird back: the level starts again instead.
    ResetAndSaveScore();
    RestartLevel();
    return;
  }
  // Owners of ad removal revive without an advert once per run; a second revive in the same run
  // goes through the offer below.
  if (GameFlowManager::kRunsInDevelopmentEditor || (SaveFileAccessor::DidPurchaseRemoveAds() && !GameFlowManager::Run().didReviveInCurrentGame)) {
    RevivePlayer();
    return;
  }
  RewardedOffer::Show(GameFlowManager::kRevivePlacement, &PlayerDeathFlow::OnReviveAdCompleted, &PlayerDeathFlow::OnReviveAdFailed,
                    GameFlowManager::AnalyticsGameData().CurrentLevelPieceID);
}

void PlayerDeathFlow::OnReviveAdCompleted() {
  // The advert may answer late. Without this check it could move the bird and reset the components
  // of a game that has already left its death.
  if (!RewardedOffer::CanApply(GameState::Death, GameFlowManager::kRevivePlacement)) return;
  RevivePlayer();
  ++GameFlowManager::AnalyticsGameData().ReviveCountInLevel;
}

void PlayerDeathFlow::OnReviveAdFailed() {
  // A failed advert costs the run: unless the death has passed meanwhile, the game end is logged,
  // the score is reset and the level restarts.
  if (!RewardedOffer::CanApply(GameState::Death, GameFlowManager::kRevivePlacement)) return;
  LogManager::HandleGameEnd(GameTypeNumber(CurrentGameType()));
  ResetAndSaveScore();
  RestartLevel();
}

void PlayerDeathFlow::RevivePlayer() {
  if (CurrentGameType() == GameType::LiveEventChallenge) {
    using vantrel::analytics::AnalyticsEventFactory;
    AnalyticsEventFactory::SetRevivesInCurrentStep(AnalyticsEventFactory::RevivesInCurrentStep() + 1);
  }
  GameFlowManager::Run().skipLevelInterval = 0;
  GameFlowManager::Run().didReviveInCurrentGame = true;
  // The run goes on with the score it died with. The held copy is cleared only after both calls
  // have read it.
  ScoreUtility::SetCurrentScore(s_state.scoreAtDeath);
  RecordScore(s_state.scoreAtDeath);
  s_state.scoreAtDeath = 0;
  SkinUnlockProgressTracker::RevivePlayer();
  // Ends the death state, so a shake that stops after this no longer brings up the game over.
  GameStateUtility::State = GameState::Idle;
  ResetManagerFacade::ResetComponentsAfterRevive();
  FeverModeUtility::ResetFeverModeTier();
  if (PlayerController* player = GameFlowManager::Player()) player->HandlePlayerWillRevive();
  if (PlayerRevivePositionHandler* revive = ReviveHandler()) revive->MovePlayerToRevivePosition();
  if (VirtualCameraController* camera = GameFlowManager::CameraController()) {
    camera->SetLookAheadTime(0.0f);
    camera->SetScreenX(GameFlowManager::kPlayScreenX);
  }
  if (IGameUI* ui = GameFlowManager::GameUI()) ui->SwapUI(UIType::GameOver, UIType::Title);
  ParallaxUtility::ResetParallax();
  ParallaxUtility::EnableParallax(false);
  if (GameplayScreenView* gameplay = GameplayScreen()) gameplay->SetHeadCount(0);
  GameFlowManager::UpdatePlayerGhosts();
  if (CurrentGameType() == GameType::MiniGame) GameModeLauncher::SetupPlayerForMinigame();
}

std::int32_t PlayerDeathFlow::DailyChallengePointsForRV() {
  // The larger of the run's points and the minimum: if the minimum were 10, a run of 4 would give
  // 10 and a run of 25 would give 25.
  return GameFlowManager::Run().dailyChallengeRunPoints > GameFlowManager::kMinimumRVPoints ? GameFlowManager::Run().dailyChallengeRunPoints : GameFlowManager::kMinimumRVPoints;
}

void PlayerDeathFlow::HandleRVPointsButtonPressed() {
  // Logged before the paths part, so the game end is reported once whether the advert is waived,
  // watched or failed.
  LogManager::HandleGameEnd(GameTypeNumber(CurrentGameType()));
  if (RewardedOffer::WaivesAdverts()) {
    GrantRVPoints();
    return;
  }
  RewardedOffer::Show(GameFlowManager::kRVPointsPlacement, &PlayerDeathFlow::GrantRVPoints, [] {
    // A failed advert still restarts the level, only without the points.
    if (RewardedOffer::CanApply(GameState::Death, GameFlowManager::kRVPointsPlacement)) RestartLevel();
  });
}

void PlayerDeathFlow::GrantRVPoints() {
  if (!RewardedOffer::CanApply(GameState::Death, GameFlowManager::kRVPointsPlacement)) return;
  // Added and saved before the restart, so the points are already stored when the next attempt is
  // set up.
  ScoreUtility::AddToCurrentScore(DailyChallengePointsForRV());
  ScoreUtility::SaveScoreData();
  RestartLevel();
}

}  // namespace yolkrise
