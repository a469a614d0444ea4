/*
 * Checks that pool workers run every queued item, outlive one that throws and finish the queue on
 * destruction.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <stdexcept>
#include <thread>

#include "engine/log/log.hpp"
#include "engine/threading/thread_pool.hpp"

namespace {

TEST(ThreadPool, RunsEveryItemOffTheCallingThreadAndSurvivesAThrowingOne) {
  engine::LogCapture capture;
  std::atomic<int> done{0};
  std::atomic<bool> onCaller{false};
  const auto caller = std::this_thread::get_id();
  {
    engine::ThreadPool pool(3);
    // Queued first, so the fifty items after it also show that the throw did not stop the pool.
    pool.Enqueue([] { throw std::runtime_error("bad item"); });
    for (int i = 0; i < 50; ++i)
      pool.Enqueue([&] {
        if (std::this_thread::get_id() == caller) onCaller = true;
        ++done;
      });
    // Without this wait the count could be read while items are still running.
    pool.WaitIdle();
    EXPECT_EQ(done.load(), 50);
    pool.Enqueue([&] { ++done; });
  }  // the destructor runs what is still queued
  EXPECT_EQ(done.load(), 51);
  EXPECT_FALSE(onCaller.load());
  EXPECT_EQ(capture.Count("Background work threw: bad item"), 1);
}

}  // namespace
