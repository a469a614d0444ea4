/*
 * Runs the challenge scene from load to level end. Start prepares the theme, the cage's shared
 * settings and the revive points, then leaves the first pieces to a routine at the end of the
 * frame. Either of two events leads to HandleGoalReached, which stops generation, shows the cage
 * and sets m_goalReached. That flag decides what a death does: the game-over screen before the
 * goal, a covered move to the level end after it.
 */
#include "gameplay/endless/endless_scene_manager.hpp"

#include "core/facades/live_event_mission_service.hpp"
#include "core/facades/skin_progression_service.hpp"
#include "core/logging/log_utility.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "gameplay/facades/daily_challenge_utility.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/ghosts/revive_point_registry.hpp"
#include "gameplay/player/player_controller.hpp"
#include "gameplay/themes/level_theme_service.hpp"
#include "gameplay/themes/level_themes_database_utility.hpp"

namespace yolkrise {

namespace {
using KeyObserver = vantrel::observing::Observer<BuddyRescueKeyRequirementMetEvent>;
using SkinObserver = vantrel::observing::Observer<EventSkinUnlockedEvent>;
}  // namespace

void EndlessSceneManager::Awake() {
  RegisterWithGameFlow();
  m_goalReached = false;
}

// Both events can announce the goal. They are observed while the component is enabled, and
// OnDisable takes back the same two bindings.
void EndlessSceneManager::OnEnable() {
  BuddyRescueKeyRequirementMetEvent::AddObserver(KeyObserver::Bind<&EndlessSceneManager::HandleKeyRequirementMet>(this));
  EventSkinUnlockedEvent::AddObserver(SkinObserver::Bind<&EndlessSceneManager::HandleEventSkinUnlocked>(this));
}

void EndlessSceneManager::OnDisable() {
  BuddyRescueKeyRequirementMetEvent::RemoveObserver(KeyObserver::Bind<&EndlessSceneManager::HandleKeyRequirementMet>(this));
  EventSkinUnlockedEvent::RemoveObserver(SkinObserver::Bind<&EndlessSceneManager::HandleEventSkinUnlocked>(this));
}

void EndlessSceneManager::OnDestroy() { LevelThemeService::UnloadParallax(); }

void EndlessSceneManager::Start() {
  SkinProgressionService::CheckEquippedSkinExpiration();
  // Comes before ConfigureLevelEndCage, which reads the active mission from the same service.
  if (CurrentGameType() == GameType::LiveEventChallenge) LiveEventMissionService::OnLiveEventGameStarted();
  // The theme is chosen before LoadParallax below, so the parallax is loaded with the event's
  // theme already set.
  ApplyEventTheme();
  LevelBaseScript* level = m_level.Get();
  if (level && GameFlowManager::Player()) {
    GameFlowManager::HandleLevelLoaded(*level);
  } else {
    vantrel::runtime::LogUtility::Error("Challenge scene: no level or no bird to hand to the game flow.");
  }
  // The challenge load covered the screen; uncovering it gives input back for the start.
  if (TransitionUIController* transition = GetTransitionUIController()) transition->RevealLoadedScene(true);
  LevelThemeService::LoadParallax();
  ConfigureLevelEndCage();
  // The registry is shared, so points left in it are dropped here. The routine started next waits
  // for the end of the frame, so the clearing comes before the first pieces are generated.
  RevivePointRegistry::RevivePoints().clear();
  StartRoutine(GenerateAtEndOfFrame());
}

engine::Routine EndlessSceneManager::GenerateAtEndOfFrame() {
  co_await engine::WaitForEndOfFrame{};
  if (EndlessLevelGenerator* generator = m_levelGenerator.Get()) generator->GenerateFirstLevelPieces();
}

// A theme delivered by the event itself wins. Otherwise its theme ID is looked up in the database;
// with an empty or unknown ID the current theme stays.
void EndlessSceneManager::ApplyEventTheme() {
  if (auto theme = LiveEventService::GetEventLevelTheme()) {
    LevelThemeService::UpdateTheme(std::move(theme));
    return;
  }
  const std::string themeId = LiveEventService::GetEventLevelThemeID();
  if (themeId.empty()) return;
  if (auto theme = LevelThemesDatabaseUtility::Find(themeId)) LevelThemeService::UpdateTheme(std::move(theme));
}

void EndlessSceneManager::ConfigureLevelEndCage() {
  // These cage settings are static and outlive a scene. The flag is set to true first because the
  // daily branch returns early and would otherwise keep a false left by a live-event run.
  BuddyRescueLevelEndCage::IsKeyRequirement = true;
  if (CurrentGameType() == GameType::DailyChallenge) {
    BuddyRescueLevelEndCage::CurrentSkinKey = DailyChallengeUtility::GetCurrentSkinKey();
    BuddyRescueLevelEndCage::CurrentKeyRequirement = SaveFileAccessor::NumberOfKeysRequired();
    return;
  }
  BuddyRescueLevelEndCage::CurrentSkinKey = LiveEventService::GetCurrentLockedEventSkin();
  const auto mission = LiveEventMissionService::CurrentActiveMission();
  // Without an active mission there is nothing to count keys for.
  BuddyRescueLevelEndCage::CurrentKeyRequirement = mission ? mission->RequiredProgress : 0;
  // The count alone does not make it a key challenge: a mission of another type with a required
  // progress of 5 leaves 5 in CurrentKeyRequirement but turns the flag off.
  BuddyRescueLevelEndCage::IsKeyRequirement = mission && mission->MissionType == LiveEventMission::CollectBuddyRescueKey;
}

void EndlessSceneManager::HandleKeyRequirementMet(const BuddyRescueKeyRequirementMetEvent&) {
  vantrel::runtime::LogUtility::Verbose(kKeyRequirementMetLine);
  HandleGoalReached();
}

void EndlessSceneManager::HandleEventSkinUnlocked(const EventSkinUnlockedEvent&) { HandleGoalReached(); }

// May run more than once, as both events lead here. Stopping generation is repeated, but the cage
// is placed the first time only. Without a cage the goal still counts, so later deaths lead to the
// level end.
void EndlessSceneManager::HandleGoalReached() {
  EndlessLevelGenerator* generator = m_levelGenerator.Get();
  if (generator) generator->StopPieceGeneration();
  // The cage stands beside the level end once there is one.
  if (BuddyRescueLevelEndCage* cage = m_levelEndCage.Get(); cage && !m_goalReached) {
    // Read after generation has stopped. With the level end at x = 120 the cage stands at x =
    // 122.5 and height 1.4; without a generator it is measured from the origin.
    const engine::Vec3 end = generator ? generator->LevelEndPosition() : engine::Vec3{};
    cage->GetTransform().SetPosition({end.x + kCageOffsetX, kCageHeight, 0.0f});
    cage->GetGameObject().SetActive(true);
  }
  m_goalReached = true;
}

void EndlessSceneManager::HandlePlayerDeath() {
  if (!m_goalReached) {
    SwapUI(UIType::Gameplay, UIType::GameOver);
    return;
  }
  HideUI(UIType::Gameplay);
  HideUI(UIType::GameOver);
  // The run goes on from here, so both screens are hidden first and no game-over screen is shown.
  StartRoutine(CarryToLevelEnd());
}

engine::Routine EndlessSceneManager::CarryToLevelEnd() {
  if (TransitionUIController* transition = GetTransitionUIController()) transition->StartEnterAnimation();
  // Gives the cover animation 0.3 seconds before the bird is moved, so that the jump happens
  // behind it.
  co_await engine::WaitForSeconds{kCarryCoverSeconds};
  const EndlessLevelGenerator* generator = m_levelGenerator.Get();
  const float levelEndX = generator ? generator->LevelEndPosition().x : 0.0f;
  if (PlayerController* player = GameFlowManager::Player()) {
    player->ResetPlayerObject();
    // Set after ResetPlayerObject, so the reset cannot overwrite the new position.
    if (engine::Rigidbody2D* body = player->Body.Get()) body->SetPosition({levelEndX, 4.0f});
  }
  // One frame passes with the bird in its new place before the screen is uncovered.
  co_await engine::NextFrame();
  if (TransitionUIController* transition = GetTransitionUIController()) transition->StartExitAnimation();
}

void EndlessSceneManager::StartLevelEndCageAnimation() { StartRoutine(OpenCageAfterDelay()); }

engine::Routine EndlessSceneManager::OpenCageAfterDelay() {
  co_await engine::WaitForSeconds{kCageAnimationDelaySeconds};
  // The cage is looked up after the wait, not before it, so the reference is checked at the moment
  // it is used.
  if (BuddyRescueLevelEndCage* cage = m_levelEndCage.Get()) cage->StartAnimation();
}

}  // namespace yolkrise
