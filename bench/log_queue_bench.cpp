// Cost of one queued log item written: an error report as the error reporter files it (its
// record serialised, then the safe write of its own file in the "Errors" folder, flushed with
// its folder), on a sandboxed persistent-data folder. The queue keeps a file per item, so the
// folder grows by one file an iteration; the items are taken out again in batches, untimed,
// so that the folder stays the size a game offline for a while has.
#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "services/monetisation/analytics/error_log_reporter.hpp"
#include "services/monetisation/analytics/persistent_log_queue.hpp"
#include "tests/support/persistent_sandbox.hpp"

namespace {

using vantrel::analytics::ErrorLogInfo;
using vantrel::analytics::ErrorLogReporter;

constexpr std::size_t kKeptItems = 50;

double LogQueueThreadCpuMicros() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// `cpu_us`: this thread's CPU time of one write; `wall_us`: the time it took; `items_lost`:
// writes the queue reported as failed (must be none).
void QueuedLogItemWritten(benchmark::State& state) {
  yolkrise::testing::PersistentSandbox sandbox;
  vantrel::analytics::PersistentLogQueue<ErrorLogInfo> queue(ErrorLogReporter::kName, ErrorLogReporter::kFolderName);
  // A description and details as long as a real error's, with its stack line.
  const std::string description = "NullReferenceException: the coin counter was missing when the level ended";
  const std::string details = "at LevelEndController.ShowCoins (level_end_controller.cpp:212)\n"
                              "at GameFlowManager.EndLevel (game_flow_manager.cpp:840)";
  std::int64_t key = 1767225600;
  double cpu = 0.0;
  double wall = 0.0;
  long long lost = 0;
  for (auto _ : state) {
    ErrorLogInfo item{key++, description, details};
    const double cpuStart = LogQueueThreadCpuMicros();
    const auto wallStart = std::chrono::steady_clock::now();
    if (!queue.Enqueue(item)) ++lost;
    cpu += LogQueueThreadCpuMicros() - cpuStart;
    wall += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - wallStart).count();
    if (queue.Count() >= 2 * kKeptItems) {
      state.PauseTiming();
      while (queue.Count() > kKeptItems) queue.Remove(queue.Keys().front());
      state.ResumeTiming();
    }
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["cpu_us"] = cpu / n;
  state.counters["wall_us"] = wall / n;
  state.counters["items_lost"] = static_cast<double>(lost);
  if (lost > 0) state.SkipWithError("a queued item was not written");
}

BENCHMARK(QueuedLogItemWritten)->Unit(benchmark::kMicrosecond);

}  // namespace
