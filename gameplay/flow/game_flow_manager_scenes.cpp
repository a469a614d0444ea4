// The game flow's scene changes: every change goes through "EmptyScene", and the reset
// reload puts the state, the game type and the reset objects back before it.
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "core/facades/mini_game_coin_tracker.hpp"
#include "core/logging/log_utility.hpp"
#include "core/startup/game_context.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scene_manager.hpp"
#include "gameplay/camera/virtual_camera_controller.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/ghosts/player_ghost_utility.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "gameplay/parallax/parallax_utility.hpp"
#include "gameplay/reset/reset_manager_facade.hpp"
#include "gameplay/screens/transition_ui_controller.hpp"
#include "gameplay/skins/gameplay_manager_component.hpp"
#include "gameplay/tutorial/basics_tutorial_manager.hpp"

namespace yolkrise {

namespace {

// The title framing of a freshly loaded level: the bird in the middle of the screen.
constexpr float kReloadedScreenX = 0.5f;

// Loads one scene in place of the loaded ones and waits until it is there; false when it
// could not be loaded (logged by the scene manager).
engine::Routine LoadAndWait(std::string_view name, bool& loaded) {
  engine::SceneManager* scenes = engine::SceneManager::Find();
  if (!scenes) {
    vantrel::runtime::LogUtility::Error("GameFlowManager: no scene manager to load {0}", name);
    loaded = false;
    co_return;
  }
  const std::shared_ptr<engine::SceneLoadOperation> load = scenes->LoadSceneAsync(name);
  // A named awaiter: g++ 12 destroys a temporary one with a non-trivial member twice.
  const engine::WaitUntil done{[load] { return load->IsDone(); }};
  co_await done;
  loaded = !load->Failed();
}

}  // namespace

engine::Routine GameFlowManager::LoadSceneRoutine(std::string sceneName) {
  ++s_scenesLeft;  // the level shown is being left from now on
  if (IGameScene* scene = GameScene())
    if (TransitionUIController* transition = scene->GetTransitionUIController()) transition->StartEnterAnimation();
  co_await engine::WaitForSeconds{kSceneTransitionSeconds};
  co_await engine::NextFrame();
  bool loaded = false;
  co_await LoadAndWait(kEmptySceneName, loaded);
  if (!loaded) co_return;
  engine::Resources::UnloadUnusedAssets();
  co_await engine::NextFrame();
  co_await LoadAndWait(sceneName, loaded);
}

bool GameFlowManager::CanLoadScene(std::string_view sceneName) {
  if (engine::SceneManager::HasScene(sceneName)) return true;
  static std::set<std::string, std::less<>> logged;
  if (logged.insert(std::string(sceneName)).second)
    engine::Log::Warning("There is no scene " + std::string(sceneName) + " to load; the player stays where they are");
  return false;
}

engine::Routine GameFlowManager::ReloadSceneRoutine(std::string sceneName) {
  if (s_isReloadingScene) co_return;  // a reload asked for while one runs is dropped
  // Checked before anything is reset: the level the player is in stays as it is.
  if (!CanLoadScene(sceneName)) co_return;
  s_isReloadingScene = true;
  GameStateUtility::State = GameState::Idle;
  ResetManagerFacade::ResetComponentsBeforeSceneReload();
  ParallaxUtility::EnableParallax(false);
  SetGameType(GameType::Unset);
  LevelEndFlow::ClearContinuation();
  co_await LoadSceneRoutine(std::move(sceneName));
  s_isReloadingScene = false;
  if (VirtualCameraController* camera = CameraController()) {
    camera->ZoomIn(false);
    camera->SetLookAheadTime(0.0f);
    camera->SetScreenX(kReloadedScreenX);
  }
  if (auto* gameplay = engine::World::Current().FindObjectOfType<GameplayManagerComponent>()) {
    gameplay->EnableYolkriseHead(true);
    gameplay->EnableHouseDisplay(!BasicsTutorialManager::IsShowingTutorial() &&
                                 LevelProgressionService::TotalLevelsFinished() != 0);
  }
}

engine::Routine GameFlowManager::ReloadGameSceneRoutine() { co_await ReloadSceneRoutine(kGameSceneName); }

bool GameFlowManager::LoadInteriorRoomsScene() {
  if (!CanLoadScene(kInteriorSceneName)) return false;
  s_run.didPlayedLevelInCurrentSession = true;
  GameContext::StaticStartRoutine(ReloadSceneRoutine(kInteriorSceneName));
  return true;
}

void GameFlowManager::StartMinigame() {
  MiniGameCoinTracker::ProcessStartLevel();
  PlayerGhostUtility::ClearPlayerGhosts();
  GameContext::StaticStartRoutine(ReloadSceneRoutine(kMiniGameSceneName));
}

}  // namespace yolkrise
