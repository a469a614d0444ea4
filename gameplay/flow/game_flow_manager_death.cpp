// The game flow's end of a lost run: the death, the game over after the camera shake, the
// revive, the restart and the points for an advert, all leaving through `RestartLevel`.
#include <string>

#include "core/config/shared_app_config.hpp"
#include "core/facades/ads_manager.hpp"
#include "core/facades/coin_utility.hpp"
#include "core/facades/fps_tracker_utility.hpp"
#include "core/facades/haptics_utility.hpp"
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
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/ghosts/player_ghost_utility.hpp"
#include "gameplay/ghosts/player_revive_position_handler.hpp"
#include "gameplay/level_pieces/checkpoint_trigger.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "gameplay/mini_games/mini_game_service.hpp"
#include "gameplay/parallax/parallax_utility.hpp"
#include "gameplay/player/player_controller.hpp"
#include "gameplay/reset/reset_manager_facade.hpp"
#include "gameplay/score/score_utility.hpp"
#include "gameplay/stats/level_run_stats.hpp"

namespace yolkrise {

namespace {

using ShakeStopped = VirtualCameraController::CameraShakeStoppedHandler::Handler;
using PopupClosed = vantrel::runtime::Event<>::Handler;

std::int32_t GameTypeNumber(GameType type) { return static_cast<std::int32_t>(type); }

// Looked up afresh on each call. The result is null without a player, so callers test it before
// use.
PlayerRevivePositionHandler* ReviveHandler() {
  PlayerController* player = GameFlowManager::Player();
  return player ? player->GetGameObject().GetComponent<PlayerRevivePositionHandler>() : nullptr;
}

const char* StateName(GameState state) {
  switch (state) {
    case GameState::Idle: return "Idle";
    case GameState::InGame: return "InGame";
    case GameState::Death: return "Death";
    case GameState::Win: return "Win";
  }
  return "?";
}

}  // namespace

// When this holds, the points and skip buttons grant their action directly. The revive has its
// own, narrower test in `HandleReviveButtonPressed`.
bool GameFlowManager::WaivesAdverts() { return kRunsInDevelopmentEditor || SaveFileAccessor::DidPurchaseRemoveAds(); }

// The same two callbacks serve both kinds of advert, so a reward is earned either way; `extra`
// goes only with the rewarded one. `failure` may be empty, as it is for the slot machine rolls.
void GameFlowManager::ShowRewardedOffer(std::string_view placement, std::function<void()> reward,
                                        std::function<void()> failure, std::string_view extra) {
  if (vantrel::ads::AdsManager::IsRVAvailable())
    vantrel::ads::AdsManager::ShowRV(placement, std::move(reward), std::move(failure), extra);
  else
    vantrel::ads::AdsManager::ShowInterstitialForRV(placement, std::move(reward), std::move(failure));
}

// An advert answers later, when the player may have moved on, so callbacks ask here before they
// touch the run. If a revive reward arrives while the state is InGame, Death was expected: the
// answer is false, a warning is logged and the caller returns.
bool GameFlowManager::CanApplyReward(GameState expected, std::string_view reward) {
  if (GameStateUtility::State == expected) return true;
  vantrel::runtime::LogUtility::Warning("GameFlowManager: the {0} reward arrived in the state {1}, not {2}; its action is dropped",
                                        reward, StateName(GameStateUtility::State), StateName(expected));
  return false;
}

void GameFlowManager::HandlePlayerDeath() {
  vantrel::ads::AdsManager::DidPlayerDie();
  FPSTrackerUtility::StopTracking();
  // The next attempt plays the same level again; only moving on or skipping sets this back to
  // true.
  s_isCurrentLevelNew = false;
  ++s_skipLevelInterval;
  SoundService::PlaySFX("SFX_InGame_Death", 1.0f);
  // Must be set before the shake starts and before the direct call at the end, because
  // `HandleCameraShakeStopped` does nothing outside the death state.
  GameStateUtility::State = GameState::Death;
  if (CurrentGameType() != GameType::MiniGame) {
    // Keep the copy before the reset: `RevivePlayer` and `SkipLevel` hand this score back to the
    // player.
    s_scoreAtDeath = ScoreUtility::CurrentScore();
    ScoreUtility::ResetCurrentScore();
    RecordScore(s_scoreAtDeath);
    // An event game counts once however often its player is revived: the flag stays true from the
    // first revive until `RestartLevel` clears it.
    if (CurrentGameType() == GameType::LiveEventChallenge && !s_didReviveInCurrentGame) {
      LiveEventMissionService::OnPlayerFinishedEventGame();
      SkinUnlockProgressTracker::PlayedLiveEvent();
    }
  }
  if (VirtualCameraController* camera = CameraController()) {
    // Subscribed here rather than once at registration, so that the game over follows the
    // shake of whichever controller the loaded scene brought; removing first keeps it single.
    const auto handler = ShakeStopped::Bind<&GameFlowManager::HandleCameraShakeStopped>();
    camera->VirtualCameraDidStoppedShakingEventHandler.Remove(handler);
    camera->VirtualCameraDidStoppedShakingEventHandler.Add(handler);
    camera->StartShakingCameraOverTime();
  }
  HapticsUtility::VibrateOnDeath();
  ParallaxUtility::EnableParallax(false);
  StopSpeedParticles();
  // A mini game is not saved here, since it still holds the failed run's coins;
  // `HandleRestartButtonPressed` puts them back before it saves.
  if (CurrentGameType() != GameType::MiniGame) SaveFileAccessor::SaveChanges();
  // A scene without a camera controller has no shake to wait for: the game over follows at
  // once rather than never.
  if (!CameraController()) HandleCameraShakeStopped();
}

void GameFlowManager::RecordScore(std::int32_t score) {
  // Strictly greater, so equalling the record is no new high score. With a record of 40, a death
  // at 50 sets the flag and stores 50; a revive then records 50 again, and 50 < 50 clears the
  // flag.
  s_hasNewHighScore = ScoreUtility::HighScore() < score;
  if (s_hasNewHighScore) ScoreUtility::SetHighScore(score);
  if (CurrentGameType() == GameType::Normal) LeaderboardService::AddScoreToLeaderboard(score);
  ScoreUtility::SaveScoreData();
}

void GameFlowManager::HandleCameraShakeStopped() {
  // The shake that ends may be a stale one (the game was revived or left meanwhile).
  if (!GameStateUtility::IsInDeathState()) return;
  // These two game types leave the end of the run to their scene; the others swap to the game over
  // screen.
  if (CurrentGameType() == GameType::LiveEventChallenge || CurrentGameType() == GameType::DailyChallenge) {
    if (IGameScene* scene = GameScene()) scene->HandlePlayerDeath();
    return;
  }
  if (IGameUI* ui = GameUI()) ui->SwapUI(UIType::Gameplay, UIType::GameOver);
}

void GameFlowManager::ResetAndSaveScore() {
  ScoreUtility::ResetCurrentScore();
  ScoreUtility::SaveScoreData();
}

void GameFlowManager::HandleRestartButtonPressed() {
  if (CurrentGameType() == GameType::Normal || CurrentGameType() == GameType::MiniGame) s_canShowDeathAds = true;
  LogManager::HandleGameEnd(GameTypeNumber(CurrentGameType()));
  if (IGameUI* ui = GameUI()) ui->HideUI(UIType::GameOver);
  // For the other game types the death has already zeroed the score; for a mini game this is its
  // first reset.
  ResetAndSaveScore();
  if (CurrentGameType() == GameType::MiniGame) {
    CoinUtility::SetCoins(s_miniGameStartCoinCount);  // the coins of the failed run go back
    ResetMiniGameEnemyCounter();
    ResetEncounteredEnemyCounter();
  }
  SaveFileAccessor::SaveChanges();
  ShowRateMeOnHighScoreThenRestart();
}

// Subscribes before asking for the popup, so that an immediate answer is not missed. The restart
// itself runs in `HandleRateMePopupClosed`, so it depends on one of the two events being raised.
void GameFlowManager::ShowRateMeOnHighScoreThenRestart() {
  SubscribeRateMePopupEvents();
  RateMeService::DisplayPreRateMePopupOnHighScore();
}

void GameFlowManager::SubscribeRateMePopupEvents() {
  const auto closed = PopupClosed::Bind<&GameFlowManager::HandleRateMePopupClosed>();
  // One subscription at most: a second restart request must not restart twice on one close.
  RateMeService::PopupDismissed().Remove(closed);
  RateMeService::PopupShowFailed().Remove(closed);
  RateMeService::PopupDismissed().Add(closed);
  RateMeService::PopupShowFailed().Add(closed);
}

void GameFlowManager::HandleRateMePopupClosed() {
  const auto closed = PopupClosed::Bind<&GameFlowManager::HandleRateMePopupClosed>();
  // Either event ends the wait, so both subscriptions go; one left behind would restart the level
  // at some later popup.
  RateMeService::PopupDismissed().Remove(closed);
  RateMeService::PopupShowFailed().Remove(closed);
  vantrel::ads::AdsManager::ToggleBannerAdsVisibility(true);
  RestartLevel();
}

void GameFlowManager::RestartLevel() {
  s_didReviveInCurrentGame = false;
  // A one-time request: it is cleared as it is used, so later restarts do not update the world
  // pack again. This comes before the scene is chosen and loaded below.
  if (LevelProgressionService::ShouldPatchSaveDataAfterMinigame()) {
    LevelProgressionService::SetShouldPatchSaveDataAfterMinigame(false);
    LevelProgressionService::UpdateWorldPack(true);
  }
  // The next attempt starts at the checkpoint the save file holds.
  CheckpointTrigger::SetCurrentCheckpointIndex(SaveFileAccessor::CurrentLevelCheckpointIndex());
  SkinUnlockProgressTracker::RestartGame();
  if (MiniGameService::IsNextLevelMinigame())
    StartMinigame();
  else
    GameContext::StaticStartRoutine(ReloadGameSceneRoutine());
  PopupService::ClearPopupDictionary();
  ResetSkipLevelIntervalIfDue();
}

// Deaths raise the counter and restarts check it. With an interval of 3, the restarts after the
// first two deaths leave 1 and 2, and the one after the third sets 0. Without a config the counter
// just keeps growing.
void GameFlowManager::ResetSkipLevelIntervalIfDue() {
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  if (config && s_skipLevelInterval >= config->GameConfig.SkipLevelInterval) s_skipLevelInterval = 0;
}

void GameFlowManager::ReloadGameScene() {
  PlayerGhostUtility::ClearPlayerGhosts();
  if (PlayerController* player = Player()) player->ToggleHorizontalMovement(false);
  RestartLevel();
}

void GameFlowManager::HandleReviveButtonPressed() {
  const PlayerRevivePositionHandler* revive = ReviveHandler();
  if (!revive || !revive->RevivePosition()) {
    // Nowhere to put the bird back: the level starts again instead.
    ResetAndSaveScore();
    RestartLevel();
    return;
  }
  // Buyers of the advert removal get one free revive per game; a second one in the same game goes
  // through the offer below.
  if (kRunsInDevelopmentEditor || (SaveFileAccessor::DidPurchaseRemoveAds() && !s_didReviveInCurrentGame)) {
    RevivePlayer();
    return;
  }
  ShowRewardedOffer(kRevivePlacement, &GameFlowManager::OnReviveAdCompleted, &GameFlowManager::OnReviveAdFailed,
                    AnalyticsGameData().CurrentLevelPieceID);
}

void GameFlowManager::OnReviveAdCompleted() {
  if (!CanApplyReward(GameState::Death, kRevivePlacement)) return;
  RevivePlayer();
  ++AnalyticsGameData().ReviveCountInLevel;
}

// No advert means no revive, so the run ends as lost. The state check keeps a late failure from
// restarting a game that has already moved on.
void GameFlowManager::OnReviveAdFailed() {
  if (!CanApplyReward(GameState::Death, kRevivePlacement)) return;
  LogManager::HandleGameEnd(GameTypeNumber(CurrentGameType()));
  ResetAndSaveScore();
  RestartLevel();
}

void GameFlowManager::RevivePlayer() {
  // A revive also wipes the deaths counted so far towards the skip interval.
  s_skipLevelInterval = 0;
  s_didReviveInCurrentGame = true;
  // `HandlePlayerDeath` zeroed the score, so the saved copy is put back before it is cleared
  // below.
  ScoreUtility::SetCurrentScore(s_scoreAtDeath);
  RecordScore(s_scoreAtDeath);
  s_scoreAtDeath = 0;
  SkinUnlockProgressTracker::RevivePlayer();
  // Leaving Death makes `HandleCameraShakeStopped` ignore a shake still running, and
  // `CanApplyReward` drop a second reward for the same death.
  GameStateUtility::State = GameState::Idle;
  ResetManagerFacade::ResetComponentsAfterRevive();
  FeverModeUtility::ResetFeverModeTier();
  if (PlayerController* player = Player()) player->HandlePlayerWillRevive();
  if (PlayerRevivePositionHandler* revive = ReviveHandler()) revive->MovePlayerToRevivePosition();
  if (VirtualCameraController* camera = CameraController()) {
    camera->SetLookAheadTime(0.0f);
    camera->SetScreenX(kPlayScreenX);
  }
  // The revived player returns to the title screen in the Idle state, not straight into play.
  if (IGameUI* ui = GameUI()) ui->SwapUI(UIType::GameOver, UIType::Title);
  ParallaxUtility::ResetParallax();
  ParallaxUtility::EnableParallax(false);
  UpdatePlayerGhosts();
  if (CurrentGameType() == GameType::MiniGame) SetupPlayerForMinigame();
}

// The larger of the run's points and the minimum, so even a run with 0 points earns
// `kMinimumRVPoints`.
std::int32_t GameFlowManager::DailyChallengePointsForRV() {
  return s_dailyChallengeRunPoints > kMinimumRVPoints ? s_dailyChallengeRunPoints : kMinimumRVPoints;
}

void GameFlowManager::HandleRVPointsButtonPressed() {
  // Logged before the paths part, so the game end is reported once whether the points are granted,
  // refused or waived.
  LogManager::HandleGameEnd(GameTypeNumber(CurrentGameType()));
  if (WaivesAdverts()) {
    GrantRVPoints();
    return;
  }
  ShowRewardedOffer(kRVPointsPlacement, &GameFlowManager::GrantRVPoints, [] {
    if (CanApplyReward(GameState::Death, kRVPointsPlacement)) RestartLevel();
  });
}

void GameFlowManager::GrantRVPoints() {
  if (!CanApplyReward(GameState::Death, kRVPointsPlacement)) return;
  // The death left the current score at 0, so the sum is just the advert points. They are saved
  // before the restart.
  ScoreUtility::AddToCurrentScore(DailyChallengePointsForRV());
  ScoreUtility::SaveScoreData();
  RestartLevel();
}

}  // namespace yolkrise
