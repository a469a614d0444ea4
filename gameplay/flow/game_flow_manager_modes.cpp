// The game flow's modes beside a normal level: the mini-game set-up, the challenges, the
// interior rooms, the menu screens and opened notifications.
#include <algorithm>
#include <string>

#include "core/facades/animated_coin_manager.hpp"
#include "core/facades/coin_utility.hpp"
#include "core/facades/log_manager.hpp"
#include "core/facades/popup_service.hpp"
#include "core/facades/skin_progression_service.hpp"
#include "core/facades/skin_unlock_progress_tracker.hpp"
#include "core/logging/log_utility.hpp"
#include "core/observing/observer_hub.hpp"
#include "core/persistence/persistence_service.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/save/save_file.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "core/startup/game_context.hpp"
#include "core/facades/ads_manager.hpp"
#include "engine/render/camera.hpp"
#include "gameplay/camera/render_camera_component.hpp"
#include "gameplay/eggs/egg_pool_utility.hpp"
#include "gameplay/facades/daily_challenge_utility.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "gameplay/facades/remote_notification_payload.hpp"
#include "gameplay/facades/skin_store_item.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/flow/player_skin_equipped_message.hpp"
#include "gameplay/ghosts/player_ghost_utility.hpp"
#include "gameplay/player/player_controller.hpp"
#include "gameplay/scenes/base_ui_controller.hpp"
#include "gameplay/stats/level_run_stats.hpp"
#include "gameplay/scenes/title_ui_controller.hpp"
#include "gameplay/skins/gameplay_manager_component.hpp"

