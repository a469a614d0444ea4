// The game flow's winning end of a run and what leads to the next one: the win sequence,
// the level-end offers (advert coins, slot machine, limited skins, rate-me), the skip from
// the game over, and the post-game popup chain of the next level load.
#include <memory>
#include <vector>

#include "core/config/shared_app_config.hpp"
#include "core/facades/ads_manager.hpp"
#include "core/facades/animated_coin_manager.hpp"
#include "core/facades/coin_utility.hpp"
#include "core/facades/fps_tracker_utility.hpp"
#include "core/facades/limited_rv_skins_utility.hpp"
#include "core/facades/log_manager.hpp"
#include "core/facades/passive_narrative_service.hpp"
#include "core/facades/popup_service.hpp"
#include "core/facades/rate_me_service.hpp"
#include "core/facades/slot_machine_utility.hpp"
#include "core/facades/sound_service.hpp"
#include "core/logging/log_utility.hpp"
#include "core/persistence/persistence_service.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/runtime/chain_handler_runner.hpp"
#include "core/save/save_file.hpp"
#include "core/startup/game_context.hpp"
#include "core/startup/yolkrise_game_manager_component.hpp"
#include "gameplay/camera/virtual_camera_controller.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/flow/post_game_chain_steps.hpp"
#include "gameplay/ghosts/player_ghost_utility.hpp"
#include "gameplay/level_pieces/checkpoint_trigger.hpp"
#include "gameplay/levels/current_level_utility.hpp"
#include "gameplay/levels/level_info_service.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "gameplay/mini_games/mini_game_service.hpp"
#include "gameplay/parallax/parallax_utility.hpp"
#include "gameplay/player/player_controller.hpp"
#include "gameplay/score/score_utility.hpp"
#include "gameplay/stats/level_run_stats.hpp"
#include "gameplay/tutorial/basics_tutorial_manager.hpp"

