/*
 * Checks how GlobalDispatcher brings work to the main thread, which is the one that called Init.
 * Posts from a worker wait in a queue until RunQueue, while posts from the main thread run
 * immediately; Invoke additionally blocks a worker until its action has run. Delayed calls go
 * through the component held by GlobalContext and follow the frames and time of its world. Both
 * are static state, so the tests set them up and clear them again.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/features/global_context.hpp"
#include "core/runtime/invalid_operation_exception.hpp"
#include "core/threading/global_dispatcher.hpp"
#include "engine/loop/world.hpp"
#include "tests/support/routine_host.hpp"

namespace {

using vantrel::features::GlobalContext;
using vantrel::runtime::InvalidOperationException;
using vantrel::threading::GlobalDispatcher;
using yolkrise::testing::RoutineHost;

// Posts from a real worker thread and waits for it, so the queue holds what it posted.
void OnWorker(const std::function<void()>& fn) { std::thread(fn).join(); }

// Drains the queue until the flag is set; a worker blocked in Invoke needs a drain.
void DrainUntil(const std::atomic<bool>& flag) {
  // A single drain would not do, because the worker may post its action only after that drain has
  // finished.
  while (!flag.load()) {
    GlobalDispatcher::RunQueue();
    std::this_thread::yield();
  }
}

class Dispatcher : public ::testing::Test {
 protected:
  void SetUp() override { GlobalDispatcher::Init(); }
  void TearDown() override {
    // The context is shared by the whole process, so it is cleared to keep one test's host out of
    // the next test.
    GlobalContext::Set(nullptr);
    GlobalDispatcher::Reset();
  }
};

TEST(DispatcherBeforeInit, EveryOperationAsksForInit) {
  // This is a plain TEST without the fixture, so no Init has run for it; Reset also clears
  // whatever an earlier test left behind.
  GlobalDispatcher::Reset();
  const std::vector<std::function<void()>> calls = {
      [] { (void)GlobalDispatcher::IsMainThread(); },
      [] { GlobalDispatcher::InvokeAsync([] {}); },
      [] { GlobalDispatcher::RunQueue(); },
      [] { GlobalDispatcher::InvokeAfterDelay(1.0f, [] {}); },
  };
  for (const auto& call : calls) {
    try {
      call();
      ADD_FAILURE() << "no exception";
    } catch (const InvalidOperationException& e) {
      EXPECT_STREQ(e.what(), "Call GlobalDispatcher.Init() first.");
    }
  }
}

TEST_F(Dispatcher, WorkerPostsRunInOrderAtTheNextDrainAndMainThreadPostsRunAtOnce) {
  std::vector<std::string> ran;
  OnWorker([&] {
    EXPECT_FALSE(GlobalDispatcher::IsMainThread());
    // The name is captured by value because the loop variable is gone by the time the queue is
    // drained.
    for (const char* name : {"a", "b", "c"}) GlobalDispatcher::InvokeAsync([&ran, name] { ran.push_back(name); });
  });
  EXPECT_TRUE(GlobalDispatcher::IsMainThread());
  // Runs inside the call and so overtakes the three worker posts, which were made earlier but are
  // still queued.
  GlobalDispatcher::InvokeAsync([&] { ran.push_back("main"); });
  EXPECT_EQ(ran, (std::vector<std::string>{"main"}));
  GlobalDispatcher::RunQueue();
  EXPECT_EQ(ran, (std::vector<std::string>{"main", "a", "b", "c"}));
}

TEST_F(Dispatcher, InvokeFromAWorkerReturnsOnlyAfterTheMainThreadRanIt) {
  std::atomic<bool> returned{false};
  bool ranBeforeReturn = false;
  std::thread worker([&] {
    // While the action runs, "returned" must still be false. Had Invoke come back early, the
    // worker could have set it first.
    GlobalDispatcher::Invoke([&] { ranBeforeReturn = !returned.load(); });
    returned = true;
  });
  // Draining has to come before join: the worker is blocked until its action has run here, so
  // joining first would deadlock.
  DrainUntil(returned);
  worker.join();
  EXPECT_TRUE(ranBeforeReturn);

  bool ranInline = false;
  // On the main thread the action runs inline, as waiting for a drain on the very thread that
  // performs the drains would not end.
  GlobalDispatcher::Invoke([&] { ranInline = true; });
  EXPECT_TRUE(ranInline);
}

TEST_F(Dispatcher, AThrowingInvokeReleasesTheWaiterWithTheFailure) {
  std::atomic<bool> released{false};
  std::string failure;
  std::thread worker([&] {
    try {
      GlobalDispatcher::Invoke([] { throw std::runtime_error("action failed"); });
    } catch (const std::runtime_error& e) {
      failure = e.what();
    }
    // Set on both paths, so the drain loop ends even if no exception arrives.
    released = true;
  });
  // The failure belongs to the waiting worker and does not surface from RunQueue, unlike that of
  // an action posted with InvokeAsync.
  EXPECT_NO_THROW(DrainUntil(released));
  worker.join();
  EXPECT_EQ(failure, "action failed");
}

TEST_F(Dispatcher, ActionsRunWithoutTheQueueLockAndPostsDuringADrainWaitForTheNextOne) {
  std::vector<std::string> ran;
  // The first action starts another worker and joins it. If RunQueue held its lock while running
  // actions, that inner post would block and the join would not return.
  OnWorker([&] {
    GlobalDispatcher::InvokeAsync([&] {
      ran.push_back("first");
      // A worker posting while this action runs must not block on the drain.
      OnWorker([&] { GlobalDispatcher::InvokeAsync([&] { ran.push_back("posted during drain"); }); });
    });
    GlobalDispatcher::InvokeAsync([&] { ran.push_back("second"); });
  });
  // A drain handles what was queued when it began; the post made meanwhile waits for the next one.
  GlobalDispatcher::RunQueue();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  GlobalDispatcher::RunQueue();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "posted during drain"}));
}

TEST_F(Dispatcher, AThrowingActionEndsTheDrainAndLeavesTheRestQueuedInOrder) {
  std::vector<std::string> ran;
  OnWorker([&] {
    GlobalDispatcher::InvokeAsync([&] { ran.push_back("a"); });
    GlobalDispatcher::InvokeAsync([] { throw std::runtime_error("bad action"); });
    GlobalDispatcher::InvokeAsync([&] { ran.push_back("b"); });
  });
  // The throwing action is used up and not retried, and "b" stays at the head of the queue, ahead
  // of "later".
  EXPECT_THROW(GlobalDispatcher::RunQueue(), std::runtime_error);
  OnWorker([&] { GlobalDispatcher::InvokeAsync([&] { ran.push_back("later"); }); });
  GlobalDispatcher::RunQueue();
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "later"}));
}

TEST_F(Dispatcher, DelayedCallsNeedTheGlobalContext) {
  bool ran = false;
  // Without a context this call is dropped silently even for a delay of zero, while the two calls
  // in the loop below throw.
  EXPECT_NO_THROW(GlobalDispatcher::InvokeAfterDelay(0.0f, [&] { ran = true; }));
  for (const auto& call : std::vector<std::function<void()>>{
           [&] { GlobalDispatcher::InvokeAfterEndOfFrame([&] { ran = true; }); },
           [&] { GlobalDispatcher::InvokeAfterNumberOfFrames(1, [&] { ran = true; }); }}) {
    try {
      call();
      ADD_FAILURE() << "no exception";
    } catch (const InvalidOperationException& e) {
      EXPECT_STREQ(e.what(), "Setup GlobalContext first.");
    }
  }
  EXPECT_FALSE(ran);
}

// When each delayed call runs, as (frame, phase) on the virtual clock.
TEST_F(Dispatcher, DelayedCallsRunOnTheirFramesAndTimes) {
  std::vector<std::string> log;  // outlives the world
  engine::World world;
  auto& host = world.CreateGameObject("Context").AddComponent<RoutineHost>();
  GlobalContext::Set(&host);
  // Labels each entry with the frame count at the moment the call runs, so "frames 2@2" means
  // frame two.
  auto at = [&](const char* what) {
    return [&log, &world, what] { log.push_back(std::string(what) + "@" + std::to_string(world.GetTime().FrameCount())); };
  };

  // Zero frames means at once: the entry is there before any step.
  GlobalDispatcher::InvokeAfterNumberOfFrames(0, at("frames 0"));
  EXPECT_EQ(log, (std::vector<std::string>{"frames 0@0"}));
  GlobalDispatcher::InvokeAfterNumberOfFrames(2, at("frames 2"));
  GlobalDispatcher::InvokeAfterEndOfFrame(at("end of frame"));
  GlobalDispatcher::InvokeAfterDelay(0.05f, at("delay 0.05"));
  // With the time scale at zero the frames still count but scaled time stands still, so the
  // frame-based calls run and the delay does not.
  world.GetTime().SetTimeScale(0.0);
  for (int i = 0; i < 5; ++i) world.Step(0.02);
  EXPECT_EQ(log, (std::vector<std::string>{"frames 0@0", "end of frame@1", "frames 2@2"}));
  world.GetTime().SetTimeScale(1.0);
  // Two steps give 0.04 s, short of 0.05, and the third gives 0.06. After the five frozen frames
  // that is frame 8.
  for (int i = 0; i < 3; ++i) world.Step(0.02);
  EXPECT_EQ(log.back(), "delay 0.05@8");
}

}  // namespace
