// The frame rate measured in half-second windows and averaged while tracked.
#include <gtest/gtest.h>

#include "core/facades/fps_tracker_utility.hpp"
#include "engine/loop/world.hpp"
#include "ui/feedback/frame_rate_window.hpp"
#include "ui/feedback/in_game_fps_tracker_component.hpp"

namespace {

using yolkrise::FPSTrackerUtility;
using yolkrise::FrameRateWindow;

TEST(FrameRateWindow, SixtyOneFramesInOneWindowGive122) {
  FrameRateWindow window;
  window.Begin(0.0);
  for (int i = 1; i <= 60; ++i) EXPECT_FALSE(window.Tick(i * 0.5 / 60.0));
  EXPECT_TRUE(window.Tick(0.501));
  EXPECT_EQ(window.Rate(), 122);
}

TEST(FrameRateWindow, AfterAStallShortWindowsFollowUntilTheEndCatchesUp) {
  FrameRateWindow window;
  window.Begin(0.0);
  EXPECT_TRUE(window.Tick(2.0));  // one frame after a two-second stall; the end moves to 1.0
  EXPECT_EQ(window.Rate(), 2);
  EXPECT_TRUE(window.Tick(2.01));   // end 1.5
  EXPECT_TRUE(window.Tick(2.02));   // end 2.0
  EXPECT_TRUE(window.Tick(2.03));   // end 2.5
  EXPECT_FALSE(window.Tick(2.04));  // caught up
}

TEST(InGameFPSTracker, AveragesTheWindowsWhileTrackingAndAnswersZeroBeforeAny) {
  engine::World world;
  world.CreateGameObject("Fps").AddComponent<yolkrise::InGameFPSTrackerComponent>();
  world.Step(1.0 / 60.0);  // its first frame registers it
  EXPECT_FALSE(FPSTrackerUtility::IsTrackingFPS());
  FPSTrackerUtility::StartTracking();
  EXPECT_EQ(FPSTrackerUtility::TrackedAverageFPS(), 0);  // no window counted: no division by zero
  for (int i = 0; i < 120; ++i) world.Step(1.0 / 60.0);
  EXPECT_NEAR(FPSTrackerUtility::TrackedAverageFPS(), 60, 2);
  FPSTrackerUtility::StopTracking();
  for (int i = 0; i < 60; ++i) world.Step(1.0 / 30.0);  // not counted
  EXPECT_NEAR(FPSTrackerUtility::TrackedAverageFPS(), 60, 2);
  FPSTrackerUtility::ContinueTracking();
  for (int i = 0; i < 120; ++i) world.Step(1.0 / 30.0);  // adds slower windows to the sum
  const std::int64_t mixed = FPSTrackerUtility::TrackedAverageFPS();
  EXPECT_LT(mixed, 58);
  EXPECT_GT(mixed, 32);
  FPSTrackerUtility::StartTracking();  // from zero again
  EXPECT_EQ(FPSTrackerUtility::TrackedAverageFPS(), 0);
}

}  // namespace
