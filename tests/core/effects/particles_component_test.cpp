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

  effect.Play();
  for (int i = 0; i < 20; ++i) world.Step(1.0 / 60.0);
  effect.Pause();
  for (int i = 0; i < 60; ++i) world.Step(1.0 / 60.0);
  EXPECT_TRUE(effect.IsEmitting());  // paused time does not count
  effect.Play();
  for (int i = 0; i < 11; ++i) world.Step(1.0 / 60.0);
  EXPECT_FALSE(effect.IsEmitting());
  EXPECT_EQ(stops, 1);

  effect.Play();
  effect.Stop();
  effect.Stop();
  EXPECT_EQ(stops, 2);
}

}  // namespace
