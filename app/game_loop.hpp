#pragma once

#include "app/launch_options.hpp"

namespace yolkrise::app {

/// The scene the application opens first: the game context and the game manager.
inline constexpr const char* kStartScene = "StartScene";

/// Builds the world with its systems, loads the start scene and runs frames, in a window
/// (falling back to headless when none can be opened) or headless. Returns the exit code.
int RunGame(const LaunchOptions& options);

}  // namespace yolkrise::app
