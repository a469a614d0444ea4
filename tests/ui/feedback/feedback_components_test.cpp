// The frame-rate text, the endless spin and the delayed move, each driven on the virtual clock.
#include <gtest/gtest.h>

#include "core/startup/game_context.hpp"
#include "engine/loop/world.hpp"
#include "engine/ui/text.hpp"
#include "ui/components/plain_text_component.hpp"
#include "ui/feedback/delayed_reposition_utility.hpp"
#include "ui/feedback/fps_counter_component.hpp"
#include "ui/feedback/rotate_indefinitely_component.hpp"

namespace {

// Two counters run in the same world, one with a text and one without, so equal rates show that
// measuring does not depend on having somewhere to write.
TEST(FPSCounter, ShowsTheRateOfEachClosedWindowAndMeasuresWithoutAText) {
  engine::World world;
  engine::GameObject& label = world.CreateGameObject("Label");
  label.AddComponent<engine::ui::Text>();
  auto& text = label.AddComponent<yolkrise::PlainTextComponent>();
  text.SetLocaliseOnStart(false);
  auto& counter = label.AddComponent<vantrel::runtime::FPSCounterComponent>();
  counter.SetText(&text);
  auto& silent = world.CreateGameObject("Silent").AddComponent<vantrel::runtime::FPSCounterComponent>();
  world.Step(1.0 / 60.0);
  EXPECT_EQ(text.Text(), "");  // no window closed yet
  // One second of 60-a-second frames closes a window. The rate may be off by up to 2, so the
  // expected text is built from the counter's own figure and not from a fixed 60.
  for (int i = 0; i < 60; ++i) world.Step(1.0 / 60.0);
  EXPECT_NEAR(counter.CurrentFps(), 60, 2);
  EXPECT_EQ(text.Text(), std::to_string(counter.CurrentFps()) + " FPS");
  EXPECT_EQ(silent.CurrentFps(), counter.CurrentFps());
  // A second and a half of 50 ms frames is long enough for the last closed window to hold slow
  // frames alone, which is why the text can be compared exactly.
  for (int i = 0; i < 30; ++i) world.Step(1.0 / 20.0);
  EXPECT_EQ(text.Text(), "20 FPS");
}

struct SpinCase {
  float speed;
  engine::Vec3 direction;
  float expectedAfterTenthOfASecond;
};

TEST(RotateIndefinitely, TurnsBySpeedTimesTheAxisZPerSecondOfGameTime) {
  // The expected angle is speed times the axis's z times 0.1 s: 500 * -1 * 0.1 = -50, 90 * 1 * 0.1
  // = 9, and 500 * 0 * 0.1 = 0.
  const SpinCase cases[] = {
      {500.0f, {0, 0, -1}, -50.0f},  // the default: clockwise
      {90.0f, {0, 0, 1}, 9.0f},
      {500.0f, {1, 0, 0}, 0.0f},  // an axis in the screen's plane turns nothing
  };
  for (const SpinCase& c : cases) {
    engine::World world;
    auto& spin = world.CreateGameObject("Spinner").AddComponent<vantrel::runtime::RotateIndefinitelyComponent>();
    spin.Speed = c.speed;
    spin.Direction = c.direction;
    // Ten steps of 0.01 s add up to the tenth of a second; the check has a tolerance because the
    // angle is summed in floats.
    for (int i = 0; i < 10; ++i) world.Step(0.01);
    EXPECT_NEAR(spin.GetGameObject().GetTransform().LocalRotation(), c.expectedAfterTenthOfASecond, 0.01f);
  }
}

// Speed and Direction keep their defaults, 500 and z = -1, so ten seconds turn the object by -5000
// degrees.
TEST(RotateIndefinitely, ALongSpinStaysWithinOneTurn) {
  engine::World world;
  auto& spin = world.CreateGameObject("Spinner").AddComponent<vantrel::runtime::RotateIndefinitelyComponent>();
  for (int i = 0; i < 600; ++i) world.Step(1.0 / 60.0);  // 5000 degrees
  const float rotation = spin.GetGameObject().GetTransform().LocalRotation();
  EXPECT_GT(rotation, -360.0f);
  // Wrapping takes away whole turns and keeps the sign: -5000 + 13 * 360 = -320.
  EXPECT_NEAR(rotation, -5000.0f + 13 * 360.0f, 0.1f);
}

TEST(DelayedReposition, MovesAfterTheDelayAndLeavesAnObjectDestroyedMeanwhileAlone) {
  engine::World world;
  // The move needs a GameContext in the world, as the last test shows, and the step lets it start
  // before a move is asked for.
  world.CreateGameObject("GameContext").AddComponent<yolkrise::GameContext>();
  world.Step(1.0 / 60.0);
  engine::GameObject& kept = world.CreateGameObject("Kept");
  engine::GameObject& doomed = world.CreateGameObject("Doomed");
  yolkrise::DelayedRepositionUtility::DelayedReposition(kept.GetTransform(), {3, 4, 0}, 0.5f);
  yolkrise::DelayedRepositionUtility::DelayedReposition(doomed.GetTransform(), {3, 4, 0}, 0.5f);
  for (int i = 0; i < 20; ++i) world.Step(0.02);  // 0.4 s
  EXPECT_EQ(kept.GetTransform().LocalPosition(), (engine::Vec3{0, 0, 0}));
  // Destroyed with about 0.1 s of its delay left, so the delay runs out when its transform is
  // gone. The steps below must get past that moment, at 0.6 s in all, and still move the other
  // object.
  world.Destroy(&doomed);
  for (int i = 0; i < 10; ++i) world.Step(0.02);
  EXPECT_EQ(kept.GetTransform().LocalPosition(), (engine::Vec3{3, 4, 0}));
}

// The delay is zero and the step lasts 0.1 s, so a delay still running cannot be the reason that
// the object stays put.
TEST(DelayedReposition, DoesNothingWithoutAGameContext) {
  engine::World world;
  engine::GameObject& object = world.CreateGameObject("Object");
  yolkrise::DelayedRepositionUtility::DelayedReposition(object.GetTransform(), {3, 4, 0}, 0.0f);
  world.Step(0.1);
  EXPECT_EQ(object.GetTransform().LocalPosition(), (engine::Vec3{0, 0, 0}));
}

}  // namespace
