// Clips of animator states moving, scaling, fading and tinting UI, with their events.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/loop/world.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

namespace {

using engine::AnimationClip;
using engine::AnimatorController;

AnimationClip::Curve Curve(const char* property, std::vector<AnimationClip::Key> keys) { return {property, std::move(keys)}; }

// Idle has no clip and waits for the trigger. Show plays once for half a second, then its exit
// time leads to Pulse, which loops and carries an event but no curves.
std::shared_ptr<AnimatorController> PopupController() {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddTrigger("enter");
  AnimationClip show;
  show.length = 0.5f;
  show.curves = {Curve("scale", {{0.0f, {0.0f, 0.0f}}, {0.5f, {1.0f, 1.0f}}}),
                 Curve("alpha", {{0.0f, {0.0f}}, {0.25f, {1.0f}}}),
                 Curve("anchoredPosition", {{0.0f, {0.0f, -100.0f}}, {0.5f, {0.0f, 0.0f}}}),
                 Curve("color", {{0.0f, {1, 0, 0, 1}}, {0.5f, {0, 0, 1, 1}}})};
  // "Half" has a time within the clip. "Shown" has none and comes when the pass ends, whatever the
  // clip's length.
  show.events = {{"Half", 0.25f}, {"Shown", std::nullopt}};
  AnimationClip pulse;
  pulse.length = 1.0f;
  pulse.events = {{"Beat", 0.0f}};
  AnimatorController::State idle{"Idle"};
  AnimatorController::State shown{"Show"};
  shown.loop = false;
  shown.clip = show;
  AnimatorController::State pulsing{"Pulse"};
  pulsing.clip = pulse;
  controller->AddState(idle).AddState(shown).AddState(pulsing).SetDefaultState("Idle");
  AnimatorController::Transition enter;
  enter.from = "Idle";
  enter.to = "Show";
  enter.conditions = {{"enter", true}};
  controller->AddTransition(enter);
  AnimatorController::Transition after;
  after.from = "Show";
  after.to = "Pulse";
  // Exit time counts passes, not seconds: 1.0 is one whole pass, here 0.5 s.
  after.exitTime = 1.0f;
  controller->AddTransition(after);
  return controller;
}

TEST(AnimationClips, CurvesDriveScalePositionAlphaAndColourAndEventsFireOncePerPass) {
  engine::World world;
  engine::GameObject& popup = world.CreateGameObject("Popup");
  auto& rect = popup.AddComponent<engine::ui::RectTransform>();
  auto& group = popup.AddComponent<engine::ui::CanvasGroup>();
  auto& image = popup.AddComponent<engine::ui::Image>();
  auto& animator = popup.AddComponent<engine::Animator>(PopupController());
  std::vector<std::string> events;
  animator.OnAnimationEvent().AddListener([&](const std::string& name) { events.push_back(name); });
  auto step = [&](int frames) {
    for (int i = 0; i < frames; ++i) world.Step(1.0 / 60.0);
  };
  step(2);
  EXPECT_FLOAT_EQ(popup.GetTransform().LocalScale().x, 1.0f) << "no clip in the idle state";
  animator.SetTrigger("enter");
  // The frame that takes the transition enters Show at time zero, so the 16 frames that follow
  // give a state time of 16/60 s.
  step(1);
  ASSERT_EQ(animator.CurrentStateName(), "Show");
  step(16);  // just past a quarter of a second into the clip
  const float t = animator.CurrentStateTime();
  EXPECT_NEAR(t, 16.0f / 60.0f, 0.001f);
  // Values run linearly between keys. At t = 0.267 s of 0.5 s the scale is 0.533, y is -46.7 and
  // red is 0.467.
  EXPECT_NEAR(popup.GetTransform().LocalScale().x, t / 0.5f, 1e-4f);
  EXPECT_NEAR(rect.AnchoredPosition().y, -100.0f + 200.0f * t, 1e-2f);
  // The alpha curve's last key is at 0.25 s; after it the value holds at 1 while the other curves
  // go on.
  EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
  EXPECT_NEAR(image.GetColor().r, 1.0f - t / 0.5f, 1e-4f);
  EXPECT_EQ(events, (std::vector<std::string>{"Half"}));
  // This makes 36 frames, or 0.6 s, so Show has ended and Pulse has begun. Pulse has no curves,
  // and the properties stay at Show's last keys.
  step(20);
  EXPECT_FLOAT_EQ(popup.GetTransform().LocalScale().y, 1.0f);
  EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 0.0f);
  EXPECT_EQ(image.GetColor(), (engine::Color{0, 0, 1, 1}));
  EXPECT_EQ(animator.CurrentStateName(), "Pulse");
  // Pulse was already a few frames in, so it now stands at about 2.6 s. Its event at time zero has
  // fired at the start of three passes: at 0, 1 and 2 s.
  step(150);  // two and a half passes of the looping pulse
  EXPECT_EQ(events, (std::vector<std::string>{"Half", "Shown", "Beat", "Beat", "Beat"}));
}

}  // namespace
