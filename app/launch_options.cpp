#include "app/launch_options.hpp"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace yolkrise::app {

namespace {
// More levels than any world holds; a larger count is read as this.
constexpr long kMostLevels = 100000;
}  // namespace

LaunchOptions ParseLaunchOptions(int argc, char** argv) {
  LaunchOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--frames" && i + 1 < argc) {
      const long frames = std::strtol(argv[++i], nullptr, 10);
      options.frames = frames < 0 ? 0 : frames;
    } else if (arg == "--data-dir" && i + 1 < argc) {
      options.dataDir = argv[++i];
    } else if (arg == "--screenshot" && i + 1 < argc) {
      options.screenshot = argv[++i];
    } else if (arg == "--autoplay") {
      options.autoplay = true;
    } else if (arg == "--levels" && i + 1 < argc) {
      const long levels = std::strtol(argv[++i], nullptr, 10);
      options.levels = static_cast<int>(std::clamp(levels, 1L, kMostLevels));
    } else if (arg == "--seed" && i + 1 < argc) {
      options.seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
    }
  }
  return options;
}

}  // namespace yolkrise::app
