#include <memory>
#include <vector>

#include "core/facades/watch_ad_coin_reward.hpp"
#include "core/config/shared_app_config.hpp"
#include "core/facades/ads_manager.hpp"
#include "core/facades/animated_coin_manager.hpp"
#include "core/facades/coin_utility.hpp"
#include "core/facades/device_manager.hpp"
#include "core/facades/games_completed_milestone_utility.hpp"
#include "core/facades/mini_game_coin_tracker.hpp"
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
#include "gameplay/flow/level_end_flow.hpp"
#include "gameplay/flow/player_death_flow.hpp"
#include "gameplay/flow/rewarded_offer.hpp"
#include "gameplay/flow/scene_screens.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/flow/post_game_chain_steps.hpp"
#include "gameplay/ghosts/player_ghost_utility.hpp"
#include "gameplay/level_pieces/checkpoint_trigger.hpp"
#include "gameplay/levels/current_level_utility.hpp"
#include "gameplay/level_info/level_info_service.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "gameplay/facades/mini_game_service.hpp"
#include "gameplay/parallax/parallax_utility.hpp"
#include "gameplay/player/player_controller.hpp"
#include "gameplay/score/score_utility.hpp"
#include "gameplay/screens/gameplay_screen_view.hpp"
#include "gameplay/skins/gameplay_manager_component.hpp"
#include "gameplay/stats/level_run_stats.hpp"
#include "gameplay/tutorial/basics_tutorial_manager.hpp"
#include "engine/math/saturating.hpp"

namespace yolkrise {

namespace {

// The level-end controls act only while the level end is on screen: a won game.
bool AtLevelEnd() { return GameStateUtility::State == GameState::Win; }

using PopupClosed = vantrel::runtime::Event<>::Handler;

constexpr float kWinFirstWait = 1.0f;
// Half the play framing: the zoomed-in bird stands further left.
constexpr float kWinScreenX = 0.1375f;
constexpr float kWinLevelEndWait = 1.5f;
constexpr std::int32_t kSlotMachineEveryFinishedLevels = 10;

std::int32_t GameTypeNumber(GameType type) { return static_cast<std::int32_t>(type); }

// One step of a level's post-game chain. Once the player has left that level (a scene change
// began, the transition under way) the step neither runs nor hands on: a popup shown then
// would go into the scene on its way out and vanish with it, unseen yet counted as shown
// (today's event display, a reminder's stage). The next level's chain offers it again.
class LevelBoundChainStep final : public vantrel::runtime::IChainHandler {
 public:
  LevelBoundChainStep(std::shared_ptr<vantrel::runtime::IChainHandler> step, std::uint64_t scenesLeft)
      : m_step(std::move(step)), m_scenesLeft(scenesLeft) {}

  void Init(vantrel::runtime::IContext* context) override { m_step->Init(context); }
  std::shared_ptr<vantrel::runtime::IChainHandler> SetNext(std::shared_ptr<vantrel::runtime::IChainHandler> next) override {
    return m_step->SetNext(std::move(next));
  }
  engine::Routine Handle() override {
    if (GameFlowManager::ScenesLeft() != m_scenesLeft) {
      vantrel::runtime::LogUtility::Verbose("Post-game chain: its level was left; the rest waits for the next level");
      co_return;
    }
    co_await m_step->Handle();
  }

