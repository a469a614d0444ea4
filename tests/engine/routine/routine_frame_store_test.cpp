#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/routine/routine_frame_store.hpp"

namespace {

using engine::Routine;
using engine::RoutineFrameStore;

// Every frame starts routines of the shapes the game uses: a short wait, a nested routine,
// one that throws, one waiting on a predicate, and one stopped while it waits.
class Spawner : public engine::Component {
  ENGINE_COMPONENT("Spawner")
 public:
  int shortDone = 0;
  int nestedDone = 0;
  int predicateDone = 0;
  bool flag = false;

 protected:
  void Update() override {
    flag = !flag;
    StartRoutine(Short());
    StartRoutine(WithNested());
    StartRoutine(Throws());
    StartRoutine(WaitsForFlag());
    engine::RoutineHandle forever = StartRoutine(Forever());
    StopRoutine(forever);
  }

 private:
  Routine Short() {
    co_await engine::NextFrame();
    ++shortDone;
  }
  Routine Inner() {
    char scratch[300] = {};  // a frame of another size class
    co_await engine::WaitFrames{2};
    nestedDone += scratch[0] + 1;
  }
  Routine WithNested() { co_await Inner(); }
  Routine Throws() {
    co_await engine::NextFrame();
    throw std::runtime_error("boom");
  }
  Routine WaitsForFlag() {
    co_await engine::WaitUntil{[this] { return flag; }};
    ++predicateDone;
  }
  Routine Forever() {
    for (;;) co_await engine::NextFrame();
  }
};

TEST(RoutineFrameStore, RoutinesStartedAndFinishedAgainReuseTheirFrames) {
  engine::LogCapture log;
  const RoutineFrameStore::Counts before = RoutineFrameStore::CountsOfThisThread();
  RoutineFrameStore::Counts warm;
  int frames = 0;
  {
    engine::World world;
    auto& spawner = world.CreateGameObject("Spawner").AddComponent<Spawner>();
    for (; frames < 10; ++frames) world.Step(1.0 / 60.0);
    warm = RoutineFrameStore::CountsOfThisThread();
    for (; frames < 210; ++frames) world.Step(1.0 / 60.0);
    const RoutineFrameStore::Counts after = RoutineFrameStore::CountsOfThisThread();

    EXPECT_EQ(after.heapAllocations, warm.heapAllocations) << "a steady stream of routines still reached the heap";
    // Six frames a round (the nested routine has two), all from the free lists.
    EXPECT_EQ(after.handedOut - warm.handedOut, 6u * 200u);
    // The routines did their work while their frames were recycled under them.
    EXPECT_EQ(spawner.shortDone, frames - 1);
    EXPECT_EQ(spawner.nestedDone, frames - 2);
    EXPECT_EQ(spawner.predicateDone, frames - 1);
    EXPECT_EQ(log.Count("Routine of Spawner (Spawner) ended by an exception: boom"), frames - 1);
  }
  // With the world gone every frame is back in the store: none leaked, none freed twice
  // (the sanitiser build also sees any touch of a frame after its end).
  EXPECT_EQ(RoutineFrameStore::CountsOfThisThread().inUse, before.inUse);
}

class Host : public engine::Component {
  ENGINE_COMPONENT("Host")
 public:
  int ticks = 0;
  Routine Once() { co_await engine::NextFrame(); }
  Routine Ticking() {
    for (;;) {
      co_await engine::NextFrame();
      ++ticks;
    }
  }
};

// Slots of ended routines are reused at once; a handle kept from the old one must not reach
// the new one.
TEST(RoutineFrameStore, AnEndedRoutinesHandleDoesNotReachTheNextInItsSlot) {
  engine::World world;
  auto& host = world.CreateGameObject("Host").AddComponent<Host>();
  world.Step(1.0 / 60.0);
  engine::RoutineHandle ended = host.StartRoutine(host.Once());
  ASSERT_TRUE(host.IsRoutineRunning(ended));
  world.Step(1.0 / 60.0);
  ASSERT_FALSE(host.IsRoutineRunning(ended));

  engine::RoutineHandle ticking = host.StartRoutine(host.Ticking());
  EXPECT_NE(ended, ticking);
  EXPECT_FALSE(host.IsRoutineRunning(ended));
  engine::RoutineHandle stale = ended;
  host.StopRoutine(stale);
  world.Step(1.0 / 60.0);
  world.Step(1.0 / 60.0);
  EXPECT_TRUE(host.IsRoutineRunning(ticking));
  EXPECT_EQ(host.ticks, 2);
  EXPECT_EQ(world.Routines().RunningCount(), 1u);
}

}  // namespace
