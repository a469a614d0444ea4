/*
 * Drives animators whose controllers are built in code, covering bools, triggers, exit times,
 * direct play, rebinding and a change of controller. Setting a parameter only records it; the
 * transition is taken when the world is stepped, so the tests set, step and then look at the
 * state. The main fixture uses a bird with an any-state death and a flip made of three sprites. A
 * smaller two-state machine is used to swap controllers, even in the middle of a transition.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/animator.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/render/sprite_cache.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace {

using namespace engine;
using Transition = AnimatorController::Transition;

constexpr double kAnimatorFrame = 1.0 / 60.0;

// The bird's state machine: five parameters, a flip on start that plays once, and
// switches for death, perfect landing, tight space and victory.
std::shared_ptr<AnimatorController> BirdController(std::vector<Sprite> flipFrames) {
  // No default state is set here, and the tests find the animator in Idle, the first state added.
  auto c = std::make_shared<AnimatorController>();
  c->AddBool("IsDead").AddTrigger("HasStarted").AddBool("IsInPerfectLanding").AddBool("IsInTightSpace").AddBool("IsVictory");
  c->AddState({"Idle"});
  // Three sprites at 6 a second, not looping: one pass lasts 0.5 s.
  c->AddState({"Flip", std::move(flipFrames), 6.0f, false});
  c->AddState({"Dead"});
  c->AddState({"PerfectLanding"});
  c->AddState({"TightSpace"});
  c->AddState({"Victory"});
  // An empty source name means any state, Dead itself included.
  c->AddTransition({"", "Dead", {{"IsDead", true}}});
  c->AddTransition({"Dead", "Idle", {{"IsDead", false}}});
  c->AddTransition({"Idle", "Flip", {{"HasStarted", true}}});
  // There are no conditions, so the exit time alone ends the flip, after one full pass.
  c->AddTransition(Transition{"Flip", "Idle", {}, 1.0f});
  c->AddTransition({"Idle", "PerfectLanding", {{"IsInPerfectLanding", true}}});
  c->AddTransition({"PerfectLanding", "Idle", {{"IsInPerfectLanding", false}}});
  c->AddTransition({"Idle", "TightSpace", {{"IsInTightSpace", true}}});
  c->AddTransition({"TightSpace", "Idle", {{"IsInTightSpace", false}}});
  c->AddTransition({"", "Victory", {{"IsVictory", true}}});
  c->AddTransition({"Victory", "Idle", {{"IsVictory", false}}});
  return c;
}

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Widths of 4, 5 and 6 make the sprites differ, so a comparison tells which one is shown.
    for (int i = 0; i < 3; ++i) frames.push_back(cache.Shape(SpriteShape::Rect, 4 + i, 4, 4.0f));
    GameObject& bird = world.CreateGameObject("Bird");
    renderer = &bird.AddComponent<SpriteRenderer>();
    animator = &bird.AddComponent<Animator>(BirdController(frames));
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kAnimatorFrame);
  }

  SpriteCache cache{"/nonexistent"};
  std::vector<Sprite> frames;
  LogCapture log;
  World world;
  // Both pointers refer to components owned by the bird in the world and are valid only while that
  // object lives.
  SpriteRenderer* renderer = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, BoolsSwitchStatesBothWays) {
  EXPECT_TRUE(animator->IsInState("Idle"));
  struct Case {
    const char* parameter;
    const char* state;
  };
  const Case cases[] = {{"IsDead", "Dead"}, {"IsInPerfectLanding", "PerfectLanding"},
                        {"IsInTightSpace", "TightSpace"}, {"IsVictory", "Victory"}};
  // Every case ends back in Idle, so the next one starts from the same place.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parameter);
    animator->SetBool(c.parameter, true);
    EXPECT_TRUE(animator->GetBool(c.parameter));
    EXPECT_TRUE(animator->IsInState("Idle"));  // taken in the frame, not at once
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), c.state);
    // Set by name and cleared by hash: both must reach the same parameter.
    animator->SetBool(Animator::StringToHash(c.parameter), false);
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Idle"));
  }
  // On and off again within one frame leaves no trace.
  animator->SetBool("IsDead", true);
  animator->SetBool("IsDead", false);
  Frames(1);
  EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimatorTest, DeathFromAnyStateWinsOverTheStatesOwnTransitions) {
  animator->SetBool("IsInTightSpace", true);
  Frames(1);
  // In the next frame two transitions are open: TightSpace's own way back to Idle and the
  // any-state one to Dead. The latter must win.
  animator->SetBool("IsInTightSpace", false);
  animator->SetBool("IsDead", true);
  Frames(1);
  EXPECT_TRUE(animator->IsInState("Dead"));
  Frames(5);
  EXPECT_TRUE(animator->IsInState("Dead"));  // no re-entry while it stays on
  // The any-state transition also matches while in Dead. If it were taken again each frame the
  // state time would keep going back to zero; after five frames it is 0.083 s.
  EXPECT_GT(animator->CurrentStateTime(), 0.07f);
}

TEST_F(AnimatorTest, TriggerFiresOnceIsConsumedAndCanWaitOrBeReset) {
  animator->SetTrigger("HasStarted");
  EXPECT_TRUE(animator->GetBool("HasStarted"));
  Frames(1);
  EXPECT_TRUE(animator->IsInState("Flip"));
  EXPECT_FALSE(animator->GetBool("HasStarted"));
  // The flip plays its three frames at 6 a second, then goes back to idle by itself.
  EXPECT_EQ(renderer->GetSprite(), frames[0]);
  // After 0.2 s at 6 sprites a second the position is 1.2, which is the sprite at index 1.
  Frames(12);
  EXPECT_EQ(renderer->GetSprite(), frames[1]);
  // Now 32 frames, or 0.53 s, have passed: more than the 0.5 s of one pass.
  Frames(20);
  EXPECT_TRUE(animator->IsInState("Idle"));
  // Long enough for a whole second flip, had the trigger not been used up.
  Frames(30);
  EXPECT_TRUE(animator->IsInState("Idle"));

  // Set where nothing uses it, a trigger waits until a transition can.
  animator->SetBool("IsDead", true);
  Frames(1);
  // Dead has no transition on this trigger, so it stays set. After the revival one frame leads to
  // Idle and the next to Flip, since a step takes one transition here.
  animator->SetTrigger("HasStarted");
  Frames(3);
  EXPECT_TRUE(animator->IsInState("Dead"));
  animator->SetBool("IsDead", false);
  Frames(1);
  EXPECT_TRUE(animator->IsInState("Idle"));
  Frames(1);
  EXPECT_TRUE(animator->IsInState("Flip"));

  // A reset trigger never fires.
  Frames(40);
  animator->SetTrigger("HasStarted");
  // No frame runs between setting and resetting, so no transition has had a chance to use it.
  animator->ResetTrigger("HasStarted");
  Frames(2);
  EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimatorTest, UnknownParametersAreReportedOnceAndChangeNothing) {
  animator->SetBool("IsFlying", true);
  animator->SetBool("IsFlying", true);
  // The kind is checked as well as the name. Accepted as a set bool, this would send the bird to
  // Dead.
  animator->SetTrigger("IsDead");  // a bool, not a trigger
  Frames(1);
  EXPECT_TRUE(animator->IsInState("Idle"));
  EXPECT_FALSE(animator->GetBool("IsFlying"));
  EXPECT_EQ(log.Count("no bool parameter \"IsFlying\""), 1);
  EXPECT_EQ(log.Count("no trigger parameter \"IsDead\""), 1);
}

TEST_F(AnimatorTest, DisabledAnimatorStandsStillAndRebindRestoresDefaults) {
  animator->SetEnabled(false);
  // A disabled animator still records the parameter; the transition follows in the first frame
  // after it is enabled.
  animator->SetBool("IsVictory", true);
  Frames(3);
  EXPECT_TRUE(animator->IsInState("Idle"));
  animator->SetEnabled(true);
  Frames(1);
  EXPECT_TRUE(animator->IsInState("Victory"));
  // Takes effect at once, with no frame between: the state and the parameters both go back to
  // their defaults.
  animator->Rebind();
  EXPECT_TRUE(animator->IsInState("Idle"));
  EXPECT_FALSE(animator->GetBool("IsVictory"));

  // Play enters a state directly, without a transition or its condition. An unknown name is logged
  // and leaves the current state alone.
  animator->Play("TightSpace");
  EXPECT_TRUE(animator->IsInState("TightSpace"));
  animator->Play("NoSuchState");
  EXPECT_TRUE(animator->IsInState("TightSpace"));
  EXPECT_TRUE(log.Contains("no state \"NoSuchState\""));
}

// A two-state machine on one trigger, named as given; "Up" raises the event "Left" at once.
std::shared_ptr<AnimatorController> SwitchController(const char* trigger) {
  auto c = std::make_shared<AnimatorController>();
  c->AddTrigger(trigger);
  AnimatorController::State up{"Up"};
  AnimationClip leaving;
  leaving.length = 1.0f;
  // Later than the moment of entry but well inside the first frame of 1/60 s, so one step raises
  // it.
  leaving.events = {{"Left", 0.001f}};
  up.loop = false;
  up.clip = leaving;
  c->AddState(up).AddState({"Down"}).SetDefaultState("Up");
  // The same trigger leads both ways. Only because it is consumed does one setting move the
  // machine a single step.
  c->AddTransition({"Up", "Down", {{trigger, true}}});
  c->AddTransition({"Down", "Up", {{trigger, true}}});
  return c;
}

TEST_F(AnimatorTest, AControllerHandedOverIsFollowedByItsOwnStatesAndParameters) {
  animator->SetController(SwitchController("Go"));
  EXPECT_TRUE(animator->IsInState("Up"));
  animator->SetTrigger("Go");
  Frames(1);
  EXPECT_TRUE(animator->IsInState("Down"));
  EXPECT_FALSE(animator->GetBool("Go"));

  // Handed over while the last one was taking a transition (from the leaving state's event):
  // the new controller's trigger is left as set, the old one's consumed.
  animator->SetController(SwitchController("Go"));
  animator->SetTrigger("Go");
  std::shared_ptr<AnimatorController> next = SwitchController("Flip");
  animator->OnAnimationEvent().AddListener([&](const std::string& name) {
    // Moving the pointer out below leaves next null, so when Up is entered again and raises "Left"
    // once more, the listener does nothing.
    if (name != "Left" || !next) return;
    // The controller has to be replaced first, as the trigger set next exists only in the new one.
    animator->SetController(std::move(next));
    animator->SetTrigger("Flip");
  });
  Frames(1);
  EXPECT_TRUE(animator->IsInState("Down"));
  EXPECT_TRUE(animator->GetBool("Flip"));
  EXPECT_FALSE(animator->HasParameter(Animator::StringToHash("Go")));
  // The trigger kept from the handover is used now, by the new controller's way from Down to Up.
  Frames(1);
  EXPECT_TRUE(animator->IsInState("Up"));
  EXPECT_FALSE(animator->GetBool("Flip"));
}

}  // namespace
