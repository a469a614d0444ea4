// Headless speed: simulated game seconds per wall second of the autoplay run (the bot plays
// the first levels from the start, with the game's own restarts and level changes), without
// drawing and with a picture asked for (the software renderer is there and draws the frame
// that is saved; headless, nobody sees the others, so they are not drawn). A run plays 30
// game seconds; its start-up is part of it.
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/autoplay_run.hpp"
#include "engine/log/log.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using Clock = std::chrono::steady_clock;

constexpr long kFrames = 1800;
constexpr int kLevels = 50;
constexpr double kFrame = 1.0 / 60.0;

void HeadlessAutoplayGameSecondsPerSecond(benchmark::State& state) {
  const bool drawing = state.range(0) == 1;
  yolkrise::app::LaunchOptions options;
  options.headless = true;
  options.autoplay = true;
  options.frames = kFrames;
  options.levels = kLevels;  // more than the frames reach: the run ends with its frames
  options.seed = 7;

  engine::Log::SetConsoleEnabled(false);
  double wallSeconds = 0.0;
  long frames = 0;
  for (auto _ : state) {
    // Every run is a first start from an empty data folder, as the name says: in a folder
    // an earlier run left, the game would go on from that run's level and save.
    const yolkrise::testing::TempDir dir;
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
}

BENCHMARK(HeadlessAutoplayGameSecondsPerSecond)->ArgName("drawing")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
