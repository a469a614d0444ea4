// Opening and closing a popup a hundred times in a row: shown by name, faded in, hidden, faded
// out and destroyed after hiding, as the game's popups are. The popup must leave nothing
// behind: the live objects, tweens and running routines after the hundredth cycle are those
// after the first, and the heap allocations of one cycle are stated.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/allocation_counter.hpp"
#include "core/facades/popup_service.hpp"
#include "engine/log/log.hpp"
#include "tests/ui/popups/popup_world.hpp"
#include "ui/popups/base_popup_controller.hpp"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kCycles = 100;
constexpr char kPopup[] = "Cycled";

struct Census {
  std::size_t objects = 0;
  std::size_t tweens = 0;
  std::size_t routines = 0;
};

Census Take(yolkrise::testing::PopupWorld& w) {
  return {w.world.LiveObjectCount(), w.tweens.Count(), w.world.Routines().RunningCount()};
}

// One show and hide, each given the time its fade takes; false when nothing was shown.
bool Cycle(yolkrise::testing::PopupWorld& w) {
  const bool shown = yolkrise::PopupService::ShowPopupWithName<yolkrise::BasePopupController>(kPopup) != nullptr;
  w.StepSeconds(0.5);
  yolkrise::PopupService::HidePopupWithName(kPopup, false);
  w.StepSeconds(0.5);
  return shown;
}

void PopupShowAndHideCycles(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  for (auto _ : state) {
    yolkrise::testing::PopupWorld w;
    w.WritePopup(kPopup, false, true);
    if (!Cycle(w)) {  // the first showing loads the template and warms the pools
      state.SkipWithError("the popup was not shown");
      break;
    }
    const Census first = Take(w);
    const long long allocationsBefore = yolkrise::bench::AllocationCount();
    const auto start = Clock::now();
    int shown = 1;
    for (int i = 1; i < kCycles; ++i) shown += Cycle(w) ? 1 : 0;
    const double micros = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    const long long allocations = yolkrise::bench::AllocationCount() - allocationsBefore;
    const Census last = Take(w);
    if (shown != kCycles) state.SkipWithError("a cycle's popup was not shown: the last was not yet gone");
    if (last.objects > first.objects || last.tweens > first.tweens || last.routines > first.routines)
      state.SkipWithError("a popup cycle left objects, tweens or routines behind");

    state.counters["cycle_us"] = micros / (kCycles - 1);
    state.counters["allocs_per_cycle"] = static_cast<double>(allocations) / (kCycles - 1);
    state.counters["objects_growth"] = static_cast<double>(last.objects) - static_cast<double>(first.objects);
    state.counters["tweens_growth"] = static_cast<double>(last.tweens) - static_cast<double>(first.tweens);
    state.counters["routines_growth"] = static_cast<double>(last.routines) - static_cast<double>(first.routines);
  }
  engine::Log::SetConsoleEnabled(true);
}

}  // namespace

BENCHMARK(PopupShowAndHideCycles)->Unit(benchmark::kMillisecond)->Iterations(1);
