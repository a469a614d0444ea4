#pragma once

#include <filesystem>
#include <optional>

namespace yolkrise::app {

/// What the command line asks for. Options this build does not know are ignored.
struct LaunchOptions {
  /// No window: frames are stepped on the virtual clock as fast as they run.
  bool headless = false;
  /// Stop after this many frames; without it a window runs until it is closed and a
  /// headless run does 120 frames.
  std::optional<long> frames;
  /// The persistent-data folder (settings, save files, caches) instead of the platform's.
  std::optional<std::filesystem::path> dataDir;
  /// Where the last frame is saved as a PNG when the run ends (headless too).
  std::optional<std::filesystem::path> screenshot;
};

LaunchOptions ParseLaunchOptions(int argc, char** argv);

}  // namespace yolkrise::app
