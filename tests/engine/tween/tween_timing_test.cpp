/*
 * Pins down when tweens move and finish: delays, loops, easing curves, time scale, integer values,
 * and pause and restart. A table of cases drives one parameterised test that records the value
 * after each step, while the remaining tests cover one rule each. Time advances only through
 * World::Step, so results do not depend on the machine's speed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/world.hpp"
#include "engine/tween/tween_system.hpp"
#include "engine/tween/tweens.hpp"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tweens;

constexpr double kStep = 0.25;  // exact in binary, so pass boundaries land on whole steps

// One row of the timing table. The tween runs from 0 to 1, and the length of the expected list
// also sets how many steps are taken.
struct TimingCase {
  // Becomes part of the test's name, so it must be unique and hold only characters GoogleTest
  // accepts there.
  std::string name;
  float duration;
  float delay;
  // -1 loops without end; 0 is expected to play once, just like 1.
  int loops;
  LoopType loopType;
  std::vector<float> expected;  // value after each step
  int completeAfter;            // step after which the tween has completed; 0 = never
};

class TweenTiming : public ::testing::TestWithParam<TimingCase> {};

TEST_P(TweenTiming, FollowsDelayLoopsAndEndsOnTime) {
  const TimingCase& c = GetParam();
  float value = 0.0f;
  int completes = 0;
  int completedAtStep = 0;
  // Lives outside the loop because the OnComplete lambda reads it by reference to record the step
  // in which it fired.
  int step = 0;
  engine::World world;
  engine::TweenSystem::Install(world);
  Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, c.duration)
      .SetEase(Ease::Linear)
      .SetDelay(c.delay)
      .SetLoops(c.loops, c.loopType)
      .OnComplete([&] {
        ++completes;
        completedAtStep = step;
      });
  std::vector<float> seen;
  for (step = 1; step <= static_cast<int>(c.expected.size()); ++step) {
    world.Step(kStep);
    seen.push_back(value);
  }
  EXPECT_EQ(seen, c.expected);
  // Steps count from 1, which leaves 0 free to mean that no completion is expected. Extra steps in
  // a row catch a callback that fires twice.
  EXPECT_EQ(completes, c.completeAfter ? 1 : 0);
  EXPECT_EQ(completedAtStep, c.completeAfter);
}

// On a boundary between restart passes the value already belongs to the next pass: RestartTwice
// reads 0 after 0.5 s, but 1 after the last pass. YoyoTwice ends at 0 because its second pass runs
// backwards. A zero or negative duration finishes in the first step after the delay; with three
// yoyo passes the last runs forwards, so it ends at 1.
INSTANTIATE_TEST_SUITE_P(
    Table, TweenTiming,
    ::testing::Values(
        TimingCase{"Once", 1.0f, 0.0f, 1, LoopType::Restart, {0.25f, 0.5f, 0.75f, 1.0f, 1.0f}, 4},
        TimingCase{"Delayed", 0.5f, 0.5f, 1, LoopType::Restart, {0.0f, 0.0f, 0.5f, 1.0f, 1.0f}, 4},
        TimingCase{"ZeroDuration", 0.0f, 0.0f, 1, LoopType::Restart, {1.0f, 1.0f}, 1},
        TimingCase{"NegativeDuration", -2.0f, 0.0f, 3, LoopType::Yoyo, {1.0f}, 1},
        TimingCase{"ZeroDurationAfterDelay", 0.0f, 0.5f, 1, LoopType::Restart, {0.0f, 1.0f}, 2},
        TimingCase{"RestartTwice", 0.5f, 0.0f, 2, LoopType::Restart, {0.5f, 0.0f, 0.5f, 1.0f, 1.0f}, 4},
        TimingCase{"YoyoTwice", 0.5f, 0.0f, 2, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.0f}, 4},
        TimingCase{"YoyoEndless", 0.5f, 0.0f, -1, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 0.5f}, 0},
        TimingCase{"RestartEndlessAfterDelay", 0.5f, 0.25f, -1, LoopType::Restart, {0.0f, 0.5f, 0.0f, 0.5f, 0.0f}, 0},
        TimingCase{"LoopsZeroPlaysOnce", 0.5f, 0.0f, 0, LoopType::Yoyo, {0.5f, 1.0f, 1.0f}, 2}),
    [](const auto& info) { return info.param.name; });

TEST(Ease, EveryCurveStartsAtZeroAndLandsExactlyOnOne) {
  // Walks the enum by number, so the curves must stay contiguous between these two. One added
  // after InOutBounce would not be covered until the bound is moved.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
    const auto ease = static_cast<Ease>(e);
    EXPECT_EQ(engine::EaseValue(ease, 0.0f), 0.0f) << e;
    EXPECT_EQ(engine::EaseValue(ease, 1.0f), 1.0f) << e;
    // Times outside 0 to 1 are clamped to the ends, even for curves that overshoot in between.
    EXPECT_EQ(engine::EaseValue(ease, -0.5f), 0.0f) << e;
    EXPECT_EQ(engine::EaseValue(ease, 1.5f), 1.0f) << e;
  }
}

TEST(Ease, CurvesHaveTheirShape) {
  struct Point {
    Ease ease;
    float t;
    float expected;
  };
  // Midpoints with known values, for example InOutQuad at 0.25: 2 * 0.25 * 0.25 = 0.125.
  const Point points[] = {
      {Ease::Linear, 0.3f, 0.3f},       {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f},     {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutSine, 0.5f, 0.5f},    {Ease::InOutCubic, 0.5f, 0.5f},    {Ease::OutSine, 0.5f, 0.70710678f},
      {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InOutBounce, 0.5f, 0.5f}, {Ease::InOutElastic, 0.5f, 0.5f},
  };
  for (const Point& p : points) EXPECT_NEAR(engine::EaseValue(p.ease, p.t), p.expected, 1e-5f) << static_cast<int>(p.ease);
  // Eased values may leave the range 0 to 1, so code that uses them must not rely on that range.
  EXPECT_GT(engine::EaseValue(Ease::OutBack, 0.7f), 1.0f);   // overshoots the end
  EXPECT_LT(engine::EaseValue(Ease::InBack, 0.2f), 0.0f);    // pulls back before going
  EXPECT_GT(engine::EaseValue(Ease::OutElastic, 0.15f), 1.0f);
}

TEST(TweenTime, IgnoringTheTimeScaleKeepsRunningWhileTheGameIsPaused) {
  float scaled = 0.0f;
  float unscaled = 0.0f;
  engine::World world;
  engine::TweenSystem::Install(world);
  Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
  Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f)
      .SetEase(Ease::Linear)
      .SetIgnoreTimeScale();
  // A scale of zero freezes the scaled tween, while the other still advances 0.25 s per step.
  world.GetTime().SetTimeScale(0.0);
  world.Step(kStep);
  world.Step(kStep);
  EXPECT_EQ(scaled, 0.0f);
  EXPECT_EQ(unscaled, 0.5f);
  world.GetTime().SetTimeScale(0.5);
  world.Step(kStep);
  // At half scale a 0.25 s step is worth 0.125 s to the scaled tween and the full 0.25 s to the
  // other.
  EXPECT_EQ(scaled, 0.125f);
  EXPECT_EQ(unscaled, 0.75f);
}

TEST(TweenTime, IntegerTweenDropsTheFractionUntilTheEnd) {
  std::vector<int> seen;
  int value = 0;
  engine::World world;
  engine::TweenSystem::Install(world);
  // The setter records each write, so the list also shows that there is exactly one write per
  // step.
  Tweens::To([&] { return value; }, [&](int v) { seen.push_back(value = v); }, 10, 1.0f).SetEase(Ease::Linear);
  for (int i = 0; i < 8; ++i) world.Step(0.125);
  // 1.25 → 1, 2.5 → 2, 3.75 → 3 ...: never rounded up.
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 5, 6, 7, 8, 10}));
}

TEST(TweenTime, PauseHoldsAndPlayResumes) {
  float value = 0.0f;
  engine::World world;
  engine::TweenSystem::Install(world);
  auto tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
  world.Step(kStep);
  tween.Pause();
  EXPECT_FALSE(tween.IsPlaying());
  world.Step(kStep);
  EXPECT_EQ(value, 0.25f);
  tween.Play();
  world.Step(kStep);
  // The step spent paused is not caught up: play goes on from 0.25.
  EXPECT_EQ(value, 0.5f);
  tween.Restart();
  // Restart writes the starting value at once, without waiting for a step, and the tween keeps
  // playing from there.
  EXPECT_EQ(value, 0.0f);
  world.Step(kStep);
  EXPECT_EQ(value, 0.25f);
}

}  // namespace
