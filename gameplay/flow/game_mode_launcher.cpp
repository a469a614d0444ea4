/*
 * Starts the challenges and switches the title's menu screens, and handles the mini-game set-up
 * and the interior rooms' coin display. A challenge handler either starts its game directly or
 * goes through an advert, which locks the title until the reward or the failure callback arrives.
 * The start step clears the ghosts, sets the game type and only then launches the scene load. The
 * class keeps no state of its own: it works on GameFlowManager, the save file and the current
 * screens, which are looked up at each use because a scene change can remove them.
 */
#include "gameplay/flow/game_mode_launcher.hpp"

#include <string>

#include "core/facades/ads_manager.hpp"
#include "core/facades/coin_utility.hpp"
#include "core/facades/skin_progression_service.hpp"
#include "core/facades/skin_unlock_progress_tracker.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/skins/skin_unlock_rule_type.hpp"
#include "core/startup/game_context.hpp"
#include "engine/render/camera.hpp"
#include "gameplay/camera/render_camera_component.hpp"
#include "gameplay/facades/daily_challenge_utility.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "core/runtime/chain_handler_runner.hpp"
#include "core/startup/yolkrise_game_manager_component.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/flow/level_begin_steps.hpp"
#include "gameplay/flow/player_skin_flow.hpp"
#include "gameplay/flow/rewarded_offer.hpp"
#include "gameplay/flow/scene_screens.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/ghosts/player_ghost_utility.hpp"
#include "gameplay/player/player_controller.hpp"
#include "gameplay/screens/interior_rooms_ui_controller.hpp"
#include "gameplay/screens/title_screen_view.hpp"
#include "gameplay/skins/gameplay_manager_component.hpp"
#include "gameplay/stats/level_run_stats.hpp"

