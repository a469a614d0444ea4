// Cost of one frame of the first level with the bird on a stack of 40 eggs: the game's
// logic, the fixed steps with the physics and contacts, no drawing. Beside it, the cost of
// stepping a copy of the same bodies in a bare Box2D world, and the heap allocations per
// frame, which in the steady state must be none. The game and bare Box2D are compared by this
// thread's CPU time (`over_bare`; by the wall clock, `over_bare_wall`), taking turns over the
// measured frames played again.
//
// The shipped level 1 is built by the generator in front of the game manager's tree (as the
// first-level screenshot tests build it); the bird lays eggs while it has fewer than 40, so
// the stack stays at 40 while the bird flies through the level.
//
// `hud:1` shows the heads-up display over it (score, coins, progress bar, fever bar), with
// its tweens, its score changed every 4 frames and its coins every 6, as play changes them.
// The drawn rows draw each frame at 1280 x 720 through the software renderer as well.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "bench/allocation_counter.hpp"
#include "bench/bare_box2d_copy.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/render/camera.hpp"
#include "gameplay/level_info/level_info_service.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/headless_backend.hpp"
#include "engine/render/render_system.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/scene/prefab.hpp"
#include "engine/scene/resources.hpp"
#include "engine/tween/tween_system.hpp"
#include "gameplay/player/player_controller.hpp"
#include "tests/support/bird_strip.hpp"
#include "tests/support/first_level.hpp"
#include "ui/localisation/language_entry.hpp"
#include "ui/localisation/localiser.hpp"
#include "ui/screens/gameplay/gameplay_ui_controller.hpp"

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

// The first level, started, with the bird on its stack; with the heads-up display and
// drawing when asked.
class FirstLevelWithStack {
 public:
  FirstLevelWithStack(bool hud, bool drawn) {
    if (drawn) {
      engine::Screen::SetSize(1280, 720);
      m_strip.World().AddSystem<engine::RenderSystem>(engine::HeadlessBackend::Create(1280, 720));
    }
    if (hud) {
      engine::TweenSystem::Install(m_strip.World());
      const yolkrise::LanguageEntry english{"English", "Localisation/en.json", "en", ""};
      yolkrise::Localiser::Reset();
      yolkrise::Localiser::Init(english, {english});
    }
    yolkrise::testing::BuildFirstLevel(m_strip);
    m_strip.StartUp({2.0f, 0.5f});
    m_strip.Camera().SetOrthographicSize(kViewHalfHeight);
    if (hud) {
      const auto prefab = engine::Resources::Load<engine::Prefab>("Prefabs/Screens/Gameplay");
      engine::GameObject* screen = prefab ? engine::Instantiate(*prefab) : nullptr;
      m_hud = screen ? screen->GetComponent<yolkrise::GameplayUIController>() : nullptr;
    }
    m_strip.StartGame();
  }
  ~FirstLevelWithStack() {
    yolkrise::LevelInfoService::Register(nullptr);
    yolkrise::Localiser::Reset();
    engine::Screen::Reset();
  }
  /// False when the heads-up display was asked for and is not there.
  bool HasHud(bool wanted) const { return !wanted || m_hud != nullptr; }
  yolkrise::GameplayUIController* Hud() const { return m_hud; }
  /// Whether the frames change the display's score and coins (on unless told).
  void SetChangingHud(bool changing) { m_changingHud = changing; }

  /// Steps until the stack has its 40 eggs; false when the bird did not get there alive.
  bool BuildStack() {
    for (int frame = 0; frame < 1200 && Eggs() < kEggs && !Dead(); ++frame) Frame();
    return Eggs() >= kEggs && !Dead();
  }
  /// One frame of play: the finger stays down while eggs are missing.
  void Frame() {
    KeepStack();
    if (m_hud && m_changingHud) {
      ++m_frames;
      if (m_frames % 4 == 0) m_hud->SetScore(m_frames * 3, true);
      if (m_frames % 6 == 0) m_hud->SetCoins(100 + m_frames / 6);
    }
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
  yolkrise::GameplayUIController* m_hud = nullptr;
  bool m_changingHud = true;
  std::int32_t m_frames = 0;
};

// The fixed steps the game makes in a run of frames, counted on over several runs.
class FixedSteps {
 public:
  /// Calls `step` for each fixed step of the next `frames` frames.
  template <class Step>
  void Frames(long frames, Step step) {
    for (long frame = 0; frame < frames; ++frame)
      for (m_accumulator += kFrame; m_accumulator >= kFixedStep; m_accumulator -= kFixedStep) step();
  }

 private:
  double m_accumulator = 0.0;
};

// Calls `step` for each fixed step the game makes in as many frames.
template <class Step>
void ForEachFixedStep(long frames, Step step) {
  FixedSteps().Frames(frames, step);
}

// This thread's CPU time and the wall clock's, in microseconds. The machine's other work
// slows the wall clock's count of a piece of work far more than its CPU time.
struct FrameClockReading {
  double cpu;
  double wall;
  static FrameClockReading Now() {
    timespec cpu{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    const double wall = std::chrono::duration<double, std::micro>(Clock::now().time_since_epoch()).count();
    return {static_cast<double>(cpu.tv_sec) * 1e6 + static_cast<double>(cpu.tv_nsec) / 1e3, wall};
  }
};

// Adds up the CPU and wall time of the pieces of one kind of work.
struct FrameTimeSum {
  double cpu = 0.0;
  double wall = 0.0;
  template <class Work>
  void Add(Work work) {
    const FrameClockReading start = FrameClockReading::Now();
    work();
    const FrameClockReading end = FrameClockReading::Now();
    cpu += end.cpu - start.cpu;
    wall += end.wall - start.wall;
  }
};

// Frames of the game and bare Box2D's steps for as many frames taken in turns, a few frames
// at a time, so that both see the machine as it is then: the ratio of their CPU times holds
// however the machine's load swings, the ratio of their wall times much less.
constexpr long kFramesATurn = 12;

// Builds the level and brings the bird onto its stack, settled; null with the reason given
// to `state` when that fails.
std::unique_ptr<FirstLevelWithStack> LevelOnItsStack(benchmark::State& state, bool hud, bool drawn) {
  auto level = std::make_unique<FirstLevelWithStack>(hud, drawn);
  if (!level->HasHud(hud)) {
    state.SkipWithError("the heads-up display was not made");
    return nullptr;
  }
  if (!level->BuildStack()) {
    state.SkipWithError("the bird did not get onto 40 eggs");
    return nullptr;
  }
  for (int i = 0; i < 30; ++i) level->Frame();  // settle: pools, contacts, caches
  return level;
}

void MeasureFrames(benchmark::State& state, bool drawn) {
  const bool hud = state.range(0) == 1;
  engine::Log::SetConsoleEnabled(false);
  {
    std::unique_ptr<FirstLevelWithStack> level = LevelOnItsStack(state, hud, drawn);
    if (!level) return;

    const auto startPoses = BareBox2DCopy::PosesOf(level->Physics());
    const long long allocationsBefore = yolkrise::bench::AllocationCount();
    const auto start = Clock::now();
    for (auto _ : state) level->Frame();
    const double engineMicros = std::chrono::duration<double, std::micro>(Clock::now() - start).count() /
                                static_cast<double>(state.iterations());
    const long long allocations = yolkrise::bench::AllocationCount() - allocationsBefore;
    if (level->Dead() || level->Eggs() < kEggs) state.SkipWithError("the bird lost its stack while measured");

    // The same bodies, as they are now, stepped by Box2D alone over as many frames: moved on
    // as they moved in play, and held still.
    const auto frames = static_cast<long>(state.iterations());
    BareBox2DCopy bareMoving(level->Physics());
    BareBox2DCopy bareStill(level->Physics());
    int steps = 0;
    ForEachFixedStep(frames, [&] { ++steps; });
    bareMoving.KeepMoving(startPoses, steps);

    if (yolkrise::GameplayUIController* hudController = level->Hud()) {
      // Where the display's allocations are: its frames with nothing changed, and one change
      // of the score (a count-up tween) or of the coins (a new text).
      constexpr int kSamples = 60;
      level->SetChangingHud(false);
      const long long quietBefore = yolkrise::bench::AllocationCount();
      for (int i = 0; i < kSamples; ++i) level->Frame();
      state.counters["hud_quiet_allocs_per_frame"] =
          static_cast<double>(yolkrise::bench::AllocationCount() - quietBefore) / kSamples;
      long long scoreAllocations = 0;
      long long coinAllocations = 0;
      for (int i = 0; i < kSamples; ++i) {
        const long long before = yolkrise::bench::AllocationCount();
        hudController->SetScore(100000 + i * 7, true);
        const long long between = yolkrise::bench::AllocationCount();
        hudController->SetCoins(5000 + i);
        coinAllocations += yolkrise::bench::AllocationCount() - between;
        scoreAllocations += between - before;
        level->Frame();
      }
      state.counters["allocs_per_score_change"] = static_cast<double>(scoreAllocations) / kSamples;
      state.counters["allocs_per_coin_change"] = static_cast<double>(coinAllocations) / kSamples;
    }
    state.counters["bodies"] = BareBox2DCopy(level->Physics()).BodyCount();

    // The measured frames again, in the level built again the same way (the bird would not
    // last twice as long in one), taking turns with bare Box2D's steps for as many frames.
    level.reset();
    level = LevelOnItsStack(state, hud, drawn);
    if (!level) return;
    FrameTimeSum engineTime;
    FrameTimeSum movingTime;
    FrameTimeSum stillTime;
    FixedSteps movingSteps;
    FixedSteps stillSteps;
    for (long done = 0; done < frames; done += kFramesATurn) {
      const long turn = std::min(kFramesATurn, frames - done);
      engineTime.Add([&] {
        for (long i = 0; i < turn; ++i) level->Frame();
      });
      movingTime.Add([&] { movingSteps.Frames(turn, [&] { bareMoving.Step(static_cast<float>(kFixedStep)); }); });
      stillTime.Add([&] { stillSteps.Frames(turn, [&] { bareStill.Step(static_cast<float>(kFixedStep)); }); });
    }
    if (level->Dead() || level->Eggs() < kEggs) state.SkipWithError("the bird lost its stack while measured in turns");

    const auto perFrame = [&](double micros) { return micros / static_cast<double>(frames); };
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["frame_share_pct"] = 100.0 * engineMicros / kFrameBudgetMicros;
    state.counters["engine_cpu_us"] = perFrame(engineTime.cpu);
    state.counters["bare_box2d_us"] = perFrame(movingTime.cpu);
    state.counters["over_bare"] = engineTime.cpu / movingTime.cpu;
    state.counters["bare_still_us"] = perFrame(stillTime.cpu);
    state.counters["over_bare_still"] = engineTime.cpu / stillTime.cpu;
    state.counters["engine_wall_us"] = perFrame(engineTime.wall);
    state.counters["bare_box2d_wall_us"] = perFrame(movingTime.wall);
    state.counters["over_bare_wall"] = engineTime.wall / movingTime.wall;
  }
  engine::Log::SetConsoleEnabled(true);
}

void FirstLevelFrameOnFortyEggs(benchmark::State& state) { MeasureFrames(state, false); }
void FirstLevelDrawnFrameOnFortyEggs(benchmark::State& state) { MeasureFrames(state, true); }

// A fixed number of frames: the bird flies on through the level while it is measured.
BENCHMARK(FirstLevelFrameOnFortyEggs)->ArgName("hud")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(FirstLevelDrawnFrameOnFortyEggs)->ArgName("hud")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace
