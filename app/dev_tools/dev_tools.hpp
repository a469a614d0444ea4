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
/// Draws the tools' interface in the world.
void InstallDevTools(engine::World& world, engine::SceneManager& scenes);

}  // namespace yolkrise::app
