#pragma once

#include "engine/scene/scene_manager.hpp"

namespace yolkrise::app {

/// Gives the start scene's game context its feature list: the local configuration feature
/// over the shipped default configuration ("config/default_config.json" of the assets), so
/// that its first frame fills the configuration before the game manager starts.
void ProvideLocalConfiguration(engine::SceneManager& scenes);

}  // namespace yolkrise::app
