#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace yolkrise::app {

/// What the command line asks for.
struct LaunchOptions {
  /// Print the options and stop.
  bool help = false;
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
  /// A development build opens its cheat panel and advert overlay at start; a release build,
  /// which has no developer tools, ignores it.
  bool devTools = false;
  /// A development build shows the level visualiser's scene once start-up is done, instead
  /// of the game; a release build ignores it.
  bool levelVisualizer = false;
};

/// A command line the game cannot run with; the text says what is wrong with it.
class CommandLineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The most frames and levels a run may ask for.
inline constexpr long kMostFrames = 100'000'000;
inline constexpr long kMostLevels = 100'000;

/// Reads the options; throws `CommandLineError` for an unknown option, a missing value or
/// a value out of range.
LaunchOptions ParseLaunchOptions(int argc, char** argv);

/// The options, one line each, as `--help` prints them.
std::string LaunchOptionsHelp();

}  // namespace yolkrise::app
