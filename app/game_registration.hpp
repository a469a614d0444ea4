#pragma once

namespace engine {
class ComponentRegistry;
}

namespace yolkrise::app {

/// What the game puts in place before its first scene loads: every folder's components in
/// `registry`, the model types, the game flow's hook into the game manager, the mini-game
/// launch check. The game and its session tests share it,
/// so that the tests start the game the game starts.
void RegisterGame(engine::ComponentRegistry& registry);

/// Takes back the hooks `RegisterGame` put in place, once the world that
/// used them is gone.
void UnregisterGame();

}  // namespace yolkrise::app
