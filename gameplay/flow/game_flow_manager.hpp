#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/math/vec.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"
#include "core/runtime/event.hpp"
#include "engine/routine/routine.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/game_state/game_type.hpp"
#include "gameplay/flow/game_flow_run.hpp"
#include "gameplay/flow/game_mode_launcher.hpp"
#include "gameplay/flow/level_end_flow.hpp"
#include "gameplay/flow/notification_rewards.hpp"
#include "gameplay/flow/player_death_flow.hpp"
#include "gameplay/flow/player_skin_flow.hpp"
#include "gameplay/flow/share_flow.hpp"
#include "gameplay/game_state/ui_type.hpp"
#include "gameplay/flow/i_game_scene.hpp"
#include "gameplay/flow/i_game_ui.hpp"

namespace yolkrise {

class IPlayerSkinStoreItem;
class LeaderboardUIController;
class LevelBaseScript;
class PlayerController;
class VirtualCameraController;
class YolkriseGameManagerComponent;
struct LevelRunStats;
struct RemoteNotificationPayload;

/// The static coordinator of a play: the scene objects (scene manager, bird), the screens
/// and the services of the other subsystems meet here while a game is set up, played,
/// lost and replaced by the next one. It has no instance. Scene objects register
/// themselves when they are created and are held by handles, so a destroyed one reads as
/// missing.
class GameFlowManager {
 public:
  static constexpr std::int32_t PUSH_NOTIF_POPUP_LEVEL_APPEARANCE = 3;
  /// The house skins of a level start: from the beginning, or from a checkpoint.
  static constexpr const char* kProgressingHouseSkin = "house.progressing";
  static constexpr const char* kCheckpointHouseSkin = "house.checkpoint";
  /// The house a level start without checkpoint shows: the one in use, if any house answers it.
  static std::string ChosenHouseSkin();

  // ---- registration
  static IGameScene* GameScene();
  /// The scene manager, which is a component implementing both interfaces.
  static void SetGameScene(IGameScene* scene);
  static IGameUI* GameUI();
  static void SetGameUI(IGameUI* ui);
  /// The start-up object's game manager; the flow's chains of steps run on it.
  static PlayerController* Player();
  /// Called by the bird when it is initialised.
  static void SetPlayer(PlayerController* player);
  /// The camera controller registers itself when it is created.
  static VirtualCameraController* CameraController();
  static void SetCameraController(VirtualCameraController* controller);
  static void Register(YolkriseGameManagerComponent& manager);
  /// The game scene manager is created: the flow takes the controllers it listens to.
  static void InitControllersIfNeeded();
  static YolkriseGameManagerComponent* GameManager();

  // ---- state
  static GameType CurrentGameType() { return GameStateUtility::Type; }
  /// Writes the game type and the analytics' copy of it together.
  static void SetGameType(GameType type);
  static GameType PreviousGameType() { return s_run.previousGameType; }
  static void SetPreviousGameType(GameType type) { s_run.previousGameType = type; }
  static bool DidReviveInCurrentGame() { return s_run.didReviveInCurrentGame; }
  static bool IsCurrentLevelNew() { return s_run.isCurrentLevelNew; }
  static bool DidPlayedLevelInCurrentSession() { return s_run.didPlayedLevelInCurrentSession; }
  static bool CanShowDeathAds() { return s_run.canShowDeathAds; }
  static std::int32_t SkipLevelInterval() { return s_run.skipLevelInterval; }
  static std::int32_t ScoreAtDeath() { return PlayerDeathFlow::ScoreAtDeath(); }
  static std::int32_t MiniGameStartCoinCount() { return s_run.miniGameStartCoinCount; }
  static std::int32_t DailyChallengeRunPoints() { return s_run.dailyChallengeRunPoints; }
  static bool HasNewHighScore() { return PlayerDeathFlow::HasNewHighScore(); }
  static bool PendingCoinRewardAnimation() { return s_run.pendingCoinRewardAnimation; }
  static void SetPendingCoinRewardAnimation(bool value) { s_run.pendingCoinRewardAnimation = value; }
  static bool PendingPlayerSkinReload() { return s_run.pendingPlayerSkinReload; }
  static void SetPendingPlayerSkinReload(bool value) { s_run.pendingPlayerSkinReload = value; }
  /// The per-run statistics record (held by the analytics game data).
  static LevelRunStats& AnalyticsGameData();

  // ---- start of a game
  /// The start control: starts a game unless input is disabled.
  static void HandleStartButtonPressed(bool resetInputOnStart);
  /// Prepares the scene for a new game once its level is built.
  static void HandleLevelLoaded(LevelBaseScript& level);
  /// The scene's speed particles, each only while the quality settings show them.
  static void PlaySpeedParticles();
  static void StopSpeedParticles();
  static void PauseSpeedParticles();
  /// The gameplay screen hides its flying-enemy indicator (a level loads, the bird dies).
  static void HideFlyingEnemyWarning();
  /// The language popup opened: the localiser adds every available language, once a launch.
  static void HandleAddingLanguages();

  // ---- events of a running game
  /// A perfect landing outside fever mode fills the fever meter.
  static void HandlePlayerFeverIncrement();
  /// Fever mode started (before the activity event is raised).
  static void HandleFeverModeActivated();
  /// Fever mode ended: the meter empties and the main music comes back after the fever music.
  static void HandleFeverModeDeactivated();
  /// One coin for the wallet and the run; the gameplay screen shows it after its delay.
  static void IncrementCoins();
  /// One coin for the wallet and the run, counted by the title screen without a display update.
  static void IncrementUndelayedCoins();
  /// Coins granted outside play (rewards, credits, cheats); an amount of 0 or less changes nothing.
  static void AddCoins(std::int32_t amount);
  /// A block, an enemy or a score trigger scored: the points of the game type and level.
  static void HandlePlayerScored();
  /// The points one score event gives now: 25 in a challenge, else the level shown to the
  /// player, times the fever tier's multiplier while tiered fever mode is active.
  static std::int32_t PointsForScoreEvent();

  // ---- enemies of a running game
  static std::int32_t EncounteredEnemyCount() { return s_run.encounteredEnemyCount; }
  static std::int32_t MiniGameDefeatedEnemyCount() { return s_run.miniGameDefeatedEnemyCount; }
  /// Seconds between the coins of a reward.
  static constexpr float CoinAnimationInterval = 0.1f;
  static void IncreaseEncounteredEnemyCount() { ++s_run.encounteredEnemyCount; }
  static void ResetEncounteredEnemyCounter() { s_run.encounteredEnemyCount = 0; }
  static void ResetMiniGameEnemyCounter() { s_run.miniGameDefeatedEnemyCount = 0; }
  /// A rewarded enemy was killed: its configured coins, one by one from its position.
  static void HandleRewardedEnemyKill(engine::Vec3 position);
  /// In a mini-game only: counts the kill and pays the mini-game kill coins.
  static void HandleEnemyDeathForMiniGameIfNeeded(engine::Vec3 position);

  // ---- death, revive, restart and game over (`PlayerDeathFlow`)
  /// The development editor's shortcuts (free revive, skip and points) exist in no build of
  /// the game: a device build never runs in the editor.
  static constexpr bool kRunsInDevelopmentEditor = false;
  /// The advert placements of the game-over screen.
  static constexpr std::string_view kRevivePlacement = "revive";
  static constexpr std::string_view kRVPointsPlacement = "rv_points";
  /// The least a daily-challenge points advert grants.
  static constexpr std::int32_t kMinimumRVPoints = 500;

  /// The bird died: the score is recorded, the state becomes `Death` and the camera shakes.
  static void HandlePlayerDeath() { PlayerDeathFlow::HandlePlayerDeath(); }
  /// The death shake ended: the game over shows (a challenge hands it to its scene).
  static void HandleCameraShakeStopped() { PlayerDeathFlow::HandleCameraShakeStopped(); }
  /// The restart control of the game-over and level-end screens.
  static void HandleRestartButtonPressed() { PlayerDeathFlow::HandleRestartButtonPressed(); }
  /// The revive control of the game-over screen.
  static void HandleReviveButtonPressed() { PlayerDeathFlow::HandleReviveButtonPressed(); }
  /// The points-for-an-advert control of a daily challenge's game over.
  static void HandleRVPointsButtonPressed() { PlayerDeathFlow::HandleRVPointsButtonPressed(); }
  /// Leaves the interior rooms or a redeemed reward: the bird stops, then the restart.
  static void ReloadGameScene() { PlayerDeathFlow::ReloadGameScene(); }
  /// The one way out of a finished game that is not revived: the next scene is loaded.
  static void RestartLevel() { PlayerDeathFlow::RestartLevel(); }
  /// Stores the score as the high score when it beats it, submits a normal game's score and
  /// saves the score data.
  static void RecordScore(std::int32_t score) { PlayerDeathFlow::RecordScore(score); }
  /// The points a daily-challenge points advert grants: the run's points, at least 500.
  static std::int32_t DailyChallengePointsForRV() { return PlayerDeathFlow::DailyChallengePointsForRV(); }

  // ---- level end, next level, skip level and the post-game chain
  // (`LevelEndFlow`)
  static constexpr std::string_view kGameCompletePlacement = "game_complete";
  static constexpr std::string_view kSlotMachinePlacement = "slot_machine";
  static constexpr std::string_view kSkipLevelPlacement = "skip_level";
  static constexpr const char* kSlotMachinePopup = "SlotMachine";
  /// The coins that fly to the counter for a rewarded video's coins.
  static constexpr std::int32_t kRewardCoinAnimationCount = 10;

  /// The level end of the loaded level; its trigger reports it when it starts and whenever
  /// it moves (the level generator places it).
  static void SetLevelEnd(engine::GameObject& levelEnd) { LevelEndFlow::SetLevelEnd(levelEnd); }
  static engine::GameObject* LevelEnd() { return LevelEndFlow::LevelEnd(); }
  /// The bird's head crossed the level end: a game in progress is won. Only a game in
  /// progress, so a second crossing in the same run changes nothing.
  static void HandlePlayerCrossedLevelEnd() { LevelEndFlow::HandlePlayerCrossedLevelEnd(); }
  /// The level-end screens' next-level control.
  static void HandleNextLevelButtonPressed() { LevelEndFlow::HandleNextLevelButtonPressed(); }
  /// The level-end screen's advert control: coins for an advert, then the next level.
  static void HandleRewardedNextLevelButtonPressed() { LevelEndFlow::HandleRewardedNextLevelButtonPressed(); }
  /// The mini-game level-end screen's advert control with the coins it offers.
  static void HandleMiniGameRewardedNextLevelButtonPressed(std::int32_t amount) {
    LevelEndFlow::HandleMiniGameRewardedNextLevelButtonPressed(amount);
  }
  /// The slot machine's spin control when it has no rolls left: more rolls for an advert.
  static void HandleSlotMachineRVRollsRefreshButtonPressed() { LevelEndFlow::HandleSlotMachineRVRollsRefreshButtonPressed(); }
  /// The slot machine closes; the level end goes on to the rate-me offer.
  static void DismissSlotMachineGame() { LevelEndFlow::DismissSlotMachineGame(); }
  /// Before a rate-me or limited-skins popup: the level-end screens, the bird's head, the
  /// level and the banners go.
  static void HideElementsForRateMePopupDisplay() { LevelEndFlow::HideElementsForRateMePopupDisplay(); }
  /// The game-over screen's skip control; `startCooldown` starts the control's cooldown
  /// once the skip is granted.
  static void HandleSkipLevelButtonPressed(const std::function<void()>& startCooldown) {
    LevelEndFlow::HandleSkipLevelButtonPressed(startCooldown);
  }
  /// The passive narrative's dialogue ended; nothing follows from it.
  static void HandleDialogueEnd() {}
  /// The post-game popup steps after a normal game, run by the level load.
  static void RunPostGameChain() { LevelEndFlow::RunPostGameChain(); }
  /// Whether the level end has gone on towards the next level (one continuation per level end).
  static bool IsContinuingAfterLevelEnd() { return LevelEndFlow::IsContinuingAfterLevelEnd(); }

  // ---- scene changes (game_flow_manager_scenes.cpp)
  static constexpr const char* kGameSceneName = "GameScene";
  static constexpr const char* kMiniGameSceneName = "MiniGameScene";
  static constexpr const char* kEmptySceneName = "EmptyScene";
  /// The transition's enter animation before the old scene goes.
  static constexpr float kSceneTransitionSeconds = 0.333f;

  /// Through "EmptyScene" to the named scene, waiting for each load.
  static engine::Routine LoadSceneRoutine(std::string sceneName);
  /// The reset reload: state, resets and game type back, then `LoadSceneRoutine`. A reload
  /// asked for while one runs is dropped.
  static engine::Routine ReloadSceneRoutine(std::string sceneName);
  static engine::Routine ReloadGameSceneRoutine();
  static bool IsReloadingScene() { return s_isReloadingScene; }
  /// How many scene changes the flow has begun: what is made for one level (its post-game
  /// popups) compares it with the count it began with to know the player is still there.
  static std::uint64_t ScenesLeft() { return s_scenesLeft; }
  /// The next level is a mini-game: its scene is loaded.
  static void StartMinigame();
  /// The bird of a mini-game shoots bullets.
  static void SetupPlayerForMinigame() { GameModeLauncher::SetupPlayerForMinigame(); }

  // ---- modes: mini-games, challenges, interior rooms, menu screens, notifications
  /// Notification coins above this are cut down to it; above `AbsurdNotificationCoins` they
  /// are refused: the amount comes from outside the game.
  static constexpr std::int64_t MaxNotificationCoins = 10000;
  static constexpr std::int64_t AbsurdNotificationCoins = 1000000;
  /// The first mini-game's tutorial comes first: the house display is forced off.
  static void SetupForMinigameTutorial() { GameModeLauncher::SetupForMinigameTutorial(); }
  /// The daily challenge starts, after an advert when it needs one.
  static void HandleDailyChallengeStart() { GameModeLauncher::HandleDailyChallengeStart(); }
  /// The live-event challenge starts, after an advert unless none is needed, the start is
  /// forced or a free game is owed.
  static void HandleEventChallengeStart(bool force) { GameModeLauncher::HandleEventChallengeStart(force); }
  /// The interior scene hides the bird's head and house displays.
  static void HideElementsForInteriorRoomsScene() { GameModeLauncher::HideElementsForInteriorRoomsScene(); }
  static constexpr const char* kInteriorSceneName = "InteriorScene";
  /// The title's decorate control: the interior rooms are loaded in place of the level.
  /// False, changing nothing, when the game has no interior scene.
  static bool LoadInteriorRoomsScene();
  /// Whether the scene can be loaded; a missing one is logged once and nothing else happens.
  static bool CanLoadScene(std::string_view sceneName);
  /// The interior rooms screen's coins for an advert (at once after the remove-ads purchase).
  static void HandleInteriorRoomsCoinRV() { GameModeLauncher::HandleInteriorRoomsCoinRV(); }
  static void UpdateCoinCountForInteriorRoomsUI() { GameModeLauncher::UpdateCoinCountForInteriorRoomsUI(); }
  static void UpdateRoomProgressBar() { GameModeLauncher::UpdateRoomProgressBar(); }
  static void AnimateInteriorRoomCoins(std::int32_t amount, float seconds) {
    GameModeLauncher::AnimateInteriorRoomCoins(amount, seconds);
  }
  /// Sharing (`ShareFlow`): the best score of the game over, a leaderboard row, a finished room.
  static void HandleShareBestScore() { ShareFlow::HandleShareBestScore(); }
  static void HandleShareLeaderboardScore(std::string_view rank, std::string_view score) {
    ShareFlow::HandleShareLeaderboardScore(rank, score);
  }
  static void HandleShareRoomComplete() { ShareFlow::HandleShareRoomComplete(); }
  /// Sharing ended: a game over restarts, the interior rooms come back.
  static void HandleShareBestScoreClosing() { ShareFlow::HandleShareBestScoreClosing(); }
  static void HandleShareCancelled() { ShareFlow::HandleShareCancelled(); }
  static void HandleLeaderboardButtonTapped() { GameModeLauncher::HandleLeaderboardButtonTapped(); }
  static void HandlerLeaderboardBackButtonTapped() { GameModeLauncher::HandlerLeaderboardBackButtonTapped(); }
  static void HandleSkinButtonPressed() { GameModeLauncher::HandleSkinButtonPressed(); }
  static void HandleSkinUIClosed() { GameModeLauncher::HandleSkinUIClosed(); }
  /// The current screen's graphics fade in (the last popup closed) or out.
  static void FadeInCurrentUIGraphicElements();
  static void FadeOutCurrentUIGraphicElements();
  /// Shows the skin on the bird and keeps it as the current skin (saved).
  static void ChangePlayerSkinDisplay(const std::string& skinKey) { PlayerSkinFlow::ChangePlayerSkinDisplay(skinKey); }
  /// Makes the skin the player's: the eggs follow it and the change is saved.
  static void EquipSkin(const std::string& skinKey) { PlayerSkinFlow::EquipSkin(skinKey); }
  static void EquipSkinStoreItem(const IPlayerSkinStoreItem& item) { PlayerSkinFlow::EquipSkinStoreItem(item); }
  /// Buys the item when the coins suffice; false, and nothing changed, otherwise.
  static bool TryPurchaseSkinWithCoins(IPlayerSkinStoreItem& item) { return PlayerSkinFlow::TryPurchaseSkinWithCoins(item); }
  /// The title screen counts its coins up by the amount after the delay.
  static void HandleAddCoinsAnimation(std::int32_t amount, float delaySeconds);
  /// In a mini-game, its level-end screen counts its coin text up by `amount` to `coinCount`.
  static void CoinTextAnimationwithDelay(std::int32_t coinCount, std::int32_t amount, float delaySeconds);
  /// A tapped remote notification: its destination, its coins, its live-event offer.
  static void HandleNotificationData(const RemoteNotificationPayload& payload) {
    NotificationRewards::HandleNotificationData(payload);
  }
  /// The coins a notification's amount grants: none for less than 1 or above
  /// `AbsurdNotificationCoins`, at most `MaxNotificationCoins`; a refused or cut amount is logged.
  static std::int32_t NotificationCoinsGranted(std::int64_t amount) {
    return NotificationRewards::NotificationCoinsGranted(amount);
  }
  static void ToggleLoadingUI(bool shown);

  /// Back to the state at launch: nothing registered, every field at its initial value, the
  /// run's reports subscribed.
  static void Reset();

 private:
  // The flow's parts keep the shared counters and flags of the run up to date.
  friend class LevelEndFlow;
  friend class PlayerDeathFlow;

  static constexpr float kPlayScreenX = 0.275f;
  /// The advert coins granted before the reload count up this long after the level loads.
  static constexpr float kPendingCoinAnimationDelay = 1.0f;
  static constexpr const char* kFeverMusic = "BGM_ShootyModeMusic";
  static constexpr const char* kMainMusic = "BGM_MainGameMusic";
  static constexpr float kMusicFadeSeconds = 0.5f;
  static constexpr float kMusicVolume = 0.45f;

  static GameFlowRun& Run() { return s_run; }
  /// The flow takes the reports of the running game's objects (`RunReports`) from launch on;
  /// subscribing again changes nothing.
  static bool SubscribeToRunReports();
  static void ApplyBoostedRevive();
  /// Listens to the leaderboard's back control, unless the screen it listens to still exists.
  static void InitLeaderboardUI();
  /// The level end's house shows its tier, unless a narrative character stands there.
  static void UpdateHouseTierDisplay();
  /// A challenge, or a level played from its beginning.
  static bool IsLevelStartWithoutCheckpoint();
  /// The house skin of the level start, loaded when the gameplay manager has another one.
  static void UpdateHouseSkin();
  static vantrel::runtime::Event<>::Handler HouseSkinLoaded();
  static void HandleHouseSkinLoadingFinished();
  /// The title learns the house has loaded; the bird starts where the house marks it.
  static void ApplyHouseSkinLoaded(bool startsWithoutCheckpoint);
  static void InitCloudMessagingIfNeeded();
  static void OpenSupportChatFromNotification();
  /// Remote skins arrived during a game: the skin loads at the next level load.
  static void DeferPlayerSkinReload() { s_run.pendingPlayerSkinReload = true; }
  /// Ghosts show in the classic games only.
  static void UpdatePlayerGhosts();
  static void HandlePerfectLanding();
  /// Pays the coins one at a time, each flying from the position; runs on the application
  /// context so it outlives a scene change.
  static engine::Routine CoinRewardRoutine(std::int32_t amount, engine::Vec3 position);

  static inline engine::Ref<engine::Component> s_gameScene;
  static inline engine::Ref<engine::Component> s_gameUI;
  static inline engine::Ref<PlayerController> s_player;
  static inline engine::Ref<VirtualCameraController> s_cameraController;
  static inline engine::Ref<YolkriseGameManagerComponent> s_gameManager;
  static inline engine::Ref<LeaderboardUIController> s_leaderboardUI;
  static inline GameFlowRun s_run;
  static inline bool s_isReloadingScene = false;
  static inline std::uint64_t s_scenesLeft = 0;
  static const bool s_listensFromLaunch;
};

}  // namespace yolkrise
