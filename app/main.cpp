/*
 * Hands the command line to `RunFromCommandLine` and returns its result as exit code.
 */
#include "app/command_line.hpp"

int main(int argc, char** argv) { return yolkrise::app::RunFromCommandLine(argc, argv); }
