#pragma once

#include "engine/scene/scene_manager.hpp"

namespace yolkrise::app {

/// Gives the start scene's local configuration feature (its feature list is data of the
/// start scene) the application version its configuration cache is kept for, before the
/// game context's first frame runs the feature.
void ProvideLocalConfiguration(engine::SceneManager& scenes);

}  // namespace yolkrise::app
