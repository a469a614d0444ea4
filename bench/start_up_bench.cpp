// Start-up: the whole run of `yolkrise --headless` from the process start to its exit
// after the first frame of the title screen, with every feature of the start scene
// (localisation, sounds, analytics, the advert and purchase stand-ins), a warm file cache and
// the data of a returning player. The game scene opens on the title screen, so its first
// frame is the title's. Untimed runs first warm the cache, leave the data in a folder of the
// benchmark's own and find the frame on which the game scene becomes active (the run's
// summary names the active scene); the timed runs stop on the frame after it.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/temp_dir.hpp"

extern char** environ;

namespace {

constexpr long kLatestGameSceneFrame = 1200;

// Runs the game for that many frames with its data in the folder; its standard output, or
// nothing when it could not be started or did not end well.
std::optional<std::string> RunGame(const std::string& dataDir, long frames) {
  std::string executable = YOLKRISE_EXECUTABLE;
  std::vector<std::string> args{executable, "--headless", "--frames", std::to_string(frames), "--data-dir", dataDir};
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  int out[2];
  if (pipe(out) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, out[1]);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, executable.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; spawned == 0 && (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
  close(out[0]);
  if (spawned != 0) return std::nullopt;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return text;
}

bool EndsInGameScene(const std::string& dataDir, long frames) {
  const auto output = RunGame(dataDir, frames);
  return output && output->find("scene GameScene.") != std::string::npos;
}

// The first frame count after which the game scene is the active one; nothing when it never
// became active. Start-up takes the same frames at every start of a returning player.
std::optional<long> FramesUntilGameScene(const std::string& dataDir) {
  if (!EndsInGameScene(dataDir, kLatestGameSceneFrame)) return std::nullopt;
  long low = 0;  // known not active
  long high = kLatestGameSceneFrame;
  while (high - low > 1) {
    const long middle = (low + high) / 2;
    (EndsInGameScene(dataDir, middle) ? high : low) = middle;
  }
  return high;
}

void StartUpToTitleFirstFrame(benchmark::State& state) {
  yolkrise::testing::TempDir dataDir;
  const std::string folder = dataDir.Path().string();
  if (!RunGame(folder, 1)) {  // the first start: a new player's data, the cache warmed
    state.SkipWithError("the game did not run");
    return;
  }
  const auto activated = FramesUntilGameScene(folder);
  if (!activated) {
    state.SkipWithError("the game scene never became active");
    return;
  }
  const long frames = *activated + 1;
  for (auto _ : state) {
    if (!RunGame(folder, frames)) {
      state.SkipWithError("the game did not run");
      break;
    }
  }
  state.counters["frames"] = static_cast<double>(frames);
}

BENCHMARK(StartUpToTitleFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace
