// Start-up: the whole run of `yolkrise --headless --frames 1`, from the process start to its
// exit after the first frame, with a warm file cache: a first, untimed run warms it and leaves
// the data of a returning player in a folder of the benchmark's own.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "tests/support/temp_dir.hpp"

extern char** environ;

namespace {

// Runs the game once with its data in the folder; false when it could not be started or did
// not end well.
bool RunGameOnce(const std::string& dataDir) {
  std::string executable = YOLKRISE_EXECUTABLE;
  std::vector<std::string> args{executable, "--headless", "--frames", "1", "--data-dir", dataDir};
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, executable.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return false;
  int status = 0;
  return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void StartUpToFirstFrame(benchmark::State& state) {
  yolkrise::testing::TempDir dataDir;
  if (!RunGameOnce(dataDir.Path().string())) {
    state.SkipWithError("the game did not run");
    return;
  }
  for (auto _ : state) {
    if (!RunGameOnce(dataDir.Path().string())) {
      state.SkipWithError("the game did not run");
      break;
    }
  }
}

BENCHMARK(StartUpToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace
