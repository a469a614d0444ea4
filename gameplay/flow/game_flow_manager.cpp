/*
 * Moves a play from level load to start, then handles the running game's events by passing them to
 * sound, screens, analytics and coins. Launch subscribes the handlers to the run reports, through
 * which the bird and the camera controller also register. HandleLevelLoaded disables input and
 * prepares the scene; HandleStartButtonPressed needs input enabled again before it switches the
 * state to InGame. The steps share the run record s_run and the game type in GameStateUtility.
 * Scene objects sit behind handles that can read as null, so most uses check them first.
 */
#include "gameplay/flow/game_flow_manager.hpp"

#include "core/facades/watch_ad_coin_reward.hpp"
#include "core/config/shared_app_config.hpp"
#include "core/effects/particles_component.hpp"
#include "core/facades/ads_manager.hpp"
#include "core/facades/cloud_messaging.hpp"
#include "core/facades/coin_utility.hpp"
#include "core/facades/house_progression_utility.hpp"
#include "core/facades/passive_narrative_service.hpp"
#include "core/facades/querymate_plugin.hpp"
#include "core/facades/fps_tracker_utility.hpp"
#include "core/device/haptics_utility.hpp"
#include "core/facades/live_event_mission_service.hpp"
#include "core/facades/localisation_service.hpp"
#include "core/facades/log_manager.hpp"
#include "core/facades/quality_service.hpp"
#include "core/facades/skin_unlock_progress_tracker.hpp"
#include "core/facades/sound_service.hpp"
#include "core/runtime/chain_handler_runner.hpp"
#include "core/startup/game_context.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/startup/yolkrise_game_manager_component.hpp"
#include "engine/statics/static_reset.hpp"
#include "gameplay/camera/virtual_camera_controller.hpp"
#include "gameplay/enemies/flying_enemy_warning_service.hpp"
#include "gameplay/facades/analytics_game_data_service.hpp"
#include "gameplay/fever/fever_mode_utility.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/game_state/run_reports.hpp"
#include "gameplay/ghosts/player_ghost_utility.hpp"
#include "gameplay/input/input_manager_component.hpp"
#include "gameplay/input/input_utility.hpp"
#include "gameplay/flow/level_begin_steps.hpp"
#include "gameplay/levels/current_level_utility.hpp"
#include "gameplay/levels/level_base_script.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "gameplay/parallax/parallax_utility.hpp"
#include "gameplay/player/player_controller.hpp"
#include "gameplay/score/score_utility.hpp"
#include "gameplay/tutorial/basics_tutorial_manager.hpp"
#include "gameplay/flow/scene_screens.hpp"
#include "gameplay/screens/base_ui_controller.hpp"
#include "gameplay/screens/gameplay_screen_view.hpp"
#include "gameplay/screens/leaderboard_ui_controller.hpp"
#include "gameplay/screens/level_end_mini_screen_view.hpp"
#include "gameplay/skins/gameplay_manager_component.hpp"
#include "gameplay/screens/title_screen_view.hpp"

