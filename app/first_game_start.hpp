#pragma once

#include "engine/scene/scene_manager.hpp"

namespace yolkrise::app {

/// Stands in for the title screen's start control until the game scene has one: when the
/// game scene's level is ready (the screen transition gave input back), a game starts at
/// once. With `demoEggs` (the headless run)
/// the lay-egg control is held for the first moments of the first game, so that a
/// screenshot shows the bird on its stack; with `desktopInput` (a window) the game plays
/// with the mouse button and Space. A title screen wired into the scene takes the
/// start over. Replace, do not extend.
void InstallFirstGameStart(engine::SceneManager& scenes, bool demoEggs, bool desktopInput);

}  // namespace yolkrise::app