namespace yolkrise {

namespace {

constexpr std::int32_t kCoinsPerAnimatedCoin = 5;
constexpr const char* kLiveEventPopup = "LiveEvent";

// Gives null when no scene is registered, when the scene has no title screen, or when that screen
// is of another type, since dynamic_cast of a null pointer is null too. Callers test the result
// and skip their title work.
TitleUIController* TitleScreen() {
  const IGameScene* scene = GameFlowManager::GameScene();
  return scene ? dynamic_cast<TitleUIController*>(scene->TitleScreenUIController()) : nullptr;
}

}  // namespace

void GameFlowManager::SetupForMinigameTutorial() {
  GameplayManagerComponent::Instance()->ForceEnableHouseDisplay(true, false);
  if (TitleUIController* title = TitleScreen()) title->ToggleTapToStartUI(false);
}

// Follows SetupForMinigameTutorial, which hides the tap-to-start prompt; this brings it back and
// makes the player shoot. The player and the title are tested separately, so one can be missing
// and the other is still set up.
void GameFlowManager::SetupPlayerForMinigame() {
  if (PlayerController* player = Player()) player->ForceShootBullets = true;
  if (TitleUIController* title = TitleScreen()) title->ToggleTapToStartUI(true);
}

void GameFlowManager::HideElementsForInteriorRoomsScene() {
  GameplayManagerComponent* gameplay = GameplayManagerComponent::Instance();
  gameplay->EnableYolkriseHead(false);
  gameplay->EnableHouseDisplay(false);
}

// ---- challenges

namespace {

constexpr const char* kDailyChallengePlacement = "daily_challenge";
constexpr const char* kLiveEventPlacement = "live_event";
constexpr const char* kChallengeSceneName = "EndlessScene";
constexpr float kTitleRestoreSeconds = 1.0f;
// The skin rules of this type count daily-challenge plays; a live-event game counts too.
constexpr std::int32_t kPlayDailyChallengeRule = SkinProgressionService::PlayDailyChallengeRule;

void SetTitleInteractable(bool interactable) {
  if (TitleUIController* title = TitleScreen()) title->SetInteractable(interactable);
}

// The title is looked up after the wait, not before it, so the routine holds no pointer to a
// screen that may have gone with its scene meanwhile.
engine::Routine TitleInteractableAfter(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  SetTitleInteractable(true);
  co_await engine::NextFrame();
}

}  // namespace

void GameFlowManager::RestoreTitleAfterDelay(float seconds) { GameContext::StaticStartRoutine(TitleInteractableAfter(seconds)); }

void GameFlowManager::OfferChallengeAdvert(const char* placement, void (*start)()) {
  // The title waits for the advert; a failed or missing one gives it back at once.
  SetTitleInteractable(false);
  // The reward callback captures `start` by value because it may run after this function has
  // returned; a plain function pointer has no lifetime to outlast.
  vantrel::ads::AdsManager::ShowRV(
      placement,
      [start] {
        RestoreTitleAfterDelay(kTitleRestoreSeconds);
        // The advert takes time, and the game may have left Idle meanwhile. The challenge then
        // does not start, but the title still gets its touches back after the delay.
        if (GameStateUtility::State == GameState::Idle) start();
      },
      [] { SetTitleInteractable(true); });
}

void GameFlowManager::HandleDailyChallengeStart() {
  if (!DailyChallengeUtility::NeedsAdsForChallenge()) {
    StartDailyChallenge();
    return;
  }
  OfferChallengeAdvert(kDailyChallengePlacement, &StartDailyChallenge);
}

// The type is set before the scene load begins. The load must go through LoadSceneRoutine:
// ReloadSceneRoutine sets the type back to Unset, and the challenge scene would then no longer
// count as a daily challenge.
void GameFlowManager::StartDailyChallenge() {
  PlayerGhostUtility::ClearPlayerGhosts();
  DailyChallengeUtility::StartDailyChallenge();
  SetGameType(GameType::DailyChallenge);
  GameContext::StaticStartRoutine(LoadSceneRoutine(kChallengeSceneName));
}

// One of three conditions is enough to skip the advert: none is needed, the caller forces the
// start, or the game is free. With an advert needed, `force` false and a free game due, the
// challenge starts at once.
void GameFlowManager::HandleEventChallengeStart(bool force) {
  if (!LiveEventService::NeedsAdsForChallenge() || force || LiveEventService::GetsFreeLiveEventGame()) {
    StartEventChallenge();
    return;
  }
  OfferChallengeAdvert(kLiveEventPlacement, &StartEventChallenge);
}

void GameFlowManager::StartEventChallenge() {
  PlayerGhostUtility::ClearPlayerGhosts();
  SkinProgressionService::AddProgressAll(kPlayDailyChallengeRule, 1, true);
  SetGameType(GameType::LiveEventChallenge);
  // Read before the event id below is written as played, so the flag tells whether this game was
  // free at its start and that write cannot change the answer.
  AnalyticsGameData().IsFreeLiveEventGame = LiveEventService::GetsFreeLiveEventGame();
  // Without a current event the last played id keeps its old value. The save comes after this step
  // so that it takes in the new id.
  if (const auto id = LiveEventService::CurrentEventID()) SaveFileAccessor::SetLastEventPlayedID(std::to_string(*id));
  SaveFileAccessor::SaveChanges();
  GameContext::StaticStartRoutine(LoadSceneRoutine(kChallengeSceneName));
}

// ---- menu screens

void GameFlowManager::SwapUIWithMainCamera(UIType from, UIType to, bool mainCameraOn) {
  if (IGameUI* ui = GameUI()) ui->SwapUI(from, to);
  // The screen covers the level, so the level's camera rests meanwhile.
  if (engine::Camera* camera = RenderCameraComponent::MainCamera()) camera->GetGameObject().SetActive(mainCameraOn);
}

// Switches the level's camera off; HandlerLeaderboardBackButtonTapped switches it on again. The
// skin screen's open and close handlers form the same pair, so a new way out of either screen must
// also pass true.
void GameFlowManager::HandleLeaderboardButtonTapped() {
  SwapUIWithMainCamera(UIType::Title, UIType::Leaderboard, false);
  SkinUnlockProgressTracker::CheckTheLeaderboard();
}

void GameFlowManager::HandlerLeaderboardBackButtonTapped() { SwapUIWithMainCamera(UIType::Leaderboard, UIType::Title, true); }

void GameFlowManager::HandleSkinButtonPressed() { SwapUIWithMainCamera(UIType::Title, UIType::PlayerSkin, false); }

void GameFlowManager::HandleSkinUIClosed() {
  // The swap comes first because the fade below acts on the scene's current screen, which is the
  // one last switched to. In the other order the fade would reach the skin screen instead of the
  // title.
  SwapUIWithMainCamera(UIType::PlayerSkin, UIType::Title, true);
  FadeInCurrentUIGraphicElements();
  // Puts the skin with the saved key on the player, which is how a key stored by EquipSkin reaches
  // the display once the skin screen closes.
  ChangePlayerSkinDisplay(SaveFileAccessor::CurrentPlayerSkinKey());
}

void GameFlowManager::FadeInCurrentUIGraphicElements() {
  const IGameScene* scene = GameScene();
  if (BaseUIController* current = scene ? scene->CurrentUIController() : nullptr) current->ShowGraphicUIElements();
}

void GameFlowManager::FadeOutCurrentUIGraphicElements() {
  const IGameScene* scene = GameScene();
  if (BaseUIController* current = scene ? scene->CurrentUIController() : nullptr) current->HideGraphicUIElements();
}

void GameFlowManager::ToggleLoadingUI(bool shown) {
  const IGameScene* scene = GameScene();
  if (engine::GameObject* loading = scene ? scene->LoadingUI() : nullptr) loading->SetActive(shown);
}

// ---- skins

void GameFlowManager::ChangePlayerSkinDisplay(const std::string& skinKey) {
  GameplayManagerComponent::Instance()->ChangePlayerSkin(skinKey, false);
  // The key is written in two places: through the accessor here, and into
  // SkinProgressionData.CurrentPlayerSkin below. Keep the two together, or they can name different
  // skins.
  SaveFileAccessor::SetCurrentPlayerSkinKey(skinKey);
  PersistenceService::SaveWithModifications(
      [&skinKey](SaveFile& save) { save.SkinProgressionData.CurrentPlayerSkin = skinKey; });
}

// Stores the key and changes the eggs, but does not touch the player's displayed skin;
// ChangePlayerSkinDisplay does that. The save comes last so that it covers both the current key
// and the recent full-unlock key.
void GameFlowManager::EquipSkin(const std::string& skinKey) {
  SaveFileAccessor::SetCurrentPlayerSkinKey(skinKey);
  // A skin in preview becomes the current one but is not remembered as the recent full unlock.
  // Equip an unlocked A and then a previewed B: the current key is B, the remembered one stays A.
  if (!SkinProgressionService::IsSkinIDInPreview(skinKey))
    if (SkinProgressionData* progression = SaveFileAccessor::SkinProgressionData())
      progression->RecentEquippedFullUnlockSkin = skinKey;
  EggPoolUtility::ChangeEggSkins(skinKey);
  LogManager::HandleSkinChange(skinKey);
  SkinUnlockProgressTracker::ChangePlayerSkin();
  SaveFileAccessor::SaveChanges();
}

void GameFlowManager::EquipSkinStoreItem(const ISkinStoreItem& item) {
  EquipSkin(item.PlayerSkinStoreItemKey());
  // Sent after EquipSkin, so an observer that reads the current skin key already finds the new
  // one.
  vantrel::observing::ObserverHub::NotifyObservers(PlayerSkinEquippedMessage{});
}

// False means too few coins, with nothing changed. A count equal to the cost is enough: 100 coins
// buy a skin that costs 100, while 99 do not.
bool GameFlowManager::TryPurchaseSkinWithCoins(ISkinStoreItem& item) {
  const std::int32_t cost = item.PlayerSkinStoreCost();
  if (CoinUtility::CurrentCoinCount() < cost) return false;
  item.UnlockPlayerSkin(true, false, true);
  CoinUtility::SubtractCoins(cost);
  // The callback reads the wallet when it runs, so the subtraction must come before it for the
  // save to hold the reduced count.
  PersistenceService::SaveWithModifications([](SaveFile& save) { save.CoinCount = CoinUtility::CurrentCoinCount(); });
  LogManager::HandleSkinPurchase(item.PlayerSkinStoreItemKey(), cost);
  return true;
}

// ---- notifications

void GameFlowManager::HandleAddCoinsAnimation(std::int32_t amount, float delaySeconds) {
  // Only the animation happens here, and without a title screen nothing does. The coins themselves
  // must be credited separately, as GrantNotificationCoins does through AddCoins.
  if (TitleUIController* title = TitleScreen()) title->AddCoinsWithAnimation(amount, delaySeconds);
}

void GameFlowManager::HandleNotificationData(const RemoteNotificationPayload& payload) {
  if (IGameScene* scene = GameScene()) scene->HandleNotificationDestination(payload.OpenDestination);
  GrantNotificationCoins(payload.CoinReward);
  HandleNotificationLiveEvent(payload.DidForcePlayLiveEvent);
}

// Checks the 64-bit amount before narrowing it, so a huge number cannot wrap into a plausible one.
// A negative amount or one above AbsurdNotificationCoins gives 0, one above MaxNotificationCoins
// gives that maximum, and the rest pass unchanged.
std::int32_t GameFlowManager::NotificationCoinsGranted(std::int64_t amount) {
  if (amount < 0 || amount > AbsurdNotificationCoins) {
    vantrel::runtime::LogUtility::Warning("Notification coins: {0} is no sane reward; none are granted.", amount);
    return 0;
  }
  if (amount > MaxNotificationCoins) {
    vantrel::runtime::LogUtility::Warning("Notification coins: {0} is more than {1}; {1} are granted.", amount,
                                          MaxNotificationCoins);
    return static_cast<std::int32_t>(MaxNotificationCoins);
  }
  return static_cast<std::int32_t>(amount);
}

void GameFlowManager::GrantNotificationCoins(std::int64_t amount) {
  if (const std::int32_t coins = NotificationCoinsGranted(amount); coins > 0) {
    AddCoins(coins);
    // Integer division drops the remainder from the animation only: 12 coins credit 12 to the
    // wallet but cache 2 animated coins, and 4 coins cache none.
    AnimatedCoinManager::AddCacheAnimation(coins / kCoinsPerAnimatedCoin);
    HandleAddCoinsAnimation(coins, 0.0f);
  }
  // Runs even when no coins were granted.
  SaveFileAccessor::SaveChanges();
}

// A payload that does not force play leaves the stored setting as it is, so a true set by an
// earlier notification is not cleared here.
void GameFlowManager::HandleNotificationLiveEvent(bool forcePlay) {
  if (!forcePlay) return;
  // The live-event popup reads the forced display when it next shows (at once when an event
  // is running).
  vantrel::SettingsStoreUtility::SetBool(LiveEventService::kForcePlayEventKey, true);
  if (LiveEventService::IsActive()) PopupService::ShowPopupWithName(kLiveEventPopup);
}

}  // namespace yolkrise
