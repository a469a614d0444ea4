/*
 * Listens for scene loads and, when "GameScene" arrives with a player, turns on mouse and keyboard
 * for a window and starts a scripted demo on the player. The demo waits in turn for the level, for
 * input and for the title time, then taps the start control and holds the middle of the screen.
 * Both touches go through the input system's script.
 */
#include "app/demo_start.hpp"

#include "engine/input/input_system.hpp"
#include "engine/loop/world.hpp"
#include "engine/object/game_object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/input/input_manager_component.hpp"
#include "gameplay/input/input_utility.hpp"
#include "gameplay/player/player_controller.hpp"
#include "ui/screens/main_control.hpp"

namespace yolkrise::app {

namespace {

constexpr double kDemoHoldSeconds = 0.75;
constexpr engine::Vec2 kScreenMiddle{640.0f, 360.0f};

engine::Routine DemoGame(engine::World& world) {
  co_await engine::NextFrame();  // the scene manager builds the level on its first frame
  co_await engine::WaitUntil{[] { return InputUtility::IsInputEnabled(); }};
  co_await engine::WaitForSeconds{kDemoTitleSeconds};
  engine::InputSystem* input = world.GetSystem<engine::InputSystem>();
  const engine::GameObject* start = ShownMainControl();
  // Checked after the waits, since the state may have changed meanwhile; the tap is sent only from
  // Idle.
  if (!input || !start || GameStateUtility::State != GameState::Idle) co_return;
  // The title's start, tapped where it stands, as a player would.
  const engine::Vec2 at = start->GetComponent<engine::ui::RectTransform>()->ScreenRect().Center();
  input->Script().BeginTouch(0, at);
  // The frame in between lets the game see the touch down before it is lifted.
  co_await engine::NextFrame();
  input->Script().EndTouch(0);
  co_await engine::WaitUntil{[] { return GameStateUtility::State == GameState::InGame; }};
  input->Script().BeginTouch(0, kScreenMiddle);
  co_await engine::WaitForSeconds{kDemoHoldSeconds};
  input->Script().EndTouch(0);
}

}  // namespace

void InstallDemoStart(engine::SceneManager& scenes, bool demoEggs, bool desktopInput) {
  scenes.SubscribeSceneLoaded([demoEggs, desktopInput, first = true](const engine::SceneInfo& scene, engine::LoadSceneMode) mutable {
    if (scene.name != "GameScene") return;
    engine::World& world = engine::World::Current();
    PlayerController* player = GameFlowManager::Player();
    if (!player) return;
    if (desktopInput)
      if (auto* input = world.FindObjectOfType<InputManagerComponent>()) input->SetUseMouseAndKeyboard(true);
    if (demoEggs && first) player->StartRoutine(DemoGame(world));
    // Later loads start no demo. A load without a player has returned above and leaves first set.
    first = false;
  });
}

}  // namespace yolkrise::app