namespace yolkrise {

namespace {

using PopupClosed = vantrel::runtime::Event<>::Handler;

constexpr float kWinFirstWait = 1.0f;
// Half the play framing: the zoomed-in bird stands further left.
constexpr float kWinScreenX = 0.1375f;
constexpr float kWinLevelEndWait = 1.5f;
constexpr std::int32_t kSlotMachineEveryFinishedLevels = 10;

std::int32_t GameTypeNumber(GameType type) { return static_cast<std::int32_t>(type); }

}  // namespace

void GameFlowManager::SetLevelEnd(engine::GameObject& levelEnd) { s_levelEnd = levelEnd; }

void GameFlowManager::HandlePlayerCrossedLevelEnd() {
  // Only a game in progress is won: a second crossing in the same run must not advance the
  // level, count a checkpoint or record the score again.
  if (GameStateUtility::State != GameState::InGame) return;
  FPSTrackerUtility::StopTracking();
  SoundService::PlaySFX("SFX_InGame_Finish", 1.0f);
  GameStateUtility::State = GameState::Win;
  AnalyticsGameData().DidClearLevel = true;
  RecordScore(ScoreUtility::CurrentScore());
  if (BasicsTutorialManager* tutorial = BasicsTutorialManager::Manager()) tutorial->CompleteTutorial();
  StopSpeedParticles();
  if (VirtualCameraController* camera = CameraController()) {
    camera->ZoomIn(true);
    camera->ShouldUpdateScreenX = true;
    camera->ScreenXRuntimeValue = kWinScreenX;
  }
  CompleteLevel(CurrentGameType());
  if (PlayerController* player = Player()) {
    // The bird is kept across levels: without this every win after the first would skip
    // the wait for the eggs to break.
    player->DidFinishEggBreakingAnimation = false;
    player->HandleWinGame();
  }
  GameContext::StaticStartRoutine(WinRoutine(UIType::PassiveNarrative));
  ParallaxUtility::EnableParallax(false);
}

void GameFlowManager::CompleteLevel(GameType type) {
  if (type == GameType::DailyChallenge || type == GameType::LiveEventChallenge) return;
  AdvanceLevel();
  PassiveNarrativeService::UpdateFinishedLevelsForSkin(SaveFileAccessor::CurrentPlayerSkinKey());
  if (type == GameType::MiniGame) {
    FinishMiniGame();
  } else {
    if (SaveFile* save = PersistenceService::GetCurrentSaveFile()) ++save->CompletedCheckpointCount;
    if (MiniGameService::IsNextLevelMinigame()) MiniGameService::SetIsMinigameInitialSceneOnNextLaunch(true);
  }
  vantrel::ads::AdsManager::DidFinishLevel();
}

void GameFlowManager::AdvanceLevel() {
  if (CurrentGameType() == GameType::Normal) {
    CheckpointTrigger::SetCurrentCheckpointIndex(0);
    SaveFileAccessor::SetCurrentLevelCheckpointIndex(0);
  }
  LevelProgressionService::SetCurrentClassicLevel(LevelProgressionService::CurrentClassicLevel() + 1);
  LevelProgressionService::SetTotalLevelsFinished(LevelProgressionService::TotalLevelsFinished() + 1);
  MiniGameService::HandleWillSkipLevel(LevelProgressionService::CurrentClassicLevel());
  if (LevelProgressionService::AllLevelsFinished())
    LevelProgressionService::ProgressRepeatingLevelTheme();
  else
    LevelProgressionService::UpdateWorldPack(true);
  s_skipLevelInterval = 0;
  if (CurrentGameType() == GameType::MiniGame) LevelProgressionService::PatchSaveDataAfterMinigameIfNeeded();
}

void GameFlowManager::FinishMiniGame() {
  MiniGameService::SetDidFinishMinigameForCurrentWorld(true);
  MiniGameService::SetIsMinigameInitialSceneOnNextLaunch(false);
}

engine::Routine GameFlowManager::WinRoutine(UIType target) {
  co_await engine::WaitForSeconds{kWinFirstWait};
  // A named awaiter: g++ 12 destroys a temporary one with a non-trivial member twice.
  const engine::WaitUntil eggsBroken{[] {
    const PlayerController* player = Player();
    return !player || player->DidFinishEggBreakingAnimation;
  }};
  co_await eggsBroken;
  if (PlayerController* player = Player()) {
    player->HandlePlayerStateAfterWin();
    player->ToggleHorizontalMovement(false);
  }
  co_await engine::WaitForSeconds{kWinLevelEndWait};
  ShowLevelEndUI(UIType::Gameplay);
  const bool narrativeGame = CurrentGameType() == GameType::Normal || CurrentGameType() == GameType::MiniGame;
  if (narrativeGame && PassiveNarrativeService::CanShowAvailableNarrative(SaveFileAccessor::CurrentPlayerSkinKey()))
    if (IGameUI* ui = GameUI()) ui->SwapUI(UIType::Gameplay, target);
}

void GameFlowManager::ShowLevelEndUI(UIType from) {
  if (IGameUI* ui = GameUI()) ui->SwapUI(from, CurrentGameType() == GameType::MiniGame ? UIType::LevelEndMini : UIType::LevelEnd);
}

void GameFlowManager::EndGameForNextLevel() {
  s_isCurrentLevelNew = true;
  LogManager::HandleGameEnd(GameTypeNumber(CurrentGameType()));
  CurrentLevelUtility::HandlePlayerWillMoveToNextLevel();
  PlayerGhostUtility::ClearPlayerGhosts();
}

void GameFlowManager::HandleNextLevelButtonPressed() {
  // While a rewarded next level waits for its advert, or once the level end has gone on,
  // another press must not start a second way to the next level.
  if (s_isRewardedNextLevelPending || s_isContinuingAfterLevelEnd) return;
  EndGameForNextLevel();
  ContinueAfterLevelEnd();
}

void GameFlowManager::HandleRewardedNextLevelButtonPressed() {
  if (s_isRewardedNextLevelPending || s_isContinuingAfterLevelEnd) return;
  s_isRewardedNextLevelPending = true;
  // The game ends for the next level before the advert is asked for: an advert layer that
  // answers at once must find it ended, and only the advert's answer goes on from here.
  if (CurrentGameType() != GameType::DailyChallenge) EndGameForNextLevel();
  ShowRewardedOffer(kGameCompletePlacement, [] { RewardCoinsAndContinue(kWatchAdCoinReward); }, &GameFlowManager::ContinueAfterLevelEnd);
}

void GameFlowManager::HandleMiniGameRewardedNextLevelButtonPressed(std::int32_t amount) {
  if (s_isRewardedNextLevelPending || s_isContinuingAfterLevelEnd) return;
  s_isRewardedNextLevelPending = true;
  PlayerGhostUtility::ClearPlayerGhosts();
  CurrentLevelUtility::HandlePlayerWillMoveToNextLevel();
  ShowRewardedOffer(kGameCompletePlacement, [amount] { RewardCoinsAndContinue(amount); }, &GameFlowManager::ContinueAfterLevelEnd);
}

void GameFlowManager::RewardCoinsAndContinue(std::int32_t amount) {
  // The player watched the advert: the coins are theirs even when the level end has moved on.
  CoinUtility::AddCoins(amount);
  AnimatedCoinManager::AddCacheAnimation(kRewardCoinAnimationCount);
  AnalyticsGameData().CoinsEarnedInLevel += amount;
  s_pendingCoinRewardAnimation = true;
  if (!CanApplyReward(GameState::Win, kGameCompletePlacement)) return;
  ContinueAfterLevelEnd();
}

void GameFlowManager::ContinueAfterLevelEnd() {
  s_isRewardedNextLevelPending = false;
  // One continuation per level end: a late advert callback must not start the chain again.
  if (s_isContinuingAfterLevelEnd) return;
  s_isContinuingAfterLevelEnd = true;
  if (IsSlotMachineDue()) {
    SlotMachineUtility::RefreshAvailableRolls();
    SlotMachineUtility::SetSkinSlotsReward();
    SlotMachineUtility::ResetRewardChances();
    PopupService::ShowPopupWithName(kSlotMachinePopup);
  } else {
    ShowLimitedRVSkinsPopup();
  }
}

bool GameFlowManager::IsSlotMachineDue() {
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  // Without a slot machine there is no popup to close, and the level end would never go on.
  if (!config || !config->EnableFeatures.SlotMachine || !SlotMachineUtility::IsAvailable()) return false;
  if (LevelProgressionService::AllLevelsFinished())
    return LevelProgressionService::TotalLevelsFinished() % kSlotMachineEveryFinishedLevels == 0;
  const std::optional<LevelInfo> played = LevelInfoService::GetLevelInfoWithOrder(CurrentLevelUtility::PlayingLevel());
  return played && played->HasSlotMachineGame;
}

void GameFlowManager::ShowLimitedRVSkinsPopup() {
  const auto closed = PopupClosed::Bind<&GameFlowManager::HandleLimitedRVSkinsPopupClosed>();
  LimitedRVSkinsUtility::PopupDismissed().Add(closed);
  LimitedRVSkinsUtility::PopupShowFailed().Add(closed);
  LimitedRVSkinsUtility::TryToDisplayLimitedRVSkinsPopup();
}

void GameFlowManager::HandleLimitedRVSkinsPopupClosed() {
  const auto closed = PopupClosed::Bind<&GameFlowManager::HandleLimitedRVSkinsPopupClosed>();
  LimitedRVSkinsUtility::PopupDismissed().Remove(closed);
  LimitedRVSkinsUtility::PopupShowFailed().Remove(closed);
  vantrel::runtime::LogUtility::Verbose("-=-=-=-=-=-=->>> CLOSING LIMITED RV SHOW RATEME");
  ShowRateMeThenRestart();
}

void GameFlowManager::DismissSlotMachineGame() {
  PopupService::HidePopupWithName(kSlotMachinePopup, false);
  ShowRateMeThenRestart();
}

void GameFlowManager::ShowRateMeThenRestart() {
  SubscribeRateMePopupEvents();
  RateMeService::DisplayPreRateMePopupIfPossible();
}

void GameFlowManager::HandleSlotMachineRVRollsRefreshButtonPressed() {
  ShowRewardedOffer(kSlotMachinePlacement, [] {
    SlotMachineUtility::RefreshAvailableRolls();
    SlotMachineUtility::SetupSpinButtonWithState();
  }, nullptr);
}

void GameFlowManager::HandleSkipLevelButtonPressed(const std::function<void()>& startCooldown) {
  if (WaivesAdverts()) {
    if (startCooldown) startCooldown();
    SkipLevel();
    return;
  }
  ShowRewardedOffer(kSkipLevelPlacement, [startCooldown] {
    if (!CanApplyReward(GameState::Death, kSkipLevelPlacement)) return;
    if (startCooldown) startCooldown();
    SkipLevel();
    s_pendingCoinRewardAnimation = true;
  }, [] {
    if (!CanApplyReward(GameState::Death, kSkipLevelPlacement)) return;
    LogManager::HandleGameEnd(GameTypeNumber(CurrentGameType()));
    RestartLevel();
  });
  PlayerGhostUtility::ClearPlayerGhosts();
}

void GameFlowManager::SkipLevel() {
  s_isCurrentLevelNew = true;
  AnalyticsGameData().DidClearLevel = true;
  LogManager::HandleGameEnd(GameTypeNumber(CurrentGameType()));
  if (CurrentGameType() == GameType::MiniGame) FinishMiniGame();
  AdvanceLevel();
  ScoreUtility::SetCurrentScore(s_scoreAtDeath);  // a skip keeps the score of the failed run
  CurrentLevelUtility::HandlePlayerWillMoveToNextLevel();
  RestartLevel();
}

void GameFlowManager::RunPostGameChain() {
  if (CurrentGameType() == GameType::DailyChallenge || CurrentGameType() == GameType::LiveEventChallenge ||
      CurrentGameType() == GameType::MiniGame)
    return;
  YolkriseGameManagerComponent* manager = GameManager();
  if (!manager) return;
  vantrel::runtime::ChainHandlerRunner::Handle(*manager, PostGameChainSteps::Create(s_pendingCoinRewardAnimation));
}

}  // namespace yolkrise