namespace yolkrise {

// The handle keeps a component, not the interface, so the getter casts across to IGameScene. An
// empty handle gives null, and so does a component that does not implement the interface.
IGameScene* GameFlowManager::GameScene() { return dynamic_cast<IGameScene*>(s_gameScene.Get()); }
// The cast goes from the interface back to the component behind it, because the handle tracks
// engine components. Passing null clears the registration.
void GameFlowManager::SetGameScene(IGameScene* scene) { s_gameScene = dynamic_cast<engine::Component*>(scene); }
IGameUI* GameFlowManager::GameUI() { return dynamic_cast<IGameUI*>(s_gameUI.Get()); }
void GameFlowManager::SetGameUI(IGameUI* ui) { s_gameUI = dynamic_cast<engine::Component*>(ui); }
PlayerController* GameFlowManager::Player() { return s_player.Get(); }
void GameFlowManager::SetPlayer(PlayerController* player) { s_player = player; }
VirtualCameraController* GameFlowManager::CameraController() { return s_cameraController.Get(); }
void GameFlowManager::SetCameraController(VirtualCameraController* controller) { s_cameraController = controller; }
void GameFlowManager::Register(YolkriseGameManagerComponent& manager) { s_gameManager = &manager; }
YolkriseGameManagerComponent* GameFlowManager::GameManager() { return s_gameManager.Get(); }

void GameFlowManager::InitControllersIfNeeded() { InitLeaderboardUI(); }

void GameFlowManager::InitLeaderboardUI() {
  // A live handle means the back control is already subscribed, so repeated calls add no second
  // handler. Once the screen is destroyed the handle reads null, and the next call subscribes to
  // its replacement.
  if (s_leaderboardUI.Get()) return;
  LeaderboardUIController* leaderboard = LeaderboardScreen();
  // With no leaderboard screen yet the handle stays empty, so a later call tries again.
  if (!leaderboard) return;
  s_leaderboardUI = leaderboard;
  leaderboard->BackButtonTapped().Add(vantrel::runtime::Event<>::Handler::Bind<&GameFlowManager::HandlerLeaderboardBackButtonTapped>());
}

// Change the type through here while a game is being set up: writing GameStateUtility::Type alone
// would leave the analytics with the old type.
void GameFlowManager::SetGameType(GameType type) {
  GameStateUtility::Type = type;
  AnalyticsGameDataService::SetGameType(type);
}

LevelRunStats& GameFlowManager::AnalyticsGameData() { return AnalyticsGameDataService::AnalyticsGameData(); }

// Begins a fresh run or continues a revived one; s_run.didReviveInCurrentGame decides which. A
// bird must be registered before input is enabled, since the start acts on it directly.
void GameFlowManager::HandleStartButtonPressed(bool resetInputOnStart) {
  // HandleLevelLoaded turns input off, so a press during the screen transition ends here and
  // changes nothing.
  if (!InputUtility::IsInputEnabled()) return;
  // An unset type has to become Normal before the checks below, such as the one for the boosted
  // revive, which compare against Normal. A type chosen earlier, for example a challenge, is kept.
  if (CurrentGameType() == GameType::Unset) SetGameType(GameType::Normal);
  PlayerController* player = Player();
  if (CurrentGameType() == GameType::MiniGame) {
    // The wallet count before the first pickup is the baseline of this mini-game, and the paid
    // coins restart from 0. With 40 coins at the start and three pickups through IncrementCoins,
    // the wallet reads 43 and miniGamePaidCoins reads 3.
    s_run.miniGameStartCoinCount = CoinUtility::CurrentCoinCount();
    s_run.miniGamePaidCoins = 0;
    player->ForceShootBullets = false;
    player->HandlePlayerStartingState();
  }
  if (BasicsTutorialManager* tutorial = BasicsTutorialManager::Manager()) tutorial->HideTutorial();
  // The state is InGame before the bird starts, so code reached from StartGame already sees a
  // running game.
  GameStateUtility::State = GameState::InGame;
  s_run.didPlayedLevelInCurrentSession = true;
  // Set before StartGame so that the bird starts with this press's choice and not the one left
  // from an earlier start.
  player->ResetInputOnStart = resetInputOnStart;
  player->StartGame();
  CurrentLevelUtility::SetPlayingLevel(CurrentLevelUtility::CurrentLevel());
  s_run.dailyChallengeRunPoints = 0;
  // A revive goes on with the same run: frame tracking continues, and neither the analytics nor
  // the log records another game start.
  if (s_run.didReviveInCurrentGame) {
    FPSTrackerUtility::ContinueTracking();
    ApplyBoostedRevive();
  } else {
    FPSTrackerUtility::StartTracking();
    AnalyticsGameDataService::GameDidStart();
    LogManager::HandleGameStart();
  }
  if (IGameScene* scene = GameScene()) scene->HandleStartButtonPressed();
  if (GameplayScreenView* gameplay = GameplayScreen()) gameplay->SetProgressBarObjectToTrack(&player->GetGameObject());
  if (IGameUI* ui = GameUI()) ui->SwapUI(UIType::Title, UIType::Gameplay);
  ParallaxUtility::EnableParallax(true);
  PlaySpeedParticles();
  if (VirtualCameraController* camera = CameraController()) {
    // The target value is written before the flag that asks the camera to update towards it.
    camera->ScreenXRuntimeValue = kPlayScreenX;
    camera->ShouldUpdateScreenX = true;
  }
  // A house skin that finishes loading after the start must not reach ApplyHouseSkinLoaded, which
  // would set the initial position of a bird already in flight. The next level load subscribes
  // again if it needs to.
  HouseProgressionUtility::HouseSkinLoadingFinished().Remove(HouseSkinLoaded());
  UpdateHouseTierDisplay();
  vantrel::ads::AdsManager::DidStartLevel();
}

void GameFlowManager::UpdateHouseTierDisplay() {
  // Other game types, such as the two challenges, leave the house tiers as they are.
  if (CurrentGameType() != GameType::Normal && CurrentGameType() != GameType::MiniGame) return;
  if (!HouseProgressionUtility::HasLevelEndHouseProgressionController()) return;
  // A narrative character takes the house's place at the level end.
  if (PassiveNarrativeService::CanSetupNPCForLevel(SaveFileAccessor::CurrentPlayerSkinKey()))
    HouseProgressionUtility::HideAllTierComponents();
  else
    HouseProgressionUtility::EnableTierComponentsForCurrentTier();
}

void GameFlowManager::ApplyBoostedRevive() {
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  // The boost applies to Normal games only, and a missing local config counts as the feature being
  // off.
  if (CurrentGameType() == GameType::Normal && config && config->EnableFeatures.BoostedRevive)
    FeverModeUtility::ActivateFeverModeDirectly();
}

// Prepares the scene in a fixed order: bird and house are placed first, then the level-begin steps
// and the post-game chain run, and the bird enters its starting state near the end. It needs a
// registered bird.
void GameFlowManager::HandleLevelLoaded(LevelBaseScript& level) {
  InputUtility::EnableInput(false);  // the screen transition enables it again
  GameplayManagerComponent* gameplay = GameplayManagerComponent::Instance();
  if (s_run.pendingPlayerSkinReload) {
    // Cleared before the routine starts, so one deferred reload leads to one load and later levels
    // do not repeat it.
    s_run.pendingPlayerSkinReload = false;
    // The remote skins arrived during the last game: the skin is loaded now that none runs.
    if (gameplay) gameplay->StartRoutine(gameplay->SetPlayerSkinAsync(SaveFileAccessor::CurrentPlayerSkinKey()));
  }
  // These two fields describe the level about to be played, so they are rewritten at each load;
  // the free-game mark of an earlier live-event run does not carry over.
  LevelRunStats& stats = AnalyticsGameData();
  stats.IsFreeLiveEventGame = false;
  stats.Checkpoint = SaveFileAccessor::CurrentLevelCheckpointIndex();
  PlayerController* player = Player();
  player->SetInitialPosition(level.StartPosition());
  player->GetTransform().SetRotation(0.0f);
  SoundService::ResetBGMToMainBGM(0.45f);
  const engine::Vec2 house = level.BirdhouseBasePosition();
  // The casts drop the fraction towards zero, so the house stands on whole coordinates: a base
  // position of (12.7, -3.4) places it at (12, -3).
  HouseProgressionUtility::PlaceHouse({static_cast<float>(static_cast<int>(house.x)), static_cast<float>(static_cast<int>(house.y)), 0.0f});
  // Comes after the bird and the house are placed, because a skin that is already loaded is
  // applied at once and may replace the level's start position with the one the gameplay manager
  // gives.
  UpdateHouseSkin();
  FeverModeUtility::ResetFeverModeTier();
  ParallaxUtility::ResetParallax();
  ParallaxUtility::EnableParallax(false);
  HideFlyingEnemyWarning();
  if (BasicsTutorialManager* tutorial = BasicsTutorialManager::Manager(); tutorial && tutorial->WillTutorialShow()) {
    tutorial->ShowTutorial(player, BasicsTutorialManager::kLevelStartPosition);
    // The first flight's hint stands where the house does: the house shows from the next
    // level on, as after every scene reload while the tutorial runs.
    if (GameplayManagerComponent* gameplay = GameplayManagerComponent::Instance()) gameplay->EnableHouseDisplay(false);
  }
  UpdatePlayerGhosts();
  if (YolkriseGameManagerComponent* manager = GameManager())
    vantrel::runtime::ChainHandlerRunner::Handle(*manager, LevelBeginSteps::Create());
  RunPostGameChain();
  // The flag carries a reward across the scene reload. It is cleared right after this check, so
  // the coins count up after one load and not after the next.
  if (s_run.pendingCoinRewardAnimation) HandleAddCoinsAnimation(WatchAdCoinReward::Coins, kPendingCoinAnimationDelay);
  s_run.pendingCoinRewardAnimation = false;
  s_run.canShowDeathAds = false;
  InitCloudMessagingIfNeeded();
  player->HandlePlayerStartingState();
  OpenSupportChatFromNotification();
}

// Both challenges count as a fresh start whatever checkpoint is saved. With a saved index of 2, a
// Normal game answers false and a DailyChallenge answers true; with index 0 every type answers
// true.
bool GameFlowManager::IsLevelStartWithoutCheckpoint() {
  return CurrentGameType() == GameType::DailyChallenge || CurrentGameType() == GameType::LiveEventChallenge ||
         SaveFileAccessor::CurrentLevelCheckpointIndex() == 0;
}

std::string GameFlowManager::ChosenHouseSkin() {
  // The player picks the house in the store; a saved key no house answers to falls back to the
  // growing house, so the title never stands empty.
  std::string key = SaveFileAccessor::CurrentHouseSkinKey();
  // Covers both an empty key and a key without a matching house; the saved key itself is left
  // unchanged.
  if (key.empty() || !HouseProgressionUtility::FindHouseSkin(key)) key = kProgressingHouseSkin;
  return key;
}

void GameFlowManager::UpdateHouseSkin() {
  const std::string label = IsLevelStartWithoutCheckpoint() ? ChosenHouseSkin() : std::string(kCheckpointHouseSkin);
  GameplayManagerComponent* gameplay = GameplayManagerComponent::Instance();
  // When the wanted house is already there, no load is started and no finished event can be
  // expected, so the result is applied directly.
  if (gameplay && !gameplay->NeedToLoadHouseAsset(label)) {
    ApplyHouseSkinLoaded(IsLevelStartWithoutCheckpoint());
    return;
  }
  // Removing first keeps a single subscription when an earlier load is still pending. Subscribing
  // before ChangeHouseSkin means a load that finishes within that call is still heard.
  HouseProgressionUtility::HouseSkinLoadingFinished().Remove(HouseSkinLoaded());
  HouseProgressionUtility::HouseSkinLoadingFinished().Add(HouseSkinLoaded());
  if (gameplay) gameplay->ChangeHouseSkin(label);
}

// Builds the same handler for adding and removing, so that Remove finds what Add stored.
vantrel::runtime::Event<>::Handler GameFlowManager::HouseSkinLoaded() {
  return vantrel::runtime::Event<>::Handler::Bind<&GameFlowManager::HandleHouseSkinLoadingFinished>();
}

// The checkpoint question is asked again when the load finishes, so the answer reflects the game
// type and checkpoint of that moment.
void GameFlowManager::HandleHouseSkinLoadingFinished() { ApplyHouseSkinLoaded(IsLevelStartWithoutCheckpoint()); }

void GameFlowManager::ApplyHouseSkinLoaded(bool startsWithoutCheckpoint) {
  if (TitleScreenView* title = TitleScreen()) title->HandleHouseSkinLoadingFinished(startsWithoutCheckpoint);
  const GameplayManagerComponent* gameplay = GameplayManagerComponent::Instance();
  PlayerController* player = Player();
  if (!gameplay || !player) return;
  // A missing start position keeps the one set from the level. Only x and y are taken over; the
  // depth is dropped.
  if (const std::optional<engine::Vec3> start = gameplay->PlayerStartPosition()) player->SetInitialPosition({start->x, start->y});
}

void GameFlowManager::InitCloudMessagingIfNeeded() {
  // With the threshold at 3, classic level 2 does nothing and level 3 or higher initialises
  // messaging. This runs at each level load, not just on reaching the threshold.
  if (LevelProgressionService::CurrentClassicLevel() >= PUSH_NOTIF_POPUP_LEVEL_APPEARANCE)
    vantrel::analytics::CloudMessaging::InitializeCloudMessaging();
}

void GameFlowManager::OpenSupportChatFromNotification() {
  if (QuerymatePlugin::IsTapRemoteNotification()) QuerymatePlugin::OpenQuerymate();
}

void GameFlowManager::HideFlyingEnemyWarning() { FlyingEnemyWarningService::HideFlyingEnemyIndicator(); }

void GameFlowManager::HandleAddingLanguages() {
  if (s_run.didAddLanguages) return;
  s_run.didAddLanguages = true;
  LocalisationService::AddCurrentlyAvailableLanguages();
}

void GameFlowManager::UpdatePlayerGhosts() {
  PlayerGhostUtility::EnablePlayerGhosts(CurrentGameType() != GameType::DailyChallenge &&
                                         CurrentGameType() != GameType::LiveEventChallenge && CurrentGameType() != GameType::MiniGame);
}

namespace {
// Shared gate for play, stop and pause: the action runs only when a scene is registered, it has
// particles and the quality settings show them. Otherwise the call does nothing.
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
  // During fever mode a perfect landing gives no vibration, meter step, sound or statistic through
  // this path.
  if (FeverModeUtility::IsFeverModeActive()) return;
  HapticsUtility::VibrateOnFeverIncrement();
  FeverModeUtility::IncrementFeverModeTrigger();
  SoundService::PlaySFX("SFX_InGame_Perfect", 0.75f);
  // Read after the increment, so the screen shows the count that includes this landing.
  if (GameplayScreenView* gameplay = GameplayScreen()) gameplay->SetHeadCount(FeverModeUtility::CurrentFeverModeTriggerCount());
  HandlePerfectLanding();
}

// Shows the landing and counts it in the run's statistics and towards skin unlocks. Live-event
// missions hear of it only in a live-event challenge.
void GameFlowManager::HandlePerfectLanding() {
  if (GameplayScreenView* gameplay = GameplayScreen()) gameplay->ShowPerfectLandingUI();
  ++AnalyticsGameData().PerfectLandings;
  SkinUnlockProgressTracker::PerfectLanding();
  if (CurrentGameType() == GameType::LiveEventChallenge) LiveEventMissionService::OnPlayerPerfectLanding();
}

void GameFlowManager::HandleFeverModeActivated() {
  SoundService::PlayBGMWithFadeTransition(kFeverMusic, kMusicFadeSeconds, false, kMusicVolume);
  if (GameplayScreenView* gameplay = GameplayScreen()) gameplay->ShowPerfectLandingUI();
  SkinUnlockProgressTracker::FeverModeActivated();
}

void GameFlowManager::HandleFeverModeDeactivated() {
  if (GameplayScreenView* gameplay = GameplayScreen()) gameplay->SetHeadCount(0);
  // The fever track plays to its end before the main music comes back.
  SoundService::WaitForBGMToFinish([] { SoundService::FadeInBGM(kMainMusic, kMusicFadeSeconds, true, kMusicVolume); });
}

void GameFlowManager::IncrementCoins() {
  // The wallet is raised first because the screen below is given the current count, which must
  // include this coin.
  IncrementUndelayedCoins();
  if (CurrentGameType() == GameType::MiniGame) ++s_run.miniGamePaidCoins;
  if (GameplayScreenView* gameplay = GameplayScreen()) gameplay->TimedSetCoins(CoinUtility::CurrentCoinCount());
}

// Raises the wallet and the run's earned coins together, so every path that pays through here
// keeps the two in step.
void GameFlowManager::IncrementUndelayedCoins() {
  CoinUtility::AddCoins(1);
  ++AnalyticsGameData().CoinsEarnedInLevel;
}

void GameFlowManager::HandleAddCoinsAnimation(std::int32_t amount, float delaySeconds) {
  if (TitleScreenView* title = TitleScreen()) title->AddCoinsWithAnimation(amount, delaySeconds);
}

void GameFlowManager::CoinTextAnimationwithDelay(std::int32_t coinCount, std::int32_t amount, float delaySeconds) {
  // Outside a mini-game the call is ignored, even if the level-end screen exists.
  if (CurrentGameType() != GameType::MiniGame) return;
  if (LevelEndMiniScreenView* levelEnd = LevelEndMiniScreen()) levelEnd->AnimateCoinsTextUpdate(coinCount, amount, delaySeconds);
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

// Takes the handler as a template argument, so the same function gives an equal handler on each
// call. Removing it before adding makes repeated subscription harmless: after two calls the report
// still calls it once.
template <auto Function, class... Args>
void Subscribe(RunReports::Report<Args...>& report) {
  const auto handler = RunReports::Report<Args...>::Handler::template Bind<Function>();
  report.Remove(handler);
  report.Add(handler);
}

}  // namespace

// Returns a value so that it can run as the initialiser of a static constant, before main code
// calls into the flow. A new report handler belongs in this list, since Reset also uses it to
// restore the subscriptions.
bool GameFlowManager::SubscribeToRunReports() {
  Subscribe<&GameFlowManager::IncrementCoins>(RunReports::CoinCollected);
  Subscribe<&GameFlowManager::HandlePlayerScored>(RunReports::PlayerScored);
  Subscribe<&GameFlowManager::HandlePlayerFeverIncrement>(RunReports::PlayerFeverIncrement);
  Subscribe<&GameFlowManager::HandleFeverModeActivated>(RunReports::FeverModeActivated);
  Subscribe<&GameFlowManager::HandleFeverModeDeactivated>(RunReports::FeverModeDeactivated);
  Subscribe<&GameFlowManager::DeferPlayerSkinReload>(RunReports::PlayerSkinReloadDeferred);
  Subscribe<&GameFlowManager::SetPlayer>(RunReports::PlayerInitialised);
  Subscribe<&GameFlowManager::HandlePlayerDeath>(RunReports::PlayerDied);
  Subscribe<&GameFlowManager::SetCameraController>(RunReports::CameraControllerCreated);
  Subscribe<&GameFlowManager::IncreaseEncounteredEnemyCount>(RunReports::EnemyEncountered);
  Subscribe<&GameFlowManager::HandleRewardedEnemyKill>(RunReports::RewardedEnemyKilled);
  Subscribe<&GameFlowManager::HandleEnemyDeathForMiniGameIfNeeded>(RunReports::EnemyDied);
  Subscribe<&GameFlowManager::SetLevelEnd>(RunReports::LevelEndPlaced);
  Subscribe<&GameFlowManager::HandlePlayerCrossedLevelEnd>(RunReports::PlayerCrossedLevelEnd);
  // The speed particles freeze while the tutorial is shown and play on when it is hidden.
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
  s_leaderboardUI.Reset();
  // Replacing the whole record returns its counters and flags to their defaults, so a field added
  // to GameFlowRun needs no line here.
  s_run = {};
  s_isReloadingScene = false;
  PlayerDeathFlow::Reset();
  LevelEndFlow::Reset();
  // The event belongs to HouseProgressionUtility and not to the flow, so a subscription left by a
  // pending house load has to be taken off explicitly.
  HouseProgressionUtility::HouseSkinLoadingFinished().Remove(HouseSkinLoaded());
  GameStateUtility::State = GameState::Idle;
  AnalyticsGameDataService::SetGameType(GameType::Unset);
  // The static initialiser runs once per process, so the subscriptions are renewed here in case
  // the reports were emptied in the meantime.
  SubscribeToRunReports();
}

namespace {

// Each test plays from a game flow at launch.
const engine::StaticReset kReset{&GameFlowManager::Reset};

}  // namespace

}  // namespace yolkrise
