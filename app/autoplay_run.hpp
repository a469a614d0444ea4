#pragma once

#include <functional>

#include "app/launch_options.hpp"
#include "debug/autoplay/autoplay_report.hpp"

namespace engine {
class World;
}

namespace yolkrise::app {

/// What a caller of `RunAutoplay` hears while the game runs (the world exists during both).
struct AutoplayHooks {
  /// Each level as it ends.
  std::function<void(const AutoplayLevelResult&)> onLevel;
  /// After every frame.
  std::function<void(engine::World&)> afterFrame;
};

/// What an autoplay run played, and whether the screenshot asked for was saved.
struct AutoplayRunResult {
  AutoplayReport report;
  bool screenshotSaved = true;
};

/// Plays `options.levels` levels from the start with the autoplay bot: the game's own
/// restart after a death, its own next level after a level end. Stops early when a level is
/// given up, when `options.frames` have run, or when the window is closed; then saves the
/// screenshot asked for.
AutoplayRunResult RunAutoplay(const LaunchOptions& options, const AutoplayHooks& hooks = {});

/// `RunAutoplay` printing one line per level and the summary; returns the exit code (1 when
/// the screenshot could not be saved).
int RunAutoplayFromCommandLine(const LaunchOptions& options);

}  // namespace yolkrise::app
