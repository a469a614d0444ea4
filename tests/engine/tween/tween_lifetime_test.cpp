/*
 * Checks how tweens end: by kill, by completion, through the death of their target, or because no
 * tween system exists. Most tests install a TweenSystem on a fresh World, start tweens whose
 * lambdas read and write locals, and then advance time by hand with Step. Outcomes are read from
 * the animated value, from callback counters and from the handle. Steps of 0.25 s are exact in
 * binary, so linear values can be compared with plain equality. Install has to come before a tween
 * is made, as the last test shows by leaving it out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/tween/tween_system.hpp"
#include "engine/tween/tweens.hpp"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tweens;
using engine::Vec3;

class Holder : public engine::Component {
  ENGINE_COMPONENT("Holder")
 public:
  float value = 0.0f;
};

// Gives the await test a component that can own a routine. The log pointer is borrowed, so the
// vector must outlive the component.
class Waiter : public engine::Component {
  ENGINE_COMPONENT("Waiter")
 public:
  explicit Waiter(std::vector<std::string>* log) : m_log(log) {}
  engine::Routine AwaitTween(engine::TweenHandle tween) {
    // The routine suspends here, so the push below marks the exact step in which the wait ended.
    co_await tween.WaitForCompletion();
    m_log->push_back("resumed");
  }

 private:
  std::vector<std::string>* m_log;
};

TEST(TweenKill, CompletingJumpsToTheEndAndFiresCompleteOnce) {
  // The captured locals are declared before the world, so they are destroyed after it and the
  // lambdas never refer to dead variables.
  float value = 0.0f;
  int completes = 0;
  int kills = 0;
  engine::World world;
  engine::TweenSystem::Install(world);
  auto tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 8.0f, 2.0f)
                   .SetEase(Ease::Linear)
                   .OnComplete([&] { ++completes; })
                   .OnKill([&] { ++kills; });
  world.Step(0.25);
  world.Step(0.25);
  // Two steps make 0.5 s of a 2 s tween from 0 to 8, so the value is 8 * 0.25 = 2.
  EXPECT_EQ(value, 2.0f);
  tween.Kill(true);
  EXPECT_EQ(value, 8.0f);
  EXPECT_FALSE(tween.IsActive());
  // The handle now refers to a finished tween. A second kill, a Complete and another step must all
  // do nothing, or the counters below would pass 1.
  tween.Kill(true);
  tween.Complete();
  world.Step(0.25);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(kills, 1);
}

TEST(TweenKill, PlainKillStopsWhereItIsWithoutCompleting) {
  float value = 0.0f;
  int completes = 0;
  engine::World world;
  engine::TweenSystem::Install(world);
  auto tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 8.0f, 2.0f)
                   .SetEase(Ease::Linear)
                   .OnComplete([&] { ++completes; });
  world.Step(0.25);
  world.Step(0.25);
  tween.Kill();
  world.Step(0.25);
  EXPECT_EQ(value, 2.0f);
  EXPECT_EQ(completes, 0);
  // The killed tween must also leave the system, not merely stop writing its value.
  EXPECT_EQ(engine::TweenSystem::Current()->Count(), 0u);
}

TEST(TweenKill, KillingAnObjectsTweensCompletingLeavesEachAtItsEnd) {
  int completes = 0;
  engine::World world;
  engine::TweenSystem::Install(world);
  engine::GameObject& go = world.CreateGameObject("Display");
  engine::Transform& t = go.GetTransform();
  // An endless yoyo has no natural end, so killing it with completion must settle on the target
  // scale. After 0.7 s it is in its third pass of 0.3 s, part of the way to 1.1.
  Tweens::Scale(t, 1.1f, 0.3f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completes; });
  // The 5 s delay has not run out when the kill comes, so this covers completing a tween that
  // never began to move.
  Tweens::LocalMove(t, Vec3{3, 4, 0}, 1.0f).SetDelay(5.0f).OnComplete([&] { ++completes; });
  engine::GameObject& other = world.CreateGameObject("Other");
  // A tween on a second object shows that the kill is limited to the given target: it must still
  // be counted at the end.
  Tweens::LocalMove(other.GetTransform(), Vec3{1, 1, 1}, 1.0f);
  for (int i = 0; i < 7; ++i) world.Step(0.1);
  EXPECT_EQ(Tweens::CountOf(go), 2);
  EXPECT_EQ(Tweens::Kill(t, true), 2);
  EXPECT_EQ(t.LocalScale(), (Vec3{1.1f, 1.1f, 1.1f}));
  EXPECT_EQ(t.LocalPosition(), (Vec3{3, 4, 0}));
  EXPECT_EQ(completes, 2);
  EXPECT_EQ(Tweens::CountOf(go), 0);
  EXPECT_EQ(Tweens::CountOf(other), 1);
}

TEST(TweenTarget, ATweenDiesWithItsObject) {
  int completes = 0;
  engine::World world;
  engine::TweenSystem::Install(world);
  engine::GameObject& go = world.CreateGameObject("Mover");
  auto move = Tweens::LocalMove(go.GetTransform(), Vec3{10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] {
    ++completes;
  });
  world.Step(0.25);
  EXPECT_EQ(go.GetTransform().LocalPosition().x, 2.5f);
  world.Destroy(&go);
  world.Step(0.25);  // the object is still there until the end of this frame: the tween must not touch it
  world.Step(0.25);
  EXPECT_FALSE(move.IsActive());
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(engine::TweenSystem::Current()->Count(), 0u);
}

TEST(TweenTarget, AGenericTweenDiesWithTheComponentItTargets) {
  engine::World world;
  engine::TweenSystem::Install(world);
  engine::GameObject& go = world.CreateGameObject("Host");
  Holder& holder = go.AddComponent<Holder>();
  // The lambdas hold a bare pointer, which tells the tween nothing about the component's lifetime.
  // SetTarget supplies that link.
  Holder* raw = &holder;
  auto tween = Tweens::To([raw] { return raw->value; }, [raw](float v) { raw->value = v; }, 1.0f, 1.0f)
                   .SetTarget(holder);
  world.Step(0.25);
  EXPECT_GT(holder.value, 0.0f);
  world.Destroy(&holder);
  world.Step(0.25);  // would write into freed memory (ASan) if the tween kept running
  world.Step(0.25);
  EXPECT_FALSE(tween.IsActive());
}

TEST(TweenCallbacks, CallbacksMayKillAndStartTweensDuringTheStep) {
  float a = 0.0f;
  float b = 0.0f;
  std::vector<std::string> order;
  engine::World world;
  engine::TweenSystem::Install(world);
  // Declared before the tween is built so that the OnUpdate lambda can capture it by reference; by
  // the time the callback runs, the handle has been assigned.
  engine::TweenHandle first;
  first = Tweens::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f)
              .SetEase(Ease::Linear)
              .OnUpdate([&] {
                // The first step leaves a at 0.25 and returns here. The second reaches 0.5, so the
                // kill and the new tween happen while the system is stepping.
                if (a < 0.5f) return;
                order.push_back("first killed itself");
                first.Kill();
                Tweens::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 0.5f)
                    .SetEase(Ease::Linear)
                    .OnStart([&] { order.push_back("second started"); });
              });
  world.Step(0.25);
  world.Step(0.25);
  EXPECT_EQ(b, 0.0f);  // made during the step: first moves on the next one
  world.Step(0.25);
  // The first tween stays at 0.5, where it killed itself, while the second has covered 0.25 s of
  // its 0.5 s.
  EXPECT_EQ(a, 0.5f);
  EXPECT_EQ(b, 0.5f);
  EXPECT_EQ(order, (std::vector<std::string>{"first killed itself", "second started"}));
}

TEST(TweenCallbacks, AThrowingCallbackIsLoggedAndTheTweenGoesOn) {
  engine::LogCapture capture;
  float value = 0.0f;
  engine::World world;
  engine::TweenSystem::Install(world);
  // The callback throws on every update, yet two steps must still carry the value to its end.
  Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f).OnUpdate([] {
    throw std::runtime_error("boom");
  });
  world.Step(0.25);
  world.Step(0.25);
  EXPECT_EQ(value, 1.0f);
  EXPECT_TRUE(capture.Contains("A tween callback threw: boom"));
}

TEST(TweenAwait, ARoutineResumesInTheFrameTheTweenEndsOrDies) {
  std::vector<std::string> log;
  float value = 0.0f;
  engine::World world;
  engine::TweenSystem::Install(world);
  Waiter& waiter = world.CreateGameObject("Waiter").AddComponent<Waiter>(&log);
  auto tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f);
  waiter.StartRoutine(waiter.AwaitTween(tween));
  world.Step(0.25);
  EXPECT_TRUE(log.empty());
  world.Step(0.25);
  EXPECT_EQ(log, (std::vector<std::string>{"resumed"}));

  auto endless = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 0.0f, 0.5f).SetLoops(-1);
  waiter.StartRoutine(waiter.AwaitTween(endless));
  world.Step(0.25);
  // The kill falls between two steps. The routine is expected to have resumed by the end of the
  // next one, so an endless tween does not leave its waiter hanging.
  endless.Kill();
  world.Step(0.25);
  EXPECT_EQ(log, (std::vector<std::string>{"resumed", "resumed"}));
}

TEST(TweenSetUp, WithoutATweenSystemATweenJumpsToItsEndAndSaysSo) {
  engine::LogCapture capture;
  float value = 0.0f;
  engine::World world;
  // No system was installed on this world, so the end value is written during creation, before any
  // step, and the handle comes back inactive.
  auto tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 3.0f, 1.0f);
  EXPECT_EQ(value, 3.0f);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_TRUE(capture.Contains("without a tween system"));
}

}  // namespace
