#include "gameplay/flow/game_flow_manager.hpp"

#include "core/config/shared_app_config.hpp"
#include "core/effects/particles_component.hpp"
#include "core/facades/ads_manager.hpp"
#include "core/facades/coin_utility.hpp"
#include "core/facades/fps_tracker_utility.hpp"
#include "core/facades/haptics_utility.hpp"
#include "core/facades/live_event_mission_service.hpp"
#include "core/facades/log_manager.hpp"
#include "core/facades/quality_service.hpp"
#include "core/facades/skin_unlock_progress_tracker.hpp"
#include "core/facades/sound_service.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/startup/yolkrise_game_manager_component.hpp"
#include "gameplay/camera/virtual_camera_controller.hpp"
#include "gameplay/facades/analytics_game_data_service.hpp"
#include "gameplay/fever/fever_mode_utility.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/game_state/run_reports.hpp"
#include "gameplay/ghosts/player_ghost_utility.hpp"
#include "gameplay/input/input_manager_component.hpp"
#include "gameplay/input/input_utility.hpp"
#include "gameplay/levels/current_level_utility.hpp"
#include "gameplay/levels/level_base_script.hpp"
#include "gameplay/parallax/parallax_utility.hpp"
#include "gameplay/player/player_controller.hpp"
#include "gameplay/score/score_utility.hpp"
#include "gameplay/tutorial/basics_tutorial_manager.hpp"
#include "gameplay/flow/title_screen.hpp"
#include "gameplay/screens/base_ui_controller.hpp"
#include "gameplay/screens/title_ui_controller.hpp"

