/*
 * Gives a development build its tool components, the interface they draw with and up to two
 * scene-loaded handlers. One sends the first game scene load on to the level visualizer; the other
 * puts all the tools on one lasting object when the start scene loads. The handlers hold the world
 * and the scene manager by reference, so both must live as long as a handler can run.
 */
#include "app/dev_tools/dev_tools.hpp"

#include <string>

#include "debug/tools/ads/ad_debug.hpp"
#include "debug/tools/ads/debug_info.hpp"
#include "debug/tools/cheats/game_cheat_component.hpp"
#include "debug/tools/register_dev_tool_components.hpp"
#include "debug/tools/settings/developer_settings_controllers.hpp"
#include "engine/devgui/dev_gui_system.hpp"
#include "engine/loop/world.hpp"
#include "engine/scene/scene_manager.hpp"

namespace yolkrise::app {

namespace {
constexpr const char* kToolsStartScene = "StartScene";
constexpr const char* kToolsGameScene = "GameScene";
constexpr const char* kLevelVisualizerScene = "LevelVisualizerScene";
}  // namespace

bool HasDevTools() { return true; }

void RegisterDevTools(engine::ComponentRegistry& registry) { devtools::RegisterDevToolComponents(registry); }

void InstallDevTools(engine::World& world, engine::SceneManager& scenes, bool open, bool levelVisualizer) {
  engine::DevGuiSystem::Install(world);
  if (levelVisualizer)
    scenes.SubscribeSceneLoaded([&world, &scenes, shown = false](const engine::SceneInfo& scene, engine::LoadSceneMode) mutable {
      if (shown || scene.name != kToolsGameScene) return;
      // Set before the load is posted, so a second game scene load in the same frame posts nothing
      // more; later loads open the game scene as usual.
      shown = true;
      // Not from inside the load that is being announced.
      world.PostEndOfFrame([&scenes] { scenes.LoadScene(kLevelVisualizerScene); });
    });
  // The tools live beside the game context, kept across scene changes, from the start
  // scene on: every screen of the game can be cheated on.
  scenes.SubscribeSceneLoaded([&world, open](const engine::SceneInfo& scene, engine::LoadSceneMode) {
    // The lookup by name keeps a single set of tools: when the start scene loads again, the object
    // kept from the first time is found.
    if (scene.name != kToolsStartScene || world.FindGameObject("DeveloperTools")) return;
    engine::GameObject& tools = world.CreateGameObject("DeveloperTools");
    world.DontDestroyOnLoad(tools);
    // Three references are kept because the open case below switches these tools on; the others
    // are just attached.
    auto& cheats = tools.AddComponent<devtools::GameCheatComponent>();
    auto& adverts = tools.AddComponent<devtools::AdDebug>();
    auto& info = tools.AddComponent<devtools::DebugInfo>();
    tools.AddComponent<devtools::FlightCheatController>();
    tools.AddComponent<devtools::LocalizationCheatController>();
    tools.AddComponent<devtools::CheatChangeTheme>();
    tools.AddComponent<devtools::SetQualityCheatOnClick>();
    tools.AddComponent<devtools::SkinUnlockingCheatController>();
    tools.AddComponent<devtools::LocalNotificationCheatController>();
    tools.AddComponent<devtools::ExperitmentalCheatController>();
    if (!open) return;
    cheats.SetCanvasShown(true);
    cheats.OnDebugButtonPress();
    adverts.ToggleDebug();
    info.SetShown(true);
  });
}

}  // namespace yolkrise::app
