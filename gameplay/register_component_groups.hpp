#pragma once

// The game's components are registered from four files rather than one: instantiating the
// registration of every type made that one file the slowest compile of the library, and four
// files build side by side. RegisterComponents calls the groups in this order.

namespace engine {
class ComponentRegistry;
}

namespace yolkrise::gameplay {

/// Pools, physics, input, and the level with its pieces.
void RegisterLevelComponents(engine::ComponentRegistry& registry);

/// The camera, revival, the tutorial, backgrounds and themes.
void RegisterViewComponents(engine::ComponentRegistry& registry);

/// Fever, score, the player and its eggs.
void RegisterPlayerComponents(engine::ComponentRegistry& registry);

/// Terrain, enemies, bullets and the scene managers.
void RegisterWorldComponents(engine::ComponentRegistry& registry);

}  // namespace yolkrise::gameplay
