#pragma once

#include <functional>
#include <optional>

#include "app/game_session.hpp"
#include "app/launch_options.hpp"

namespace yolkrise::app {

/// Runs frames of the session until `frames` have run (a headless run without a count does
/// 120), the window is closed, or `afterFrame` answers false. Headless frames are stepped on
/// the virtual clock as fast as they run; a window's take the real time, paced to the target
/// frame rate. Returns the number of frames run.
long RunFrames(GameSession& session, std::optional<long> frames, const std::function<bool()>& afterFrame = {});

/// Saves the last frame where the options ask for a screenshot, logging a failure; false
/// only when one was asked for and could not be saved.
bool SaveRequestedScreenshot(GameSession& session, const LaunchOptions& options);

/// Builds the game, runs it (the autoplay when asked for) and saves the screenshot asked
/// for. Returns the exit code.
int RunGame(const LaunchOptions& options);

}  // namespace yolkrise::app