 private:
  std::shared_ptr<vantrel::runtime::IChainHandler> m_step;
  std::uint64_t m_scenesLeft;
};

}  // namespace

void LevelEndFlow::SetLevelEnd(engine::GameObject& levelEnd) {
  s_state.levelEnd = levelEnd;
  if (GameplayScreenView* gameplay = GameplayScreen()) gameplay->SetProgressBarEndPoint(levelEnd);
}

void LevelEndFlow::ClearContinuation() {
  s_state.isContinuingAfterLevelEnd = false;
  s_state.isRewardedNextLevelPending = false;
}

bool LevelEndFlow::CanWin() {
  if (GameStateUtility::State == GameState::InGame) return true;
  // After its goal a challenge's death carries the bird to the level end, where it still
  // wins: the level end stands only once the goal is reached.
  const bool challenge = CurrentGameType() == GameType::DailyChallenge || CurrentGameType() == GameType::LiveEventChallenge;
  return challenge && GameStateUtility::IsInDeathState();
}

void LevelEndFlow::HandlePlayerCrossedLevelEnd() {
  // Only a game in progress is won: a second crossing in the same run must not advance the
  // level, count a checkpoint or record the score again.
  if (!CanWin()) return;
  FPSTrackerUtility::StopTracking();
  vantrel::device::DeviceManager::SetIsBackButtonEnabled(true);
  SoundService::PlaySFX("SFX_InGame_Finish", 1.0f);
  GameStateUtility::State = GameState::Win;
  GameFlowManager::AnalyticsGameData().DidClearLevel = true;
  PlayerDeathFlow::RecordScore(ScoreUtility::CurrentScore());
  if (BasicsTutorialManager* tutorial = BasicsTutorialManager::Manager()) tutorial->CompleteTutorial();
  if (GameplayScreenView* gameplay = GameplayScreen()) gameplay->ShowConfetti(true);
  GameFlowManager::StopSpeedParticles();
  if (VirtualCameraController* camera = GameFlowManager::CameraController()) {
    camera->ZoomIn(true);
    camera->ShouldUpdateScreenX = true;
    camera->ScreenXRuntimeValue = kWinScreenX;
  }
  CompleteLevel(CurrentGameType());
  if (PlayerController* player = GameFlowManager::Player()) {
    // The bird is kept across levels: without this every win after the first would skip
    // the wait for the eggs to break.
    player->DidFinishEggBreakingAnimation = false;
    player->HandleWinGame();
  }
  GameContext::StaticStartRoutine(WinRoutine(UIType::PassiveNarrative));
  ParallaxUtility::EnableParallax(false);
}

void LevelEndFlow::CompleteLevel(GameType type) {
  if (type == GameType::DailyChallenge || type == GameType::LiveEventChallenge) {
    // A challenge's progress is kept by its own services; its scene opens the rescue cage.
    if (IGameScene* scene = GameFlowManager::GameScene()) scene->StartLevelEndCageAnimation();
    return;
  }
  AdvanceLevel();
  PassiveNarrativeService::UpdateFinishedLevelsForSkin(SaveFileAccessor::CurrentPlayerSkinKey());
  if (type == GameType::MiniGame) {
    FinishMiniGame();
  } else {
    if (SaveFile* save = PersistenceService::GetCurrentSaveFile())
      save->CompletedCheckpointCount = engine::SaturatingIncrement(save->CompletedCheckpointCount);
    if (MiniGameService::IsNextLevelMinigame()) MiniGameService::SetIsMinigameInitialSceneOnNextLaunch(true);
  }
  vantrel::ads::AdsManager::DidFinishLevel();
}

void LevelEndFlow::AdvanceLevel() {
  if (CurrentGameType() == GameType::Normal) {
    CheckpointTrigger::SetCurrentCheckpointIndex(0);
    SaveFileAccessor::SetCurrentLevelCheckpointIndex(0);
  }
  LevelProgressionService::SetCurrentClassicLevel(engine::SaturatingIncrement(LevelProgressionService::CurrentClassicLevel()));
  LevelProgressionService::SetTotalLevelsFinished(engine::SaturatingIncrement(LevelProgressionService::TotalLevelsFinished()));
  MiniGameService::HandleWillSkipLevel(LevelProgressionService::CurrentClassicLevel());
  if (LevelProgressionService::AllLevelsFinished())
    LevelProgressionService::ProgressRepeatingLevelTheme();
  else
    LevelProgressionService::UpdateWorldPack(true);
  const std::int32_t finished = LevelProgressionService::TotalLevelsFinished();
  vantrel::analytics::GamesCompletedMilestoneUtility::LogMilestoneIfNeeded(finished);
  vantrel::analytics::GamesCompletedMilestoneUtility::LogTutorialCompleteIfNeeded(finished);
  GameFlowManager::Run().skipLevelInterval = 0;
  if (CurrentGameType() == GameType::MiniGame) LevelProgressionService::PatchSaveDataAfterMinigameIfNeeded();
}

void LevelEndFlow::FinishMiniGame() {
  MiniGameCoinTracker::ProcessLevelComplete();
  MiniGameService::SetDidFinishMinigameForCurrentWorld(true);
  MiniGameService::SetIsMinigameInitialSceneOnNextLaunch(false);
}

engine::Routine LevelEndFlow::WinRoutine(UIType target) {
  co_await engine::WaitForSeconds{kWinFirstWait};
  // A named awaiter: g++ 12 destroys a temporary one with a non-trivial member twice.
  const engine::WaitUntil eggsBroken{[] {
    const PlayerController* player = GameFlowManager::Player();
    return !player || player->DidFinishEggBreakingAnimation;
  }};
  co_await eggsBroken;
  if (PlayerController* player = GameFlowManager::Player()) {
    player->HandlePlayerStateAfterWin();
    player->ToggleHorizontalMovement(false);
  }
  co_await engine::WaitForSeconds{kWinLevelEndWait};
  ShowLevelEndUI(UIType::Gameplay);
  const bool narrativeGame = CurrentGameType() == GameType::Normal || CurrentGameType() == GameType::MiniGame;
  if (narrativeGame && PassiveNarrativeService::CanShowAvailableNarrative(SaveFileAccessor::CurrentPlayerSkinKey()))
    if (IGameUI* ui = GameFlowManager::GameUI()) ui->SwapUI(UIType::Gameplay, target);
}

void LevelEndFlow::ShowLevelEndUI(UIType from) {
  if (IGameUI* ui = GameFlowManager::GameUI()) ui->SwapUI(from, CurrentGameType() == GameType::MiniGame ? UIType::LevelEndMini : UIType::LevelEnd);
}

void LevelEndFlow::EndGameForNextLevel() {
  GameFlowManager::Run().isCurrentLevelNew = true;
  LogManager::HandleGameEnd(GameTypeNumber(CurrentGameType()));
  CurrentLevelUtility::HandlePlayerWillMoveToNextLevel();
  PlayerGhostUtility::ClearPlayerGhosts();
}

void LevelEndFlow::HandleNextLevelButtonPressed() {
  // While a rewarded next level waits for its advert, or once the level end has gone on,
  // another press must not start a second way to the next level; a press that arrives after
  // the next level began would end it and draw another replay level.
  if (s_state.isRewardedNextLevelPending || s_state.isContinuingAfterLevelEnd || !AtLevelEnd()) return;
  EndGameForNextLevel();
  ContinueAfterLevelEnd();
}

void LevelEndFlow::HandleRewardedNextLevelButtonPressed() {
  if (s_state.isRewardedNextLevelPending || s_state.isContinuingAfterLevelEnd || !AtLevelEnd()) return;
  s_state.isRewardedNextLevelPending = true;
  // The game ends for the next level before the advert is asked for: an advert layer that
  // answers at once must find it ended, and only the advert's answer goes on from here.
  if (CurrentGameType() != GameType::DailyChallenge) EndGameForNextLevel();
  RewardedOffer::Show(GameFlowManager::kGameCompletePlacement, [] { RewardCoinsAndContinue(WatchAdCoinReward::Coins); }, &LevelEndFlow::ContinueAfterLevelEnd);
}

void LevelEndFlow::HandleMiniGameRewardedNextLevelButtonPressed(std::int32_t amount) {
  if (s_state.isRewardedNextLevelPending || s_state.isContinuingAfterLevelEnd || !AtLevelEnd()) return;
  s_state.isRewardedNextLevelPending = true;
  PlayerGhostUtility::ClearPlayerGhosts();
  CurrentLevelUtility::HandlePlayerWillMoveToNextLevel();
  RewardedOffer::Show(GameFlowManager::kGameCompletePlacement, [amount] { RewardCoinsAndContinue(amount); }, &LevelEndFlow::ContinueAfterLevelEnd);
}

void LevelEndFlow::GrantRewardedCoins(std::int32_t amount) {
  CoinUtility::AddCoins(amount);
  SaveFileAccessor::SaveChanges();
  AnimatedCoinManager::AddCacheAnimation(GameFlowManager::kRewardCoinAnimationCount);
  GameFlowManager::AnalyticsGameData().CoinsEarnedInLevel += amount;
  GameFlowManager::Run().pendingCoinRewardAnimation = true;
}

void LevelEndFlow::RewardCoinsAndContinue(std::int32_t amount) {
  // The player watched the advert: the coins are theirs even when the level end has moved on.
  GrantRewardedCoins(amount);
  if (!RewardedOffer::CanApply(GameState::Win, GameFlowManager::kGameCompletePlacement)) return;
  ContinueAfterLevelEnd();
}

void LevelEndFlow::ContinueAfterLevelEnd() {
  s_state.isRewardedNextLevelPending = false;
  // One continuation per level end: a late advert callback must not start the chain again.
  if (s_state.isContinuingAfterLevelEnd) return;
  s_state.isContinuingAfterLevelEnd = true;
  if (IsSlotMachineDue()) {
    SlotMachineUtility::RefreshAvailableRolls();
    SlotMachineUtility::SetSkinSlotsReward();
    SlotMachineUtility::ResetRewardChances();
    // Its dismissal goes on with the level end; a slot machine that cannot show goes on now.
    if (PopupService::ShowPopupWithName(GameFlowManager::kSlotMachinePopup)) return;
  }
  ShowLimitedRVSkinsPopup();
}

bool LevelEndFlow::IsSlotMachineDue() {
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  // Without a slot machine there is no popup to close, and the level end would never go on.
  if (!config || !config->EnableFeatures.SlotMachine || !SlotMachineUtility::IsAvailable()) return false;
  if (LevelProgressionService::AllLevelsFinished())
    return LevelProgressionService::TotalLevelsFinished() % kSlotMachineEveryFinishedLevels == 0;
  const std::optional<LevelInfo> played = LevelInfoService::GetLevelInfoWithOrder(CurrentLevelUtility::PlayingLevel());
  return played && played->HasSlotMachineGame;
}

void LevelEndFlow::ShowLimitedRVSkinsPopup() {
  const auto closed = PopupClosed::Bind<&LevelEndFlow::HandleLimitedRVSkinsPopupClosed>();
  LimitedRVSkinsUtility::PopupDismissed().Add(closed);
  LimitedRVSkinsUtility::PopupShowFailed().Add(closed);
  LimitedRVSkinsUtility::TryToDisplayLimitedRVSkinsPopup();
}

void LevelEndFlow::HandleLimitedRVSkinsPopupClosed() {
  const auto closed = PopupClosed::Bind<&LevelEndFlow::HandleLimitedRVSkinsPopupClosed>();
  LimitedRVSkinsUtility::PopupDismissed().Remove(closed);
  LimitedRVSkinsUtility::PopupShowFailed().Remove(closed);
  vantrel::runtime::LogUtility::Verbose("-=-=-=-=-=-=->>> CLOSING LIMITED RV SHOW RATEME");
  ShowRateMeThenRestart();
}

void LevelEndFlow::HideElementsForRateMePopupDisplay() {
  if (IGameUI* ui = GameFlowManager::GameUI()) {
    ui->HideUI(UIType::LevelEndMini);
    ui->HideUI(UIType::PassiveNarrative);
    ui->HideUI(UIType::LevelEnd);
  }
  if (GameplayManagerComponent* gameplay = GameplayManagerComponent::Instance()) gameplay->EnableYolkriseHead(false);
  if (const IGameScene* scene = GameFlowManager::GameScene())
    if (engine::GameObject* generator = scene->LevelGeneratorObject()) generator->SetActive(false);
  vantrel::ads::AdsManager::ToggleBannerAdsVisibility(false);
}

void LevelEndFlow::DismissSlotMachineGame() {
  PopupService::HidePopupWithName(GameFlowManager::kSlotMachinePopup, false);
  ShowRateMeThenRestart();
}

void LevelEndFlow::ShowRateMeThenRestart() {
  PlayerDeathFlow::RestartWhenRateMeCloses();
  RateMeService::DisplayPreRateMePopupIfPossible();
}

void LevelEndFlow::HandleSlotMachineRVRollsRefreshButtonPressed() {
  RewardedOffer::Show(GameFlowManager::kSlotMachinePlacement, [] {
    SlotMachineUtility::RefreshAvailableRolls();
    SlotMachineUtility::SetupSpinButtonWithState();
  }, nullptr);
}

void LevelEndFlow::HandleSkipLevelButtonPressed(const std::function<void()>& startCooldown) {
  if (RewardedOffer::WaivesAdverts()) {
    if (startCooldown) startCooldown();
    SkipLevel();
    return;
  }
  RewardedOffer::Show(GameFlowManager::kSkipLevelPlacement, [startCooldown] {
    if (!RewardedOffer::CanApply(GameState::Death, GameFlowManager::kSkipLevelPlacement)) return;
    if (startCooldown) startCooldown();
    SkipLevel();
    GameFlowManager::Run().pendingCoinRewardAnimation = true;
  }, [] {
    if (!RewardedOffer::CanApply(GameState::Death, GameFlowManager::kSkipLevelPlacement)) return;
    LogManager::HandleGameEnd(GameTypeNumber(CurrentGameType()));
    PlayerDeathFlow::RestartLevel();
  });
  PlayerGhostUtility::ClearPlayerGhosts();
}

void LevelEndFlow::SkipLevel() {
  GameFlowManager::Run().isCurrentLevelNew = true;
  GameFlowManager::AnalyticsGameData().DidClearLevel = true;
  LogManager::HandleGameEnd(GameTypeNumber(CurrentGameType()));
  if (CurrentGameType() == GameType::MiniGame) FinishMiniGame();
  AdvanceLevel();
  ScoreUtility::SetCurrentScore(PlayerDeathFlow::ScoreAtDeath());  // a skip keeps the score of the failed run
  CurrentLevelUtility::HandlePlayerWillMoveToNextLevel();
  PlayerDeathFlow::RestartLevel();
}

void LevelEndFlow::RunPostGameChain() {
  if (CurrentGameType() == GameType::DailyChallenge || CurrentGameType() == GameType::LiveEventChallenge ||
      CurrentGameType() == GameType::MiniGame)
    return;
  YolkriseGameManagerComponent* manager = GameFlowManager::GameManager();
  if (!manager) return;
  std::vector<std::shared_ptr<vantrel::runtime::IChainHandler>> steps;
  for (auto& step : PostGameChainSteps::Create(GameFlowManager::Run().pendingCoinRewardAnimation))
    steps.push_back(std::make_shared<LevelBoundChainStep>(std::move(step), GameFlowManager::ScenesLeft()));
  vantrel::runtime::ChainHandlerRunner::Handle(*manager, steps);
}

}  // namespace yolkrise
