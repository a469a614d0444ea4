// Cost of one frame of a live-event game with the heads-up display: the whole game with the
// shipped harvest event running (its server time from the stand-in backend on 127.0.0.1),
// an event game started from the title in the endless scene, the finger held down so that
// the bird lays an egg at each interval. Each egg moves the lay-egg mission on, so the frames
// include mission changes. `allocs_per_frame`: heap allocations of a frame (the endless
// scene's pieces included); `allocs_per_mission_change`: of one egg counted by the missions.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/allocation_counter.hpp"
#include "core/facades/live_event_mission_service.hpp"
#include "engine/net/web_request_system.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/flow/game_mode_launcher.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/input/input_manager_component.hpp"
#include "gameplay/input/input_utility.hpp"
#include "tests/support/game_session.hpp"
#include "tests/support/harvest_event.hpp"
#include "tests/support/stand_in_backend.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

constexpr std::int64_t kEventBenchNow = 1798761600;  // 2027-01-01 00:00 UTC

// The shipped harvest event, running now: lay many eggs for coins, then rescue the robot.
void ConfigureEventForBench() {
  using yolkrise::testing::EventMission;
  yolkrise::testing::ConfigureEvent(yolkrise::testing::HarvestEvent(
      7, kEventBenchNow, EventMission("1", 1, 100000, 1, "100") + ", " + EventMission("2", 7, 3, 2, "player.robot")));
}

void LiveEventGameFrame(benchmark::State& state) {
  yolkrise::testing::TempDir data;
  yolkrise::testing::StandInBackend backend;
  backend.SetTime(kEventBenchNow);
  backend.Start();
  backend.WriteSettings(data.Path());
  {
    yolkrise::testing::GameSession game(ConfigureEventForBench, data.Path());
    const bool running =
        game.StepUntilScene("GameScene", 10.0) &&
        game.StepUntilTransfersAnswer([] { return yolkrise::LiveEventService::IsActive(); }, 600);
    if (!running) {
      state.SkipWithError("the live event never ran");
      return;
    }
    game.World().GetSystem<engine::WebRequestSystem>()->WaitForTransfers();
    yolkrise::GameModeLauncher::HandleEventChallengeStart(true);
    const bool started = game.StepUntilScene("EndlessScene", 10.0) &&
                         game.StepUntil([] { return yolkrise::InputUtility::IsInputEnabled(); }, 2.0) &&
                         yolkrise::CurrentGameType() == yolkrise::GameType::LiveEventChallenge;
    if (!started) {
      state.SkipWithError("the event game did not start");
      return;
    }
    yolkrise::GameFlowManager::HandleStartButtonPressed(false);
    game.Step(10);
    game.Input().BeginTouch(0, {640.0f, 360.0f});
    game.StepSeconds(1.0);  // settle: the first eggs, pools and lists grown

    const auto progress = [] {
      const auto mission = yolkrise::LiveEventMissionService::CurrentActiveMissionProgress();
      return mission ? mission->Current : 0;
    };
    const std::int32_t eggsBefore = progress();
    const long long allocationsBefore = yolkrise::bench::AllocationCount();
    for (auto _ : state) game.Step(1);
    const long long frameAllocations = yolkrise::bench::AllocationCount() - allocationsBefore;
    const std::int32_t eggs = progress() - eggsBefore;

    constexpr int kChanges = 20;
    const long long changeBefore = yolkrise::bench::AllocationCount();
    for (int i = 0; i < kChanges; ++i) yolkrise::LiveEventMissionService::OnPlayerLayEgg();
    state.counters["allocs_per_mission_change"] =
        static_cast<double>(yolkrise::bench::AllocationCount() - changeBefore) / kChanges;
    game.Input().EndTouch(0);
    state.counters["allocs_per_frame"] = static_cast<double>(frameAllocations) / static_cast<double>(state.iterations());
    state.counters["mission_changes"] = eggs;
    if (eggs <= 0) state.SkipWithError("no egg moved the mission on while measured");
  }
  backend.Release();
}

BENCHMARK(LiveEventGameFrame)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace
