// Cost of one frame of the first level with the bird on a stack of 40 eggs: the game's
// logic, the fixed steps with the physics and contacts, no drawing. Beside it, the cost of
// stepping a copy of the same bodies in a bare Box2D world, and the heap allocations per
// frame, which in the steady state must be none.
//
// The shipped level 1 is built by the generator in front of the game manager's tree (as the
// first-level screenshot tests build it); the bird lays eggs while it has fewer than 40, so
// the stack stays at 40 while the bird flies through the level.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "bench/allocation_counter.hpp"
#include "bench/bare_box2d_copy.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/render/camera.hpp"
#include "gameplay/level_info/level_info_service.hpp"
#include "gameplay/player/player_controller.hpp"
#include "tests/support/bird_strip.hpp"
#include "tests/support/first_level.hpp"

namespace {

using Clock = std::chrono::steady_clock;
using yolkrise::bench::BareBox2DCopy;
using yolkrise::testing::BirdStrip;

constexpr std::size_t kEggs = 40;
constexpr double kFrame = 1.0 / 60.0;
constexpr double kFixedStep = 0.02;  // the game's fixed step
constexpr double kFrameBudgetMicros = 1.0e6 / 60.0;
constexpr float kCameraLead = 4.0f;
constexpr float kViewHalfHeight = 24.0f;

// The first level, started, with the bird on its stack.
class FirstLevelWithStack {
 public:
  FirstLevelWithStack() {
    yolkrise::testing::BuildFirstLevel(m_strip);
    m_strip.StartUp({2.0f, 0.5f});
    m_strip.Camera().SetOrthographicSize(kViewHalfHeight);
    m_strip.StartGame();
  }
  ~FirstLevelWithStack() { yolkrise::LevelInfoService::Register(nullptr); }

  /// Steps until the stack has its 40 eggs; false when the bird did not get there alive.
  bool BuildStack() {
    for (int frame = 0; frame < 1200 && Eggs() < kEggs && !Dead(); ++frame) Frame();
    return Eggs() >= kEggs && !Dead();
  }
  /// One frame of play: the finger stays down while eggs are missing.
  void Frame() {
    KeepStack();
    // The view follows the bird and is tall enough for the whole stack from the ground up, as
    // the game's camera zooms out over a high stack: eggs below the view are taken away, and
    // the bird lays only below the view's top.
    m_strip.Camera().GetTransform().SetPosition({m_strip.BirdPosition().x + kCameraLead, kViewHalfHeight - 1.0f, -10.0f});
    m_strip.World().Step(kFrame);
  }
  std::size_t Eggs() const { return m_strip.Player().CurrentEggs().size(); }
  bool Dead() const { return m_strip.Player().IsDead(); }
  engine::PhysicsWorld& Physics() { return m_strip.World().GetSystem<engine::PhysicsSystem>()->Physics(); }

 private:
  void KeepStack() {
    if (Eggs() < kEggs)
      m_strip.Hold();
    else
      m_strip.Release();
  }

  BirdStrip m_strip;
};

// Calls `step` for each fixed step the game makes in as many frames.
template <class Step>
void ForEachFixedStep(long frames, Step step) {
  double accumulator = 0.0;
  for (long frame = 0; frame < frames; ++frame)
    for (accumulator += kFrame; accumulator >= kFixedStep; accumulator -= kFixedStep) step();
}

void FirstLevelFrameOnFortyEggs(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  {
    FirstLevelWithStack level;
    if (!level.BuildStack()) {
      state.SkipWithError("the bird did not get onto 40 eggs");
      return;
    }
    for (int i = 0; i < 30; ++i) level.Frame();  // settle: pools, contacts, caches

    const auto startPoses = BareBox2DCopy::PosesOf(level.Physics());
    const long long allocationsBefore = yolkrise::bench::AllocationCount();
    const auto start = Clock::now();
    for (auto _ : state) level.Frame();
    const double engineMicros = std::chrono::duration<double, std::micro>(Clock::now() - start).count() /
                                static_cast<double>(state.iterations());
    const long long allocations = yolkrise::bench::AllocationCount() - allocationsBefore;
    if (level.Dead() || level.Eggs() < kEggs) state.SkipWithError("the bird lost its stack while measured");

    // The same bodies, as they are now, stepped by Box2D alone over as many frames: moved on
    // as they moved in play, and held still.
    const auto frames = static_cast<long>(state.iterations());
    auto bareMicros = [&](bool moving) {
      BareBox2DCopy bare(level.Physics());
      int steps = 0;
      ForEachFixedStep(frames, [&] { ++steps; });
      if (moving) bare.KeepMoving(startPoses, steps);
      const auto bareStart = Clock::now();
      ForEachFixedStep(frames, [&] { bare.Step(static_cast<float>(kFixedStep)); });
      return std::chrono::duration<double, std::micro>(Clock::now() - bareStart).count() / static_cast<double>(frames);
    };
    const double bareMoving = bareMicros(true);
    const double bareStill = bareMicros(false);

    state.counters["bodies"] = BareBox2DCopy(level.Physics()).BodyCount();
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["frame_share_pct"] = 100.0 * engineMicros / kFrameBudgetMicros;
    state.counters["bare_box2d_us"] = bareMoving;
    state.counters["over_bare"] = engineMicros / bareMoving;
    state.counters["bare_still_us"] = bareStill;
    state.counters["over_bare_still"] = engineMicros / bareStill;
  }
  engine::Log::SetConsoleEnabled(true);
}

// A fixed number of frames: the bird flies on through the level while it is measured.
BENCHMARK(FirstLevelFrameOnFortyEggs)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
