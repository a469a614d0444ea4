#pragma once

#include "engine/scene/scene_manager.hpp"

namespace yolkrise::app {

/// Stand-in for the levels until the game scene builds them from level pieces: when
/// "GameScene" loads, a flat strip of ground with a low block and a row of spikes, a sky
/// camera that follows the bird, and the start of a game at once. With `demoEggs` (the
/// headless run) the lay-egg control is held for the first moments, so that a screenshot
/// shows the bird on its stack. Replace, do not extend.
void InstallFlatTestStrip(engine::SceneManager& scenes, bool demoEggs);

}  // namespace yolkrise::app