namespace yolkrise {

namespace {
constexpr const char* kInteriorRoomsPlacement = "interior_rooms_rV";
}  // namespace

void GameModeLauncher::SetupForMinigameTutorial() {
  GameplayManagerComponent::Instance()->ForceEnableHouseDisplay(true, false);
  if (TitleScreenView* title = TitleScreen()) title->ToggleTapToStartUI(false);
}

void GameModeLauncher::SetupPlayerForMinigame() {
  // The player and the title are tested separately, so a missing one does not keep the other from
  // being set up.
  if (PlayerController* player = GameFlowManager::Player()) player->ForceShootBullets = true;
  if (TitleScreenView* title = TitleScreen()) title->ToggleTapToStartUI(true);
}

void GameModeLauncher::HideElementsForInteriorRoomsScene() {
  GameplayManagerComponent* gameplay = GameplayManagerComponent::Instance();
  gameplay->EnableYolkriseHead(false);
  gameplay->EnableHouseDisplay(false);
}

// ---- interior rooms

void GameModeLauncher::HandleInteriorRoomsCoinRV() {
  InteriorRoomsUIController* interior = InteriorRoomsScreen();
  // Leaves before the advert is offered, so the player does not watch one with no screen there to
  // pay the coins.
  if (!interior) return;
  // Players whose adverts are waived get the same reward at once, without the callback.
  if (RewardedOffer::WaivesAdverts()) {
    interior->RewardInteriorRVCoins();
    return;
  }
  // No failure callback is needed: nothing was locked before the advert, so a failed one simply
  // pays nothing.
  vantrel::ads::AdsManager::ShowRV(kInteriorRoomsPlacement, [] {
    // The screen may have gone with its scene while the advert showed.
    if (InteriorRoomsUIController* shown = InteriorRoomsScreen()) shown->RewardInteriorRVCoins();
  }, nullptr);
}

void GameModeLauncher::UpdateCoinCountForInteriorRoomsUI() {
  if (InteriorRoomsUIController* interior = InteriorRoomsScreen()) interior->SetCoins(CoinUtility::CurrentCoinCount());
}

void GameModeLauncher::UpdateRoomProgressBar() {
  if (InteriorRoomsUIController* interior = InteriorRoomsScreen()) interior->UpdateRoomProgressSlider();
}

void GameModeLauncher::AnimateInteriorRoomCoins(std::int32_t amount, float seconds) {
  if (InteriorRoomsUIController* interior = InteriorRoomsScreen()) interior->AddCoinsWithAnimation(amount, seconds, true);
}

// ---- challenges

namespace {

constexpr const char* kDailyChallengePlacement = "daily_challenge";
constexpr const char* kLiveEventPlacement = "live_event";
constexpr const char* kChallengeSceneName = "EndlessScene";
// The skin rules of this type count daily-challenge plays; a live-event game counts too.

void SetTitleInteractable(bool interactable) {
  if (TitleScreenView* title = TitleScreen()) title->SetInteractable(interactable);
}

}  // namespace

void GameModeLauncher::StartDelayedTitleReEnable() {
  if (YolkriseGameManagerComponent* manager = GameFlowManager::GameManager())
    vantrel::runtime::ChainHandlerRunner::Handle(*manager, DelayedTitleReEnableSteps::Create());
}

void GameModeLauncher::OfferChallengeAdvert(const char* placement, void (*start)()) {
  // The title waits for the advert; a failed or missing one gives it back at once.
  SetTitleInteractable(false);
  // The callbacks can run after this function has returned, so `start` is captured by value. A
  // reward frees the title through the delayed chain, while a failure frees it immediately.
  vantrel::ads::AdsManager::ShowRV(
      placement,
      [start] {
        StartDelayedTitleReEnable();
        // The game may have left Idle while the advert showed; the start is then dropped, though
        // the title's re-enable has already been asked for.
        if (GameStateUtility::State == GameState::Idle) start();
      },
      [] { SetTitleInteractable(true); });
}

void GameModeLauncher::HandleDailyChallengeStart() {
  if (!DailyChallengeUtility::NeedsAdsForChallenge()) {
    StartDailyChallenge();
    return;
  }
  OfferChallengeAdvert(kDailyChallengePlacement, &StartDailyChallenge);
}

void GameModeLauncher::StartDailyChallenge() {
  PlayerGhostUtility::ClearPlayerGhosts();
  DailyChallengeUtility::StartDailyChallenge();
  // Must be set before the load, and the load must be LoadSceneRoutine: the reset reload would put
  // the type back to Unset on its way to the new scene.
  GameFlowManager::SetGameType(GameType::DailyChallenge);
  GameContext::StaticStartRoutine(GameFlowManager::LoadSceneRoutine(kChallengeSceneName));
}

void GameModeLauncher::HandleEventChallengeStart(bool force) {
  // An advert is offered only when one is needed, the start is not forced and no free game is due.
  if (!LiveEventService::NeedsAdsForChallenge() || force || LiveEventService::GetsFreeLiveEventGame()) {
    StartEventChallenge();
    return;
  }
  OfferChallengeAdvert(kLiveEventPlacement, &StartEventChallenge);
}

void GameModeLauncher::StartEventChallenge() {
  PlayerGhostUtility::ClearPlayerGhosts();
  SkinProgressionService::AddProgressAll(SkinUnlockRuleType::PlayDailyChallenge, 1, true);
  GameFlowManager::SetGameType(GameType::LiveEventChallenge);
  // Taken before the event id is written as played, so it describes the game now starting. With no
  // current event, the id step is skipped and the save still runs.
  GameFlowManager::AnalyticsGameData().IsFreeLiveEventGame = LiveEventService::GetsFreeLiveEventGame();
  if (const auto id = LiveEventService::CurrentEventID()) SaveFileAccessor::SetLastEventPlayedID(std::to_string(*id));
  SaveFileAccessor::SaveChanges();
  GameContext::StaticStartRoutine(GameFlowManager::LoadSceneRoutine(kChallengeSceneName));
}

// ---- menu screens

bool GameModeLauncher::SwapUIWithMainCamera(UIType from, UIType to, bool mainCameraOn) {
  IGameUI* ui = GameFlowManager::GameUI();
  // A failed swap returns before the camera is touched; otherwise the title would stay up with the
  // level behind it switched off.
  if (!ui || !ui->SwapUI(from, to)) return false;
  // The screen covers the level, so the level's camera rests meanwhile.
  if (engine::Camera* camera = RenderCameraComponent::MainCamera()) camera->GetGameObject().SetActive(mainCameraOn);
  return true;
}

void GameModeLauncher::HandleLeaderboardButtonTapped() {
  // The leaderboard visit counts towards skin progress only when the screen really opened.
  if (SwapUIWithMainCamera(UIType::Title, UIType::Leaderboard, false)) SkinUnlockProgressTracker::CheckTheLeaderboard();
}

void GameModeLauncher::HandlerLeaderboardBackButtonTapped() { SwapUIWithMainCamera(UIType::Leaderboard, UIType::Title, true); }

void GameModeLauncher::HandleSkinButtonPressed() { SwapUIWithMainCamera(UIType::Title, UIType::PlayerSkin, false); }

void GameModeLauncher::HandleSkinUIClosed() {
  SwapUIWithMainCamera(UIType::PlayerSkin, UIType::Title, true);
  // Works on the current screen, so it has to follow the swap back to the title. The swap's result
  // is not tested: the fade and the saved skin are applied either way.
  GameFlowManager::FadeInCurrentUIGraphicElements();
  PlayerSkinFlow::ChangePlayerSkinDisplay(SaveFileAccessor::CurrentPlayerSkinKey());
}

}  // namespace yolkrise
