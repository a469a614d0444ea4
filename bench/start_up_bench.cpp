// Start-up: the whole run of `yolkrise --headless` from the process start to its exit
// after the first frame of the title screen, with every feature of the start scene
// (localisation, sounds, analytics, the advert and purchase stand-ins), a warm file cache and
// the data of a returning player. The game scene opens on the title screen, so its first
// frame is the title's. Untimed runs first warm the cache, leave the data in a folder of the
// benchmark's own and find the frame on which the game scene becomes active (the run's
// summary names the active scene); the timed runs stop on the frame after it.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/stand_in_backend.hpp"
#include "tests/support/temp_dir.hpp"

extern char** environ;

namespace {

constexpr long kLatestGameSceneFrame = 1200;

// The headless game's command line for that many frames with its data in the folder.
struct GameArguments {
  GameArguments(const std::string& executable, const std::string& dataDir, long frames)
      : texts{executable, "--headless", "--frames", std::to_string(frames), "--data-dir", dataDir} {
    for (auto& text : texts) argv.push_back(text.data());
    argv.push_back(nullptr);
  }
  std::vector<std::string> texts;
  std::vector<char*> argv;
};

// Runs the game for that many frames with its data in the folder; its standard output, or
// nothing when it could not be started or did not end well.
std::optional<std::string> RunGame(const std::string& dataDir, long frames) {
  std::string executable = YOLKRISE_EXECUTABLE;
  GameArguments args(executable, dataDir, frames);

  int out[2];
  if (pipe(out) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, out[1]);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, executable.c_str(), &actions, nullptr, args.argv.data(), environ);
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

// Makes a returning player's data in the folder (the first start, which also warms the file
// cache) and answers the frames a run takes to the title's first frame; nothing (the
// benchmark skipped) when the game did not run or never opened the game scene.
std::optional<long> FramesToTheTitle(benchmark::State& state, const std::string& folder) {
  if (!RunGame(folder, 1)) {
    state.SkipWithError("the game did not run");
    return std::nullopt;
  }
  const auto activated = FramesUntilGameScene(folder);
  if (!activated) {
    state.SkipWithError("the game scene never became active");
    return std::nullopt;
  }
  return *activated + 1;
}

void StartUpToTitleFirstFrame(benchmark::State& state) {
  yolkrise::testing::TempDir dataDir;
  const std::string folder = dataDir.Path().string();
  const auto frames = FramesToTheTitle(state, folder);
  if (!frames) return;
  for (auto _ : state) {
    if (!RunGame(folder, *frames)) {
      state.SkipWithError("the game did not run");
      break;
    }
  }
  state.counters["frames"] = static_cast<double>(*frames);
}

BENCHMARK(StartUpToTitleFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// Every endpoint the game may ask at start-up: the first request to each is held unanswered.
constexpr const char* kHeldPaths[] = {
    yolkrise::testing::StandInBackend::kServerTimePath,      yolkrise::testing::StandInBackend::kCreditsPath,
    yolkrise::testing::StandInBackend::kFlightsPath,         yolkrise::testing::StandInBackend::kAppUpdateFlightsPath,
    yolkrise::testing::StandInBackend::kCrossPromoPath,      yolkrise::testing::StandInBackend::kLocationPath,
    yolkrise::testing::StandInBackend::kErrorLogPath,        yolkrise::testing::StandInBackend::kCrashLogPath,
    yolkrise::testing::StandInBackend::kAnalyticsLogPath,    yolkrise::testing::StandInBackend::kDeviceTokenPath,
};

// The game run with its standard output on a terminal of its own, so that its closing line
// comes the moment it is printed (a pipe would hold it until the process ends): the time to
// that line, and the time until the process ended.
struct TimedRun {
  double summaryMs = 0.0;
  double exitMs = 0.0;
};

std::optional<TimedRun> RunGameOnTerminal(const std::string& dataDir, long frames, const std::function<void()>& atSummary) {
  std::string executable = YOLKRISE_EXECUTABLE;
  GameArguments args(executable, dataDir, frames);

  const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
  if (terminal < 0 || grantpt(terminal) != 0 || unlockpt(terminal) != 0) {
    if (terminal >= 0) close(terminal);
    return std::nullopt;
  }
  const std::string side = ptsname(terminal);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, side.c_str(), O_WRONLY | O_NOCTTY, 0);
  posix_spawn_file_actions_addclose(&actions, terminal);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  auto since = [&] { return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(); };
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, executable.c_str(), &actions, nullptr, args.argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  TimedRun run;
  std::string text;
  bool summary = false;
  char buffer[4096];
  // The terminal reads an error once the game has closed its side.
  for (ssize_t n; spawned == 0 && (n = read(terminal, buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<std::size_t>(n));
    if (!summary && text.find("Ran ") != std::string::npos && text.find('\n', text.find("Ran ")) != std::string::npos) {
      summary = true;
      run.summaryMs = since();
      atSummary();
    }
  }
  close(terminal);
  if (spawned != 0) return std::nullopt;
  int status = 0;
  const bool ended = waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  run.exitMs = since();
  if (!ended || !summary || text.find("scene GameScene.") == std::string::npos) return std::nullopt;
  return run;
}

// Start-up to the title's first frame as above, with the data of a returning player and a
// backend (the stand-in on 127.0.0.1) that holds the first request of every endpoint
// unanswered: the server time, flights, location, credits, promotions, the log uploads. The
// time is to the moment the game has stepped the title's first frame (its closing line);
// the held replies are let go then. `requests_held`: requests that had reached the stand-in
// by then; `exit_ms`: until the process ended, the held replies answered after the line;
// `held_up`: runs in which the title waited for a reply (the stand-in let them go after 10 s).
void StartUpToTitleWithRequestsInFlight(benchmark::State& state) {
  yolkrise::testing::TempDir dataDir;
  const std::string folder = dataDir.Path().string();
  const auto title = FramesToTheTitle(state, folder);
  if (!title) return;
  yolkrise::testing::StandInBackend backend;
  backend.Start();
  backend.WriteSettings(dataDir.Path());
  const long frames = *title;
  double requests = 0.0;
  double exitMs = 0.0;
  int heldUp = 0;
  for (auto _ : state) {
    for (const char* path : kHeldPaths) backend.Script(path, {200, "", true});
    const std::size_t before = backend.Requests().size();
    // A start-up that waited for a reply would never print its line: the replies are let go
    // after 10 s then. Once the line is out, every reply goes, also those asked for later,
    // so that the process can end.
    std::mutex mutex;
    std::condition_variable changed;
    bool summary = false;
    bool finished = false;
    std::thread releaser([&] {
      std::unique_lock lock(mutex);
      changed.wait_for(lock, std::chrono::seconds(10), [&] { return summary || finished; });
      while (!finished) {
        backend.Release();
        changed.wait_for(lock, std::chrono::milliseconds(2), [&] { return finished; });
      }
    });
    std::size_t seen = 0;
    const auto run = RunGameOnTerminal(folder, frames, [&] {
      seen = backend.Requests().size() - before;
      {
        std::lock_guard lock(mutex);
        summary = true;
      }
      changed.notify_all();
    });
    {
      std::lock_guard lock(mutex);
      finished = true;
    }
    changed.notify_all();
    releaser.join();
    if (!run) {
      state.SkipWithError("the game did not reach the title");
      break;
    }
    if (run->summaryMs >= 10000.0) ++heldUp;
    state.SetIterationTime(run->summaryMs / 1000.0);
    requests += static_cast<double>(seen);
    exitMs += run->exitMs;
  }
  backend.Release();
  const auto n = static_cast<double>(state.iterations());
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["requests_held"] = requests / n;
  state.counters["exit_ms"] = exitMs / n;
  state.counters["held_up"] = heldUp;
}

BENCHMARK(StartUpToTitleWithRequestsInFlight)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace
