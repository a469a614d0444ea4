/*
 * Runs the tween shortcuts on a World with an installed TweenSystem and checks the values they
 * produce at chosen moments. Each test starts an animation, moves time forward with StepSeconds,
 * then reads the target or the values collected by a callback. Three small components stand in for
 * a slider, a canvas group and an image. Ownership matters throughout: a tween tied to a destroyed
 * object must stop without calling back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/utility/tween_animation_utility.hpp"
#include "engine/loop/world.hpp"
#include "engine/tween/tween_system.hpp"

namespace {

using engine::Vec3;
using vantrel::runtime::TweenAnimationUtility;

// AnimateValue is used with this type directly, so plain Value and SetValue accessors are enough
// for a target.
class FakeSlider : public engine::Component {
  ENGINE_COMPONENT("FakeSlider")
 public:
  float Value() const { return m_value; }
  void SetValue(float v) { m_value = v; }

 private:
  float m_value = 0.0f;
};

class FakeGroup : public engine::Component {
  ENGINE_COMPONENT("FakeGroup")
 public:
  float Alpha() const { return m_alpha; }
  void SetAlpha(float a) { m_alpha = a; }

 private:
  // Starts opaque, which gives the fades to 0 a full range of 1 to cover.
  float m_alpha = 1.0f;
};

class FakeImage : public engine::Component {
  ENGINE_COMPONENT("FakeImage")
 public:
  engine::Color GetColor() const { return m_color; }
  void SetColor(engine::Color c) { m_color = c; }

 private:
  engine::Color m_color = engine::Color::White();
};

class TweenShortcuts : public ::testing::Test {
 protected:
  // Steps at 16 frames a second. 1/16 is exact in binary, so the frame times add up to 0.5 or 1.0
  // without error and end values can be compared exactly. Durations that are not a multiple of
  // 1/16 s are cut down to whole frames.
  void StepSeconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 16); ++i) world.Step(1.0 / 16);
  }
  engine::World world;
  // Declared after world because Install needs the finished World; members are built in
  // declaration order.
  engine::TweenSystem& tweens = engine::TweenSystem::Install(world);
};

TEST_F(TweenShortcuts, AnimateIntCountsWithTruncatedStepsAndEndsOnTheEndValue) {
  std::vector<int> seen;
  TweenAnimationUtility::AnimateInt(0, 10, 1.0f, [&](int v) { seen.push_back(v); });
  StepSeconds(1.0);
  // One callback for each of the 16 frames, and none at the moment of the call.
  ASSERT_EQ(seen.size(), 16u);
  EXPECT_EQ(seen.back(), 10);
  for (std::size_t i = 0; i + 1 < seen.size(); ++i) {
    // Truncation keeps 10 for the very end: even 9.99 is reported as 9. Rounding could show the
    // final value too early.
    EXPECT_LT(seen[i], 10) << i;
    if (i > 0) {
      EXPECT_GE(seen[i], seen[i - 1]);
    }
  }
  StepSeconds(0.5);
  // The extra half second adds no callback once the end value has been delivered.
  EXPECT_EQ(seen.size(), 16u);
}

TEST_F(TweenShortcuts, WithoutDurationTheCallbackGetsTheEndValueOnceAtOnce) {
  std::vector<int> ints;
  std::vector<float> floats;
  TweenAnimationUtility::AnimateInt(3, 7, 0.0f, [&](int v) { ints.push_back(v); });
  TweenAnimationUtility::AnimateFloat(1.0f, 2.5f, -1.0f, [&](float v) { floats.push_back(v); });
  // Checked before any step: zero and negative durations both deliver the end value inside the
  // call itself and leave no tween behind.
  EXPECT_EQ(ints, (std::vector<int>{7}));
  EXPECT_EQ(floats, (std::vector<float>{2.5f}));
  StepSeconds(0.5);
  EXPECT_EQ(ints.size(), 1u);
  EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweenShortcuts, ACountWithAnOwnerStopsWhenTheOwnerIsDestroyed) {
  std::vector<int> seen;
  engine::GameObject& label = world.CreateGameObject("CoinLabel");
  // The last argument ties the count to the label. The callback itself never touches the label, so
  // only this owner can end the count early.
  TweenAnimationUtility::AnimateInt(0, 100, 1.0f, [&](int v) { seen.push_back(v); }, &label);
  StepSeconds(0.25);
  const std::size_t before = seen.size();
  world.Destroy(&label);
  StepSeconds(1.0);
  EXPECT_EQ(seen.size(), before);
  EXPECT_LT(seen.back(), 100);
}

TEST_F(TweenShortcuts, StopAnimateLeavesTheTransformAtTheEndValues) {
  engine::Transform& t = world.CreateGameObject("Segment").GetTransform();
  TweenAnimationUtility::AnimateScaleYoyo(&t, 1.1f, 0.3f);
  TweenAnimationUtility::AnimateMoveOnce(&t, Vec3{-30, 0, 0}, 0.5f);
  StepSeconds(0.25);
  TweenAnimationUtility::StopAnimate(&t);
  // Both tweens are stopped at 0.25 s, before either is finished, yet stopping jumps to the end
  // values. For the endless pulse that is its far value of 1.1, not the scale it started from.
  EXPECT_EQ(t.LocalScale(), (Vec3{1.1f, 1.1f, 1.1f}));
  EXPECT_EQ(t.LocalPosition(), (Vec3{-30, 0, 0}));
  StepSeconds(0.5);
  // Another half second changes nothing, so the pulse was removed and not merely moved to its end.
  EXPECT_EQ(t.LocalScale(), (Vec3{1.1f, 1.1f, 1.1f}));
  TweenAnimationUtility::StopAnimate(nullptr);
}

TEST_F(TweenShortcuts, ScaleYoyoPulsesWithoutEndAndBounceGoesOnce) {
  engine::Transform& pulse = world.CreateGameObject("Pulse").GetTransform();
  engine::Transform& bounce = world.CreateGameObject("Bounce").GetTransform();
  bounce.SetLocalScale({0.05f, 0.05f, 0.05f});
  TweenAnimationUtility::AnimateScaleYoyo(&pulse, 2.0f, 0.5f);
  TweenAnimationUtility::AnimateScaleBounce(&bounce, 1.0f, 0.5f);
  StepSeconds(0.25);
  EXPECT_NEAR(pulse.LocalScale().x, 1.5f, 1e-5f);  // in-out sine is half way at half time
  StepSeconds(0.25);
  EXPECT_EQ(pulse.LocalScale().x, 2.0f);
  EXPECT_EQ(bounce.LocalScale(), (Vec3{1, 1, 1}));
  StepSeconds(0.5);
  // The pulse takes 0.5 s out and 0.5 s back, so it is at 1 again after 1 s. The 10 s that follow
  // are ten full cycles and end at the same value.
  EXPECT_EQ(pulse.LocalScale().x, 1.0f);
  StepSeconds(10.0);
  EXPECT_EQ(pulse.LocalScale().x, 1.0f);
  // One tween is still alive on the pulse, while the bounce below has finished and left none.
  EXPECT_EQ(engine::Tweens::CountOf(pulse.GetGameObject()), 1);
  EXPECT_EQ(bounce.LocalScale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(engine::Tweens::CountOf(bounce.GetGameObject()), 0);
}

TEST_F(TweenShortcuts, AnimateValueShowsTheStartAtOnceAndCompletesLinearly) {
  int completes = 0;
  FakeSlider& slider = world.CreateGameObject("Slider").AddComponent<FakeSlider>();
  // Differs from the start value, so the 0.2 read straight after the call must have been written
  // by the call.
  slider.SetValue(0.9f);
  TweenAnimationUtility::AnimateValue(&slider, 0.2f, 0.6f, 1.0f, [&] { ++completes; });
  EXPECT_EQ(slider.Value(), 0.2f);
  StepSeconds(0.5);
  // Half way through a linear run: 0.2 + (0.6 - 0.2) x 0.5 = 0.4.
  EXPECT_NEAR(slider.Value(), 0.4f, 1e-6f);
  StepSeconds(0.5);
  EXPECT_EQ(slider.Value(), 0.6f);
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenShortcuts, AnimateFadeWaitsItsDelayThenFadesLinearly) {
  int completes = 0;
  FakeGroup& group = world.CreateGameObject("Canvas").AddComponent<FakeGroup>();
  // The arguments are target alpha, duration and delay. Alpha stays 1 for the first 0.5 s, reads
  // 0.5 after one of the two fading seconds, and reaches 0 at 2.5 s in all.
  TweenAnimationUtility::AnimateFade(&group, 0.0f, 2.0f, 0.5f, [&] { ++completes; });
  StepSeconds(0.5);
  EXPECT_EQ(group.Alpha(), 1.0f);
  StepSeconds(1.0);
  EXPECT_EQ(group.Alpha(), 0.5f);
  StepSeconds(1.0);
  EXPECT_EQ(group.Alpha(), 0.0f);
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenShortcuts, AnimateColorOnceTintsTheImage) {
  FakeImage& image = world.CreateGameObject("Background").AddComponent<FakeImage>();
  TweenAnimationUtility::AnimateColorOnce(&image, engine::Color{0.3f, 0.3f, 0.3f, 1.0f}, 0.5f);
  StepSeconds(0.5);
  EXPECT_EQ(image.GetColor(), (engine::Color{0.3f, 0.3f, 0.3f, 1.0f}));
}

TEST_F(TweenShortcuts, MissingTargetsDoNothingAndNeverCallBack) {
  int completes = 0;
  TweenAnimationUtility::AnimateScale(nullptr, 2.0f, 1.0f, engine::Ease::Linear, -1, engine::LoopType::Yoyo);
  TweenAnimationUtility::AnimateScale(nullptr, Vec3{2, 2, 2}, 1.0f);
  TweenAnimationUtility::AnimateMoveOnce(nullptr, Vec3{}, 1.0f);
  // The cast gives the null pointer a component type for the template to work with. The completion
  // callback is dropped along with the animation, so callers cannot rely on it when the target may
  // be missing.
  TweenAnimationUtility::AnimateValue(static_cast<FakeSlider*>(nullptr), 0.0f, 1.0f, 1.0f, [&] { ++completes; });
  TweenAnimationUtility::AnimateFade(static_cast<FakeGroup*>(nullptr), 0.0f, 1.0f, 0.0f, [&] { ++completes; });
  TweenAnimationUtility::AnimateColorOnce(static_cast<FakeImage*>(nullptr), engine::Color::Black(), 1.0f);
  StepSeconds(1.5);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweenShortcuts, AFadeOnADestroyedGroupNeverCompletes) {
  int completes = 0;
  FakeGroup& group = world.CreateGameObject("Canvas").AddComponent<FakeGroup>();
  TweenAnimationUtility::AnimateFade(&group, 0.0f, 1.0f, 0.0f, [&] { ++completes; });
  StepSeconds(0.25);
  world.Destroy(&group.GetGameObject());
  // Long enough for the fade to have finished, had its object lived; the count below would then be
  // 1.
  StepSeconds(1.0);
  EXPECT_EQ(completes, 0);
}

}  // namespace
