/*
 * Pins down the life of a Future: it is completed once, by a worker through Process or directly by
 * Assign or Fail, and its callbacks then run according to the final state. On the main thread they
 * run before the completing call returns; after work on a pool thread they wait for
 * GlobalDispatcher::RunQueue. Tests that use Process therefore wait for the pool and then drain
 * the queue, in that order.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/runtime/invalid_operation_exception.hpp"
#include "core/threading/future.hpp"
#include "core/threading/global_dispatcher.hpp"
#include "engine/threading/thread_pool.hpp"

namespace {

using vantrel::runtime::InvalidOperationException;
using vantrel::threading::Future;
using vantrel::threading::FutureCallback;
using vantrel::threading::FutureState;
using vantrel::threading::GlobalDispatcher;
using vantrel::threading::IFuture;

// Rethrowing is the standard way to get at the message inside an exception_ptr. The pointer must
// not be null, and an exception that does not derive from std::exception passes through.
std::string WhatOf(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  }
}

// Initialises the dispatcher on the test thread for each test, which makes that thread the main
// one for callbacks.
class FutureTest : public ::testing::Test {
 protected:
  void SetUp() override { GlobalDispatcher::Init(); }
  void TearDown() override { GlobalDispatcher::Reset(); }

  // Records every call of a callback, by name.
  FutureCallback<int> Recording(const std::string& name) {
    // The name is copied, but "calls" is reached through the fixture, so a recorder must not run
    // after the test has ended.
    return [this, name](IFuture<int>&) { calls.push_back(name); };
  }
  std::vector<std::string> calls;
};

TEST_F(FutureTest, ProcessedOnAWorkerDeliversItsCallbacksOnceOnTheMainThread) {
  const auto mainThread = std::this_thread::get_id();
  std::thread::id workerThread;
  std::vector<std::thread::id> callbackThreads;
  auto future = Future<int>::Create();
  // Registered first: a callback registered after the work finished would run at once.
  future->OnComplete([&](IFuture<int>& f) {
    callbackThreads.push_back(std::this_thread::get_id());
    EXPECT_EQ(f.Value(), 42);
  });
  // workerThread is written on the pool thread and read only after WaitIdle, so the two accesses
  // do not overlap.
  future->Process([&] {
    workerThread = std::this_thread::get_id();
    return 42;
  });
  engine::ThreadPool::Shared().WaitIdle();
  EXPECT_EQ(future->State(), FutureState::Success);
  EXPECT_TRUE(callbackThreads.empty());  // waits in the main-thread queue
  GlobalDispatcher::RunQueue();
  // The second drain would run the callback again if the first had left it queued.
  GlobalDispatcher::RunQueue();
  EXPECT_EQ(callbackThreads, (std::vector<std::thread::id>{mainThread}));
  EXPECT_NE(workerThread, mainThread);
}

TEST_F(FutureTest, AThrowingProcessLeavesTheErrorAndTheDefaultValue) {
  auto future = Future<std::string>::Create();
  int errors = 0;
  // The worker may fail before OnError is attached. The count is one either way, since a late
  // callback runs at once and an early one waits for the drain.
  future->Process([]() -> std::string { throw std::runtime_error("merge failed"); }).OnError([&](auto&) { ++errors; });
  engine::ThreadPool::Shared().WaitIdle();
  GlobalDispatcher::RunQueue();
  EXPECT_EQ(future->State(), FutureState::Error);
  EXPECT_EQ(WhatOf(future->Error()), "merge failed");
  // Value stays readable after a failure and gives a default-constructed string.
  EXPECT_EQ(future->Value(), "");
  EXPECT_EQ(errors, 1);
}

TEST_F(FutureTest, CallbacksFollowTheStateTable) {
  auto succeeded = Future<int>::Create();
  const auto twice = Recording("success");
  // The same callback object is registered twice, yet "success" is recorded once. The others run
  // in the order of registration, and the error callback is dropped.
  succeeded->OnSuccess(twice).OnSuccess(twice).OnError(Recording("error")).OnComplete(Recording("complete"));
  succeeded->Assign(7);  // on the main thread the callbacks run before Assign returns
  EXPECT_EQ(calls, (std::vector<std::string>{"success", "complete"}));
  calls.clear();
  // On a completed future a matching callback runs during registration, and one that does not
  // match the state is discarded.
  succeeded->OnError(Recording("late error")).OnSuccess(Recording("late success")).OnComplete(Recording("late complete"));
  EXPECT_EQ(calls, (std::vector<std::string>{"late success", "late complete"}));

  calls.clear();
  auto failed = Future<int>::Create();
  // OnComplete also runs on failure, whereas the success callbacks, early and late, stay silent.
  failed->OnComplete(Recording("complete")).OnSuccess(Recording("success"));
  failed->Fail(std::make_exception_ptr(std::runtime_error("no")));
  failed->OnSuccess(Recording("late success")).OnError(Recording("late error"));
  EXPECT_EQ(calls, (std::vector<std::string>{"complete", "late error"}));
}

TEST_F(FutureTest, CompletingTwiceIsRefused) {
  struct Case {
    const char* expected;
    std::function<void(Future<int>&)> second;
  };
  const std::vector<Case> cases = {
      {"Cannot assign future that isn't in the Pending state", [](Future<int>& f) { f.Assign(1); }},
      {"Cannot fail future that isn't in the Pending state", [](Future<int>& f) { f.Fail(nullptr); }},
      {"Cannot process future that isn't in Pending state", [](Future<int>& f) { f.Process([] { return 1; }); }},
  };
  for (const auto& c : cases) {
    auto future = Future<int>::Create();
    // Process leaves the Pending state before it returns, so the second call is refused whether or
    // not the worker has finished.
    future->Process([] { return 0; });
    try {
      c.second(*future);
      ADD_FAILURE() << "no exception for " << c.expected;
    } catch (const InvalidOperationException& e) {
      EXPECT_STREQ(e.what(), c.expected);
    }
    // Lets the first piece of work finish before the next case starts or TearDown resets the
    // dispatcher.
    engine::ThreadPool::Shared().WaitIdle();
    GlobalDispatcher::RunQueue();
  }
}

TEST_F(FutureTest, AThrowingCallbackStopsTheRunAndReachesTheCaller) {
  auto future = Future<int>::Create();
  future->OnSuccess([](auto&) { throw std::runtime_error("callback failed"); }).OnSuccess(Recording("after"));
  // Assign runs the callbacks itself, so the exception comes out of it and "after" is skipped. The
  // state was set beforehand and remains Success.
  EXPECT_THROW(future->Assign(1), std::runtime_error);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(future->State(), FutureState::Success);
}

}  // namespace
