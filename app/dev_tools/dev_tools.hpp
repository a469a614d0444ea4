#pragma once

namespace engine {
class ComponentRegistry;
class SceneManager;
class World;
}  // namespace engine

namespace yolkrise::app {

/// The developer tools of a development build (the `YOLKRISE_DEV_TOOLS` build option); a
/// release build answers false and does nothing, so scene data naming a tool is refused as
/// an unknown type there.
bool HasDevTools();
/// Registers the tools' component types.
void RegisterDevTools(engine::ComponentRegistry& registry);
/// Draws the tools' interface in the world and puts the game's tools (hidden: F1 and F2 show
/// them) beside the game context once the start scene has loaded; `open` shows the cheat
/// panel, the advert overlay and the debug information at once (`--dev-tools`).
/// `levelVisualizer` opens "LevelVisualizerScene" in place of the game scene when start-up
/// loads it (`--level-visualizer`).
void InstallDevTools(engine::World& world, engine::SceneManager& scenes, bool open, bool levelVisualizer);

}  // namespace yolkrise::app
