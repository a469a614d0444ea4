/*
 * Checks how an effect component keeps its own emitting state and duration, and how it passes
 * operations on to a particle system on the same object. The first test has no such system, so
 * only the component's timing and its stop event are at work. The second adds one, with a child
 * system beside it, and compares the state of both after each operation. Time moves only through
 * the world's steps of a sixtieth of a second.
 */
#include <gtest/gtest.h>

#include "core/effects/particles_component.hpp"
#include "engine/loop/world.hpp"

namespace {

TEST(ParticlesComponentTest, AnEffectStopsByItselfAfterItsDurationAndReportsEachStopOnce) {
  int stops = 0;
  engine::World world;
  auto& effect = world.CreateGameObject("Break").AddComponent<yolkrise::ParticlesComponent>();
  effect.Duration = 0.5f;
  effect.Stopped().Add([&stops] { ++stops; });

  effect.Stop();  // not emitting: nothing to report
  EXPECT_EQ(stops, 0);

  // Twenty frames make 0.33 seconds and the eleven after the pause bring the total to 31 frames,
  // or 0.517 seconds, just past the duration of 0.5. If the 60 paused frames counted, the effect
  // would have ended during the pause.
  effect.Play();
  for (int i = 0; i < 20; ++i) world.Step(1.0 / 60.0);
  effect.Pause();
  for (int i = 0; i < 60; ++i) world.Step(1.0 / 60.0);
  EXPECT_TRUE(effect.IsEmitting());  // paused time does not count
  effect.Play();
  for (int i = 0; i < 11; ++i) world.Step(1.0 / 60.0);
  EXPECT_FALSE(effect.IsEmitting());
  EXPECT_EQ(stops, 1);

  // One play followed by two stops adds a single report, taking the count from 1 to 2.
  effect.Play();
  effect.Stop();
  effect.Stop();
  EXPECT_EQ(stops, 2);
  effect.EnableParticles(false);  // no system wrapped: the look's operations do nothing
  effect.ClearParticles(true);
  EXPECT_EQ(effect.ParticleSystem(), nullptr);
}

TEST(ParticlesComponentTest, TheSameObjectsSystemFollowsEveryOperation) {
  engine::World world;
  engine::GameObject& object = world.CreateGameObject("Speed");
  auto& system = object.AddComponent<engine::ParticleSystem>();
  system.SetRateOverTime(100.0f);
  engine::GameObject& child = world.CreateGameObject("Sparks");
  child.GetTransform().SetParent(&object.GetTransform());
  auto& childSystem = child.AddComponent<engine::ParticleSystem>();
  childSystem.SetRateOverTime(100.0f);
  auto& effect = object.AddComponent<yolkrise::ParticlesComponent>();
  // With a duration of 0 the effect is still emitting after the ten frames below, so no time limit
  // interferes with the operations.
  effect.Duration = 0.0f;
  world.Step(1.0 / 60.0);
  ASSERT_EQ(effect.ParticleSystem(), &system);

  effect.Play();
  // The child's system is started on its own so that it has particles to lose. At 100 per second,
  // ten frames give each system about 16.
  childSystem.Play();
  for (int i = 0; i < 10; ++i) world.Step(1.0 / 60.0);
  EXPECT_TRUE(system.IsEmitting());
  EXPECT_GT(system.ParticleCount(), 0);
  effect.Pause();
  EXPECT_TRUE(system.IsPaused());
  effect.Play();
  EXPECT_TRUE(system.IsEmitting());

  // False clears only the object's own system, and true reaches the child as well. The order
  // matters: clearing with true first would leave nothing to tell the two apart.
  effect.ClearParticles(false);
  EXPECT_EQ(system.ParticleCount(), 0);
  EXPECT_GT(childSystem.ParticleCount(), 0);
  effect.ClearParticles(true);
  EXPECT_EQ(childSystem.ParticleCount(), 0);

  effect.EnableParticles(false);
  EXPECT_FALSE(system.Enabled());
  effect.EnableParticles(true);
  EXPECT_TRUE(system.Enabled());
  effect.Stop();
  EXPECT_FALSE(system.IsEmitting());
}

}  // namespace
