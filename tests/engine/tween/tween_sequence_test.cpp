/*
 * Exercises sequences: tweens, gaps and callbacks laid out on one time line that loops, completes
 * and dies as a unit. Each test builds a sequence from short linear tweens, advances the world in
 * 0.25 s steps and compares values and callback order. The times used are multiples of the step,
 * so the expected numbers are exact.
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

// One snapshot of the animated slots and the callbacks fired so far. Comparing whole snapshots
// checks values and event order together.
struct Values {
  float x = 0, y = 0, z = 0, w = 0;
  std::string events;
  bool operator==(const Values&) const = default;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print mismatching
// snapshots.
void PrintTo(const Values& v, std::ostream* os) {
  *os << "{" << v.x << "," << v.y << "," << v.z << "," << v.w << ",'" << v.events << "'}";
}

// Both lambdas keep a reference to the slot, so it must outlive the tween. Linear easing lets the
// expected values be worked out by hand.
engine::TweenHandle Linear(float& slot, float end, float duration) {
  return Tweens::To([&slot] { return slot; }, [&slot](float v) { slot = v; }, end, duration).SetEase(Ease::Linear);
}

TEST(TweenSequence, PlacesTweensAndCallbacksOnOneTimeLine) {
  Values v;
  engine::World world;
  engine::TweenSystem::Install(world);
  Tweens::Sequence()
      .Append(Linear(v.x, 1.0f, 1.0f))                    // 0 .. 1
      .AppendCallback([&] { v.events += "A"; })           // 1
      .AppendInterval(0.5f)                               // 1 .. 1.5
      .Append(Linear(v.y, 1.0f, 0.5f))                    // 1.5 .. 2
      .Join(Linear(v.z, 2.0f, 1.0f))                      // 1.5 .. 2.5
      .InsertCallback(0.5f, [&] { v.events += "B"; })     // 0.5
      .Insert(0.25f, Linear(v.w, 1.0f, 0.25f))            // 0.25 .. 0.5
      .OnComplete([&] { v.events += "done"; });
  std::vector<Values> seen;
  // The line is 2.5 s long, because the joined tween outlasts the one it starts with. Step 10
  // therefore completes it, and step 11 checks that nothing fires again.
  for (int i = 0; i < 11; ++i) {
    world.Step(0.25);
    seen.push_back(v);
  }
  // One row per step. Row 7 is at 1.75 s: y is halfway through its 0.5 s, and z has done a quarter
  // of its 1 s towards 2, so both are 0.5.
  const std::vector<Values> expected = {
      {0.25f, 0, 0, 0, ""},          {0.5f, 0, 0, 1, "B"},         {0.75f, 0, 0, 1, "B"},
      {1, 0, 0, 1, "BA"},            {1, 0, 0, 1, "BA"},           {1, 0, 0, 1, "BA"},
      {1, 0.5f, 0.5f, 1, "BA"},      {1, 1, 1, 1, "BA"},           {1, 1, 1.5f, 1, "BA"},
      {1, 1, 2, 1, "BAdone"},        {1, 1, 2, 1, "BAdone"},
  };
  EXPECT_EQ(seen, expected);
}

TEST(TweenSequence, YoyoPlaysBackToTheStartAndCallbacksFireEachWay) {
  float x = 0.0f;
  std::string events;
  engine::World world;
  engine::TweenSystem::Install(world);
  Tweens::Sequence()
      .Append(Linear(x, 1.0f, 0.5f))
      .Append(Linear(x, 3.0f, 0.5f))  // starts from 1, where the first one left the value
      .InsertCallback(0.5f, [&] { events += "mid"; })
      .SetLoops(2, LoopType::Yoyo)
      .OnComplete([&] { events += "|done"; });
  std::vector<float> seen;
  for (int i = 0; i < 8; ++i) {
    world.Step(0.25);
    seen.push_back(x);
  }
  // Each pass lasts 1 s. The way back runs the second tween from 3 to 1 and then the first from 1
  // to 0, so the callback at 0.5 s fires again at 1.5 s.
  EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.0f, 2.0f, 3.0f, 2.0f, 1.0f, 0.5f, 0.0f}));
  EXPECT_EQ(events, "midmid|done");
}

TEST(TweenSequence, RestartLoopsReplayTheLineAndItsCallbacks) {
  float x = 0.0f;
  int atStart = 0;
  int stepCompletes = 0;
  engine::World world;
  engine::TweenSystem::Install(world);
  Tweens::Sequence()
      .AppendCallback([&] { ++atStart; })
      .Append(Linear(x, 1.0f, 0.5f))
      .SetLoops(3, LoopType::Restart)
      .OnStepComplete([&] { ++stepCompletes; });
  // Five steps are 1.25 s, halfway through the third 0.5 s pass. The callback at time zero has
  // fired once per pass, and the sixth step ends the last one.
  for (int i = 0; i < 5; ++i) world.Step(0.25);
  EXPECT_EQ(atStart, 3);
  EXPECT_EQ(x, 0.5f);
  world.Step(0.25);
  EXPECT_EQ(x, 1.0f);
  EXPECT_EQ(stepCompletes, 3);
}

TEST(TweenSequence, ATweenAlreadyPlayingCannotJoinAndStaysOnItsOwn) {
  float x = 0.0f;
  float y = 0.0f;
  engine::World world;
  engine::TweenSystem::Install(world);
  auto running = Linear(x, 1.0f, 1.0f);
  world.Step(0.25);
  auto seq = Tweens::Sequence().Append(running).Append(Linear(y, 1.0f, 0.5f));
  // Only the y tween counts towards the length; the running one was refused.
  EXPECT_EQ(seq.Duration(), 0.5);
  world.Step(0.25);
  // One further quarter, not two: the refused tween is advanced once per step, by the system
  // alone.
  EXPECT_EQ(x, 0.5f);
  EXPECT_EQ(y, 0.5f);
}

TEST(TweenSequence, KillingTheSequenceCompletingRunsItToTheEnd) {
  float x = 0.0f;
  std::string events;
  engine::World world;
  engine::TweenSystem::Install(world);
  engine::GameObject& owner = world.CreateGameObject("Owner");
  Tweens::Sequence()
      .Append(Linear(x, 1.0f, 1.0f))
      .AppendCallback([&] { events += "end"; })
      .SetTarget(owner)
      .OnComplete([&] { events += "|done"; });
  world.Step(0.25);
  // The result is 1 because the target was set on the sequence, which counts as a single tween.
  // Completing it must still fire the callback at 1 s, before OnComplete.
  EXPECT_EQ(Tweens::Kill(owner, true), 1);
  EXPECT_EQ(x, 1.0f);
  EXPECT_EQ(events, "end|done");
  EXPECT_EQ(engine::TweenSystem::Current()->Count(), 0u);
}

}  // namespace
