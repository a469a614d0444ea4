/*
 * Turns the program's arguments into launch options and hands them to RunGame, whose result
 * becomes the exit code. Options that cannot be parsed, or a data folder that cannot be used, end
 * with a message on stderr and code 2 before the game is built.
 */
#include "app/command_line.hpp"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/game_loop.hpp"
#include "app/launch_options.hpp"

namespace yolkrise::app {

namespace {

constexpr int kBadCommandLine = 2;

int Refuse(const std::string& problem) {
  std::fprintf(stderr, "yolkrise: %s\nTry 'yolkrise --help' for the options.\n", problem.c_str());
  return kBadCommandLine;
}

// The data folder must exist or be made before anything is kept in it.
std::string DataFolderProblem(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // ec is tested first because is_directory overwrites it; an empty answer means the folder can be
  // used.
  if (!ec && std::filesystem::is_directory(dir, ec)) return {};
  return "--data-dir: '" + dir.string() + "' cannot be used as a folder" + (ec ? ": " + ec.message() : std::string());
}

}  // namespace

int RunFromCommandLine(int argc, char** argv) {
  LaunchOptions options;
  try {
    options = ParseLaunchOptions(argc, argv);
  } catch (const CommandLineError& e) {
    return Refuse(e.what());
  }
  // Answered before the data folder is looked at, so asking for help creates no directory.
  if (options.help) {
    std::fputs(LaunchOptionsHelp().c_str(), stdout);
    return 0;
  }
  if (options.dataDir)
    if (const std::string problem = DataFolderProblem(*options.dataDir); !problem.empty()) return Refuse(problem);
  return RunGame(options);
}

}  // namespace yolkrise::app