namespace yolkrise {

IGameScene* GameFlowManager::GameScene() { return dynamic_cast<IGameScene*>(s_gameScene.Get()); }
void GameFlowManager::SetGameScene(IGameScene* scene) { s_gameScene = dynamic_cast<engine::Component*>(scene); }
IGameUI* GameFlowManager::GameUI() { return dynamic_cast<IGameUI*>(s_gameUI.Get()); }
void GameFlowManager::SetGameUI(IGameUI* ui) { s_gameUI = dynamic_cast<engine::Component*>(ui); }
PlayerController* GameFlowManager::Player() { return s_player.Get(); }
void GameFlowManager::SetPlayer(PlayerController* player) { s_player = player; }
VirtualCameraController* GameFlowManager::CameraController() { return s_cameraController.Get(); }
void GameFlowManager::SetCameraController(VirtualCameraController* controller) { s_cameraController = controller; }
void GameFlowManager::Register(YolkriseGameManagerComponent& manager) { s_gameManager = &manager; }
YolkriseGameManagerComponent* GameFlowManager::GameManager() { return s_gameManager.Get(); }

void GameFlowManager::SetGameType(GameType type) {
  GameStateUtility::Type = type;
  AnalyticsGameDataService::SetGameType(type);
}

LevelRunStats& GameFlowManager::AnalyticsGameData() { return AnalyticsGameDataService::AnalyticsGameData(); }

void GameFlowManager::HandleStartButtonPressed(bool resetInputOnStart) {
  if (!InputUtility::IsInputEnabled()) return;
  if (CurrentGameType() == GameType::Unset) SetGameType(GameType::Normal);
  PlayerController* player = Player();
  if (CurrentGameType() == GameType::MiniGame) {
    s_run.miniGameStartCoinCount = CoinUtility::CurrentCoinCount();
    player->ForceShootBullets = false;
  }
  if (BasicsTutorialManager* tutorial = BasicsTutorialManager::Manager()) tutorial->HideTutorial();
  GameStateUtility::State = GameState::InGame;
  s_run.didPlayedLevelInCurrentSession = true;
  player->ResetInputOnStart = resetInputOnStart;
  player->StartGame();
  CurrentLevelUtility::SetPlayingLevel(CurrentLevelUtility::CurrentLevel());
  s_run.dailyChallengeRunPoints = 0;
  if (s_run.didReviveInCurrentGame) {
    FPSTrackerUtility::ContinueTracking();
    ApplyBoostedRevive();
  } else {
    FPSTrackerUtility::StartTracking();
    AnalyticsGameDataService::GameDidStart();
    LogManager::HandleGameStart();
  }
  if (IGameScene* scene = GameScene()) scene->HandleStartButtonPressed();
  if (IGameUI* ui = GameUI()) ui->SwapUI(UIType::Title, UIType::Gameplay);
  ParallaxUtility::EnableParallax(true);
  PlaySpeedParticles();
  if (VirtualCameraController* camera = CameraController()) {
    camera->ScreenXRuntimeValue = kPlayScreenX;
    camera->ShouldUpdateScreenX = true;
  }
  vantrel::ads::AdsManager::DidStartLevel();
}

void GameFlowManager::ApplyBoostedRevive() {
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  if (CurrentGameType() == GameType::Normal && config && config->EnableFeatures.BoostedRevive)
    FeverModeUtility::ActivateFeverModeDirectly();
}

void GameFlowManager::HandleLevelLoaded(LevelBaseScript& level) {
  InputUtility::EnableInput(false);  // the screen transition enables it again
  LevelRunStats& stats = AnalyticsGameData();
  stats.IsFreeLiveEventGame = false;
  stats.Checkpoint = SaveFileAccessor::CurrentLevelCheckpointIndex();
  PlayerController* player = Player();
  player->SetInitialPosition(level.StartPosition());
  player->GetTransform().SetRotation(0.0f);
  SoundService::ResetBGMToMainBGM(0.45f);
  FeverModeUtility::ResetFeverModeTier();
  ParallaxUtility::ResetParallax();
  ParallaxUtility::EnableParallax(false);
  if (BasicsTutorialManager* tutorial = BasicsTutorialManager::Manager(); tutorial && tutorial->WillTutorialShow())
    tutorial->ShowTutorial(player, BasicsTutorialManager::kLevelStartPosition);
  UpdatePlayerGhosts();
  RunPostGameChain();
  s_run.pendingCoinRewardAnimation = false;
  s_run.canShowDeathAds = false;
}

void GameFlowManager::UpdatePlayerGhosts() {
  PlayerGhostUtility::EnablePlayerGhosts(CurrentGameType() != GameType::DailyChallenge &&
                                         CurrentGameType() != GameType::LiveEventChallenge && CurrentGameType() != GameType::MiniGame);
}

namespace {
template <class Action>
void WithSpeedParticles(Action&& action) {
  IGameScene* scene = GameFlowManager::GameScene();
  ParticlesComponent* particles = scene ? scene->SpeedParticles() : nullptr;
  if (particles && QualityService::ShowSpeedParticles()) action(*particles);
}
}  // namespace

void GameFlowManager::PlaySpeedParticles() {
  WithSpeedParticles([](ParticlesComponent& p) { p.Play(); });
}
void GameFlowManager::StopSpeedParticles() {
  WithSpeedParticles([](ParticlesComponent& p) { p.Stop(); });
}
void GameFlowManager::PauseSpeedParticles() {
  WithSpeedParticles([](ParticlesComponent& p) { p.Pause(); });
}

void GameFlowManager::HandlePlayerFeverIncrement() {
  if (FeverModeUtility::IsFeverModeActive()) return;
  HapticsUtility::VibrateOnFeverIncrement();
  FeverModeUtility::IncrementFeverModeTrigger();
  SoundService::PlaySFX("SFX_InGame_Perfect", 0.75f);
  HandlePerfectLanding();
}

void GameFlowManager::HandlePerfectLanding() {
  ++AnalyticsGameData().PerfectLandings;
  SkinUnlockProgressTracker::PerfectLanding();
  if (CurrentGameType() == GameType::LiveEventChallenge) LiveEventMissionService::OnPlayerPerfectLanding();
}

void GameFlowManager::HandleFeverModeActivated() { SkinUnlockProgressTracker::FeverModeActivated(); }

void GameFlowManager::IncrementCoins() {
  CoinUtility::AddCoins(1);
  ++AnalyticsGameData().CoinsEarnedInLevel;
}

void GameFlowManager::HandleAddCoinsAnimation(std::int32_t amount, float delaySeconds) {
  if (TitleUIController* title = TitleScreen()) title->AddCoinsWithAnimation(amount, delaySeconds);
}

void GameFlowManager::FadeInCurrentUIGraphicElements() {
  const IGameScene* scene = GameFlowManager::GameScene();
  if (BaseUIController* current = scene ? scene->CurrentUIController() : nullptr) current->ShowGraphicUIElements();
}

void GameFlowManager::FadeOutCurrentUIGraphicElements() {
  const IGameScene* scene = GameFlowManager::GameScene();
  if (BaseUIController* current = scene ? scene->CurrentUIController() : nullptr) current->HideGraphicUIElements();
}

void GameFlowManager::ToggleLoadingUI(bool shown) {
  const IGameScene* scene = GameFlowManager::GameScene();
  if (engine::GameObject* loading = scene ? scene->LoadingUI() : nullptr) loading->SetActive(shown);
}

namespace {

template <auto Function, class... Args>
void Subscribe(RunReports::Report<Args...>& report) {
  const auto handler = RunReports::Report<Args...>::Handler::template Bind<Function>();
  report.Remove(handler);
  report.Add(handler);
}

}  // namespace

bool GameFlowManager::SubscribeToRunReports() {
  Subscribe<&GameFlowManager::IncrementCoins>(RunReports::CoinCollected);
  Subscribe<&GameFlowManager::HandlePlayerScored>(RunReports::PlayerScored);
  Subscribe<&GameFlowManager::HandlePlayerFeverIncrement>(RunReports::PlayerFeverIncrement);
  Subscribe<&GameFlowManager::HandleFeverModeActivated>(RunReports::FeverModeActivated);
  Subscribe<&GameFlowManager::SetPlayer>(RunReports::PlayerInitialised);
  Subscribe<&GameFlowManager::HandlePlayerDeath>(RunReports::PlayerDied);
  Subscribe<&GameFlowManager::SetCameraController>(RunReports::CameraControllerCreated);
  Subscribe<&GameFlowManager::IncreaseEncounteredEnemyCount>(RunReports::EnemyEncountered);
  Subscribe<&GameFlowManager::HandleRewardedEnemyKill>(RunReports::RewardedEnemyKilled);
  Subscribe<&GameFlowManager::HandleEnemyDeathForMiniGameIfNeeded>(RunReports::EnemyDied);
  Subscribe<&GameFlowManager::SetLevelEnd>(RunReports::LevelEndPlaced);
  Subscribe<&GameFlowManager::HandlePlayerCrossedLevelEnd>(RunReports::PlayerCrossedLevelEnd);
  Subscribe<&GameFlowManager::PauseSpeedParticles>(RunReports::TutorialShown);
  Subscribe<&GameFlowManager::PlaySpeedParticles>(RunReports::TutorialHidden);
  return true;
}

// The objects that report may exist before anything else of the game runs, so the flow
// listens from launch. The reports are constant-initialised, so they exist before this.
const bool GameFlowManager::s_listensFromLaunch = GameFlowManager::SubscribeToRunReports();

void GameFlowManager::Reset() {
  GameStateUtility::Type = GameType::Unset;
  s_gameScene.Reset();
  s_gameUI.Reset();
  s_player.Reset();
  s_cameraController.Reset();
  s_gameManager.Reset();
  s_run = {};
  s_isReloadingScene = false;
  PlayerDeathFlow::Reset();
  LevelEndFlow::Reset();
  GameStateUtility::State = GameState::Idle;
  AnalyticsGameDataService::SetGameType(GameType::Unset);
  SubscribeToRunReports();
}

}  // namespace yolkrise
