#pragma once

#include <functional>

#include "app/launch_options.hpp"
#include "debug/autoplay/autoplay_report.hpp"

namespace yolkrise::app {

/// Plays `options.levels` levels from the start with the autoplay bot: the game's own
/// restart after a death, its own next level after a level end. Stops early when a level is
/// given up, when `options.frames` have run, or when the window is closed. `onLevel` hears
/// of each level as it ends.
AutoplayReport RunAutoplay(const LaunchOptions& options,
                           const std::function<void(const AutoplayLevelResult&)>& onLevel = {});

/// `RunAutoplay` printing one line per level and the summary; returns the exit code.
int RunAutoplayFromCommandLine(const LaunchOptions& options);

}  // namespace yolkrise::app
