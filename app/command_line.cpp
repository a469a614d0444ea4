#include "app/command_line.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/loop/world.hpp"

namespace yolkrise::app {

int RunFromCommandLine(int argc, char** argv) {
  long frames = 120;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--frames" && i + 1 < argc) frames = std::strtol(argv[++i], nullptr, 10);
  }
  engine::World world;
  for (long i = 0; i < frames; ++i) world.Step(1.0 / 60.0);
  std::printf("Ran %ld frames.\n", frames);
  return 0;
}

}  // namespace yolkrise::app
