/*
 * Runs the bird into a spike block, then samples its position just after death, about three
 * seconds later and once more after another second, to show that it is thrown back, settles and
 * stays above the ground.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/rigidbody2d.hpp"
#include "gameplay/player/player_controller.hpp"
#include "tests/support/bird_strip.hpp"

namespace {

using yolkrise::ObjectTag;
using yolkrise::testing::BirdStrip;

// The bird runs into a spike wall: it is thrown back, spinning, lands and comes to rest.
TEST(DeathKnockBack, TheDeadBirdIsThrownBackAndComesToRestOnTheGround) {
  BirdStrip strip;
  strip.Ground(-30.0f, 30.0f);
  strip.Block("Spikes", {4.0f, 1.0f}, {1.0f, 2.0f}, ObjectTag::TerrainSpike);
  strip.StartUp({0.0f, 0.46f});
  strip.StartGame();
  ASSERT_TRUE(strip.StepUntil([&] { return strip.Player().IsDead(); }, 3.0));
  const engine::Vec2 death = strip.BirdPosition();
  strip.Step(6);
  EXPECT_LT(strip.BirdPosition().x, death.x) << "thrown backwards";

  strip.StepSeconds(3.0);
  const engine::Rigidbody2D& body = *strip.Player().Body.Get();
  const engine::Vec2 rest = strip.BirdPosition();
  // Rest is judged from two positions a second apart, so even a slow slide of more than 0.01 units
  // in that second fails.
  strip.StepSeconds(1.0);
  EXPECT_NEAR(strip.BirdPosition().x, rest.x, 0.01f) << "still sliding at " << body.Velocity().x;
  EXPECT_NEAR(body.AngularVelocity(), 0.0f, 1.0f);
  EXPECT_GT(strip.BirdPosition().x, death.x - 4.0f);
  EXPECT_GT(strip.BirdPosition().y, -0.1f) << "on the ground, not through it";
}

}  // namespace
