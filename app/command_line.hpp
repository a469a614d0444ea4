#pragma once

namespace yolkrise::app {

/// Parses the command line and runs the game; returns the process exit code.
int RunFromCommandLine(int argc, char** argv);

}  // namespace yolkrise::app
