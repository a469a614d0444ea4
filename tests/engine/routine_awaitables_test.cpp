/*
 * Checks in which frame, and where in it, a routine resumes after different waits, and that it
 * ends with its object. A case hands the host component a function that makes its routine; the
 * host starts it, the test steps the world, and the routine notes the frame and phase when it
 * resumes. The notes are compared as a whole list, so a missing or extra resume fails as well.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/loop/world.hpp"

namespace {

using engine::Routine;

// Starts one routine in its Start (frame 1) and knows which phases of the frame have run,
// so that a routine can note where it resumed: "3:fixed" (a fixed step of frame 3, before
// Update), "3:frame" (after Update) or "3:end" (after LateUpdate).
class AwaitablesHost : public engine::Component {
  ENGINE_COMPONENT("AwaitablesHost")
 public:
  // Must be set after the component is added and before the first step: Start calls it, and an
  // empty std::function throws when called.
  std::function<Routine(AwaitablesHost&)> make;
  std::vector<std::string> notes;
  int updates = 0;

  void Note() {
    const auto frame = GetGameObject().GetWorld().GetTime().FrameCount();
    // LateUpdate is tested first, because at the end of frame 3 both fields hold 3 and the other
    // order would answer "frame". If neither matches, Update has not run yet in this frame, which
    // is also so during Start; hence "1:fixed" for a wait of zero frames.
    const char* phase = m_lastLate == frame ? "end" : (m_lastUpdate == frame ? "frame" : "fixed");
    notes.push_back(std::to_string(frame) + ":" + phase);
  }

 protected:
  void Start() override { StartRoutine(make(*this)); }
  void Update() override {
    ++updates;
    m_lastUpdate = GetGameObject().GetWorld().GetTime().FrameCount();
  }
  void LateUpdate() override { m_lastLate = GetGameObject().GetWorld().GetTime().FrameCount(); }

 private:
  std::uint64_t m_lastUpdate = 0;
  std::uint64_t m_lastLate = 0;
};

Routine Inner(AwaitablesHost& h) {
  co_await engine::WaitFrames{2};
  h.notes.push_back("inner done");
}

struct Case {
  const char* name;
  double timeScale;
  std::function<Routine(AwaitablesHost&)> make;
  std::vector<std::string> expected;
};

// Frames of 0.125 s (exact in binary), so that the times below fall on frame boundaries.
TEST(RoutineAwaitables, ResumeOnTheirFramesAndTimesOnTheVirtualClock) {
  // Routines start in frame 1, so 0.5 s, four frames of 0.125 s, ends in frame 5; at half speed it
  // takes eight frames and ends in frame 9. At time scale 0 the scaled wait never ends, but the
  // realtime one does.
  const std::vector<Case> cases = {
      {"next frame", 1.0, [](AwaitablesHost& h) -> Routine { co_await engine::NextFrame(); h.Note(); }, {"2:frame"}},
      {"three frames", 1.0, [](AwaitablesHost& h) -> Routine { co_await engine::WaitFrames{3}; h.Note(); }, {"4:frame"}},
      {"zero frames", 1.0, [](AwaitablesHost& h) -> Routine { co_await engine::WaitFrames{0}; h.Note(); }, {"1:fixed"}},
      {"seconds", 1.0, [](AwaitablesHost& h) -> Routine { co_await engine::WaitForSeconds{0.5}; h.Note(); }, {"5:frame"}},
      {"seconds at half speed", 0.5,
       [](AwaitablesHost& h) -> Routine { co_await engine::WaitForSeconds{0.5}; h.Note(); }, {"9:frame"}},
      {"seconds while time stands", 0.0,
       [](AwaitablesHost& h) -> Routine { co_await engine::WaitForSeconds{0.125}; h.Note(); }, {}},
      {"realtime while time stands", 0.0,
       [](AwaitablesHost& h) -> Routine { co_await engine::WaitForSecondsRealtime{0.5}; h.Note(); }, {"5:frame"}},
      {"end of frame", 1.0, [](AwaitablesHost& h) -> Routine { co_await engine::WaitForEndOfFrame{}; h.Note(); }, {"1:end"}},
      {"fixed step", 1.0,
       [](AwaitablesHost& h) -> Routine {
         co_await engine::WaitForFixedUpdate{};
         h.Note();
         co_await engine::NextFrame();
         // The routine is now past Update of frame 2, whose fixed steps are over, so this wait
         // ends in frame 3.
         co_await engine::WaitForFixedUpdate{};
         h.Note();
       },
       {"1:fixed", "3:fixed"}},
      {"wait until", 1.0,
       [](AwaitablesHost& h) -> Routine { co_await engine::WaitUntil{[&h] { return h.updates >= 3; }}; h.Note(); }, {"3:frame"}},
      {"nested", 1.0,
       [](AwaitablesHost& h) -> Routine {
         co_await Inner(h);
         h.Note();
         co_await engine::NextFrame();
         h.Note();
       },
       {"inner done", "3:frame", "4:frame"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> notes;
    {
      engine::World world;
      world.GetTime().SetTimeScale(c.timeScale);
      auto& host = world.CreateGameObject("AwaitablesHost").AddComponent<AwaitablesHost>();
      host.make = c.make;
      // Twelve frames go past the latest expected resume, frame 9, so that a late or repeated one
      // would show.
      for (int i = 0; i < 12; ++i) world.Step(0.125);
      notes = host.notes;
    }
    EXPECT_EQ(notes, c.expected) << c.name;
  }
}

TEST(RoutineAwaitables, ARoutineStopsWithItsObject) {
  struct Case {
    const char* name;
    std::function<void(engine::World&, engine::GameObject&)> end;
  };
  const std::vector<Case> cases = {
      {"destroyed", [](engine::World& w, engine::GameObject& o) { w.Destroy(&o); }},
      {"deactivated", [](engine::World&, engine::GameObject& o) { o.SetActive(false); }},
  };
  for (const Case& c : cases) {
    int resumed = 0;
    engine::World world;
    auto& host = world.CreateGameObject("AwaitablesHost").AddComponent<AwaitablesHost>();
    // The routine reaches its capture through the closure, which therefore has to live on in
    // host.make while the routine runs.
    host.make = [&resumed](AwaitablesHost&) -> Routine {
      for (;;) {
        co_await engine::NextFrame();
        ++resumed;
      }
    };
    world.Step(0.125);
    world.Step(0.125);
    EXPECT_EQ(resumed, 1) << c.name;
    c.end(world, host.GetGameObject());
    for (int i = 0; i < 3; ++i) world.Step(0.125);
    EXPECT_EQ(resumed, 1) << c.name;
    // A count of zero tells a routine that has ended from one that is merely paused while its
    // object is inactive.
    EXPECT_EQ(world.Routines().RunningCount(), 0u) << c.name;
  }
}

}  // namespace
