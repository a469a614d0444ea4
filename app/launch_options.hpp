#pragma once

#include <cstdint>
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
  /// The autoplay bot plays: it lays eggs when terrain is ahead, retries after deaths and
  /// reports each level it played.
  bool autoplay = false;
  /// With autoplay: how many levels to play from the start (at least 1).
  int levels = 1;
  /// The seed of the run's shared random source, for repeatable runs; the operating
  /// system's otherwise.
  std::optional<std::uint32_t> seed;
};

LaunchOptions ParseLaunchOptions(int argc, char** argv);

}  // namespace yolkrise::app
