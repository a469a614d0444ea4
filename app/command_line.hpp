#pragma once

namespace yolkrise::app {

/// Parses the command line and runs the game; returns the process exit code: 0, 1 when
/// the run failed (a screenshot not saved), 2 for a command line the game cannot run with.
int RunFromCommandLine(int argc, char** argv);

}  // namespace yolkrise::app
