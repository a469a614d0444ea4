/*
 * Starts a game once a "GameScene" with a player has loaded and input is enabled, unless the scene
 * offers a title screen controller. The load handler sets the input mode for a window and starts a
 * routine on the player, which waits, presses start and may hold a scripted touch. Later loads run
 * the routine again without the hold.
 */
#include "app/first_game_start.hpp"

#include "engine/input/input_system.hpp"
#include "engine/loop/world.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/input/input_manager_component.hpp"
#include "gameplay/input/input_utility.hpp"
#include "gameplay/player/player_controller.hpp"
#include "gameplay/screens/base_ui_controller.hpp"

namespace yolkrise::app {

namespace {

constexpr double kDemoHoldSeconds = 0.75;

engine::Routine StartWhenReady(engine::World& world, bool holdEggs) {
  co_await engine::NextFrame();  // the scene manager builds the level on its first frame
  co_await engine::WaitUntil{[] { return InputUtility::IsInputEnabled(); }};
  const IGameScene* scene = GameFlowManager::GameScene();
  // Read after the waits, once the level is built. With a title controller the start is left to
  // it, and a state other than Idle also ends the routine here.
  if (!scene || scene->TitleScreenUIController() || GameStateUtility::State != GameState::Idle) co_return;
  GameFlowManager::HandleStartButtonPressed(false);
  engine::InputSystem* input = world.GetSystem<engine::InputSystem>();
  // The game has already been started above, so this skips just the hold.
  if (!holdEggs || !input) co_return;
  input->Script().BeginTouch(0, {640.0f, 360.0f});
  co_await engine::WaitForSeconds{kDemoHoldSeconds};
  input->Script().EndTouch(0);
}

}  // namespace

void InstallFirstGameStart(engine::SceneManager& scenes, bool demoEggs, bool desktopInput) {
  scenes.SubscribeSceneLoaded([demoEggs, desktopInput, first = true](const engine::SceneInfo& scene, engine::LoadSceneMode) mutable {
    if (scene.name != "GameScene") return;
    engine::World& world = engine::World::Current();
    PlayerController* player = GameFlowManager::Player();
    if (!player) return;
    if (desktopInput)
      if (auto* input = world.FindObjectOfType<InputManagerComponent>()) input->SetUseMouseAndKeyboard(true);
    // The condition is worked out now, so clearing first on the next line does not change it for
    // the routine.
    player->StartRoutine(StartWhenReady(world, demoEggs && first));
    first = false;
  });
}

}  // namespace yolkrise::app
