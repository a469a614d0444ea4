/*
 * Opens and closes named samples and checks the totals they add up to. Open samples form a stack
 * for each thread, while the totals by name are shared, so each test resets them first. A sample
 * counts towards its total when it is ended.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/profile/profiler.hpp"

namespace {

using engine::Profiler;

TEST(Profiler, NestedSamplesAddToTheirNamesTotals) {
  Profiler::ResetTotals();
  Profiler::EndSample();  // none open: ignored
  Profiler::BeginSample("Outer");
  Profiler::BeginSample("Inner");
  EXPECT_EQ(Profiler::OpenSampleCount(), 2);
  Profiler::EndSample();
  Profiler::BeginSample("Inner");
  Profiler::EndSample();
  EXPECT_FALSE(Profiler::TotalOf("Outer"));  // still open
  Profiler::EndSample();
  EXPECT_EQ(Profiler::OpenSampleCount(), 0);
  EXPECT_EQ(Profiler::TotalOf("Inner")->calls, 2u);
  EXPECT_EQ(Profiler::TotalOf("Outer")->calls, 1u);
  // Outer was open around both Inner samples and its time includes theirs; equality is allowed for
  // a clock too coarse to tell them apart.
  EXPECT_GE(Profiler::TotalOf("Outer")->seconds, Profiler::TotalOf("Inner")->seconds);
}

TEST(Profiler, ThreadsNameThemselvesAndKeepTheirOwnSamples) {
  Profiler::ResetTotals();
  // Left open while the worker runs, so a stack shared between threads would show up as a count
  // other than 0 there or other than 1 here.
  Profiler::BeginSample("Main");
  std::thread worker([] {
    Profiler::BeginThreadProfiling("Futures", "Worker 1");
    EXPECT_EQ(Profiler::ProfiledThreadName(), "Futures/Worker 1");
    EXPECT_EQ(Profiler::OpenSampleCount(), 0);
    Profiler::BeginSample("Merge");
    Profiler::EndSample();
    Profiler::EndThreadProfiling();
    EXPECT_FALSE(Profiler::ProfiledThreadName());
  });
  worker.join();
  EXPECT_FALSE(Profiler::ProfiledThreadName());
  EXPECT_EQ(Profiler::OpenSampleCount(), 1);
  Profiler::EndSample();
  // The worker has ended by now, but its sample stays in the totals and can be read from this
  // thread.
  EXPECT_EQ(Profiler::TotalOf("Merge")->calls, 1u);
  EXPECT_EQ(Profiler::TotalOf("Main")->calls, 1u);
}

}  // namespace
