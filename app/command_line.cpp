#include "app/command_line.hpp"

#include "app/game_loop.hpp"
#include "app/launch_options.hpp"

namespace yolkrise::app {

int RunFromCommandLine(int argc, char** argv) { return RunGame(ParseLaunchOptions(argc, argv)); }

}  // namespace yolkrise::app
