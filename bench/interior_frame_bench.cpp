// Cost of one drawn frame of the interior rooms as a player sees them after a won level: the
// whole game (its start scene and every feature), the title reached, then the interior scene
// opened with its house stacked, the current room assembled with its furniture, characters
// and coin generator, and the rooms screen over it; each frame drawn at 1280 x 720 through
// the software renderer. `allocs_per_frame`: heap allocations of a frame.
#include <benchmark/benchmark.h>

#include "bench/allocation_counter.hpp"
#include "core/facades/coin_utility.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "engine/log/log.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "interior/scene/interior_room_assembler.hpp"
#include "interior/screen/interior_rooms_screen.hpp"
#include "tests/support/headless_game.hpp"

namespace {

void InteriorDrawnFrame(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  {
    yolkrise::testing::HeadlessGame game;
    game.DrawAt(1280, 720);
    if (!game.ReachTitleWithAdverts()) {
      state.SkipWithError("the title was not reached");
      engine::Log::SetConsoleEnabled(true);
      return;
    }
    // A player who has seen the rooms' first tutorial and has coins for a step.
    vantrel::SettingsStoreUtility::SetBool(yolkrise::InteriorRoomsScreen::kDidShowTutorialKey, true);
    yolkrise::CoinUtility::SetCoins(500);
    const bool opened = yolkrise::GameFlowManager::LoadInteriorRoomsScene() && game.StepUntil([&] {
      const auto* assembler = game.World().FindObjectOfType<yolkrise::InteriorRoomAssembler>();
      return assembler && assembler->IsAssembled();
    }, 10.0);
    if (!opened) {
      state.SkipWithError("the interior scene was not assembled");
      engine::Log::SetConsoleEnabled(true);
      return;
    }
    game.StepSeconds(2.0);  // settle: the screen's entrance, the camera, the first uploads

    const long long allocationsBefore = yolkrise::bench::AllocationCount();
    for (auto _ : state) game.World().Step(yolkrise::testing::HeadlessGame::kFrame);
    state.counters["allocs_per_frame"] = static_cast<double>(yolkrise::bench::AllocationCount() - allocationsBefore) /
                                         static_cast<double>(state.iterations());
    if (!game.World().FindObjectOfType<yolkrise::InteriorRoomsScreen>()) state.SkipWithError("the rooms screen went away");
  }
  engine::Log::SetConsoleEnabled(true);
}

BENCHMARK(InteriorDrawnFrame)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace
