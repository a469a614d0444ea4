/*
 * Checks that the profiling wrapper forwards samples and thread profiling to the engine profiler
 * in debug builds and records nothing in others.
 */
#include <gtest/gtest.h>

#include "core/logging/build_info.hpp"
#include "core/utility/profiler_utility.hpp"
#include "engine/profile/profiler.hpp"

namespace {

using vantrel::runtime::BuildInfo;
using vantrel::runtime::ProfilerUtility;

TEST(ProfilerUtility, SamplesOnlyInDevelopmentBuilds) {
  engine::Profiler::ResetTotals();
  ProfilerUtility::BeginSample("Death");
  // The parts are joined with a dot into "Player.Move". This sample is nested in "Death", so two
  // EndSample calls are needed.
  ProfilerUtility::BeginSample("Player", "Move", nullptr);
  ProfilerUtility::EndSample();
  ProfilerUtility::EndSample();
  ProfilerUtility::BeginThreadProfiling("Save", "Writer");
  if constexpr (BuildInfo::IsDebugBuild()) {
    EXPECT_EQ(engine::Profiler::TotalOf("Death")->calls, 1u);
    EXPECT_EQ(engine::Profiler::TotalOf("Player.Move")->calls, 1u);
    EXPECT_EQ(engine::Profiler::ProfiledThreadName(), "Save/Writer");
  } else {
    EXPECT_FALSE(engine::Profiler::TotalOf("Death"));
    EXPECT_FALSE(engine::Profiler::ProfiledThreadName());
  }
  // Started on the engine directly, so there is a profiled thread to end even in builds where the
  // wrapper's own begin does nothing.
  engine::Profiler::BeginThreadProfiling("Save", "Writer");
  ProfilerUtility::EndThreadProfiling();  // in every build
  EXPECT_FALSE(engine::Profiler::ProfiledThreadName());
}

}  // namespace
