#pragma once

#include "engine/scene/scene_manager.hpp"

namespace yolkrise::app {

/// What a run without a player does on the game scene's title. With `demoEggs` (the headless
/// run without the bot) the first title stays up for `kDemoTitleSeconds`, then its start
/// control is tapped and the lay-egg control held for a moment, so that a late screenshot
/// shows the bird on its stack and an early one the title; with `desktopInput` (a window)
/// the game plays with the mouse button and Space.
void InstallDemoStart(engine::SceneManager& scenes, bool demoEggs, bool desktopInput);

/// How long the headless demo leaves the title up.
inline constexpr double kDemoTitleSeconds = 2.0;

}  // namespace yolkrise::app
