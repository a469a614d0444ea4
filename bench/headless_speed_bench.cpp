// Headless speed: simulated game seconds per wall second of the autoplay run (the bot plays
// the first levels from the start, with the game's own restarts and level changes), without
// drawing and with a picture asked for (the software renderer is there and draws the frame
// that is saved; headless, nobody sees the others, so they are not drawn). A run plays 30
// game seconds; its start-up is part of it.
//
// The data folder is in memory (/dev/shm, where the machine has it) unless `disk` says
// otherwise: the figure is what the game's own work costs, and a run from an empty folder makes
// some fifty safe writes whose flushes alone take longer than the whole run on a busy disk. The
// save benchmarks measure those writes; the on-disk row shows what they add to a run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <system_error>

#include "app/autoplay_run.hpp"
#include "engine/log/log.hpp"
#include "engine/scene/resources.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using Clock = std::chrono::steady_clock;

constexpr long kFrames = 1800;
constexpr int kLevels = 50;
constexpr double kFrame = 1.0 / 60.0;

std::filesystem::path DataFolderBase(bool onDisk) {
  std::error_code ec;
  const std::filesystem::path memory{"/dev/shm"};
  if (!onDisk && std::filesystem::is_directory(memory, ec)) return memory;
  return std::filesystem::temp_directory_path();
}

void HeadlessAutoplayGameSecondsPerSecond(benchmark::State& state) {
  const bool drawing = state.range(0) == 1;
  const std::filesystem::path base = DataFolderBase(state.range(1) == 1);
  yolkrise::app::LaunchOptions options;
  options.headless = true;
  options.autoplay = true;
  options.frames = kFrames;
  options.levels = kLevels;  // more than the frames reach: the run ends with its frames
  options.seed = 7;

  engine::Log::SetConsoleEnabled(false);
  // Each row starts as a new process would: its first run parses the resource files, which the
  // runs after it in the same process find parsed (as the soak's levels do).
  engine::Resources::Clear();
  double wallSeconds = 0.0;
  long frames = 0;
  for (auto _ : state) {
    // Every run is a first start from an empty data folder, as the name says: in a folder
    // an earlier run left, the game would go on from that run's level and save.
    const yolkrise::testing::TempDir dir{base};
    options.dataDir = dir.Path() / "data";
    // Headless, a renderer is made only when a picture is asked for; it is saved once, at the end.
    if (drawing) options.screenshot = dir.Path() / "last.png";
    const auto start = Clock::now();
    const yolkrise::AutoplayReport report = yolkrise::app::RunAutoplay(options).report;
    wallSeconds += std::chrono::duration<double>(Clock::now() - start).count();
    frames += report.frames;
    if (report.frames != kFrames) state.SkipWithError("the autoplay run stopped early");
  }
  engine::Log::SetConsoleEnabled(true);
  state.counters["game_s_per_s"] = static_cast<double>(frames) * kFrame / wallSeconds;
  state.counters["in_memory"] = base == std::filesystem::path{"/dev/shm"} ? 1.0 : 0.0;
}

BENCHMARK(HeadlessAutoplayGameSecondsPerSecond)
    ->ArgNames({"drawing", "disk"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace
