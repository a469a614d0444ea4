#include "app/launch_options.hpp"

#include <cstdlib>
#include <string>

namespace yolkrise::app {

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
    }
  }
  return options;
}

}  // namespace yolkrise::app
