/*
 * Steps a world by hand and counts the points a trail component keeps, first as movement adds them
 * and then as age removes them.
 */
#include <gtest/gtest.h>

#include "engine/loop/world.hpp"
#include "engine/render/trail_renderer.hpp"

namespace {

using engine::TrailRenderer;

// A power of two, so that frame times add up without rounding and an age can fall exactly on the
// trail time.
constexpr double kTrailFrame = 1.0 / 64;

TEST(TrailRenderer, RecordsAPointOnlyOnceTheObjectHasMovedTheMinimumDistance) {
  engine::World world;
  engine::GameObject& bird = world.CreateGameObject("Bird");
  auto& trail = bird.AddComponent<TrailRenderer>();
  trail.SetTime(10.0f);
  trail.SetMinVertexDistance(0.1f);
  // 0.0625 units a frame: a point every second frame.
  for (int i = 0; i < 16; ++i) {
    bird.GetTransform().SetPosition({0.0625f * static_cast<float>(i), 0.0f, 0.0f});
    world.Step(kTrailFrame);
  }
  // Points fall at i = 0, 2, ... 14: one step of 0.0625 is below the minimum of 0.1, two make
  // 0.125.
  EXPECT_EQ(trail.PositionCount(), 8u);
  for (int i = 0; i < 10; ++i) world.Step(kTrailFrame);  // standing still adds nothing
  EXPECT_EQ(trail.PositionCount(), 8u);
}

TEST(TrailRenderer, PointsExpireAfterTheTrailTime) {
  engine::World world;
  engine::GameObject& bird = world.CreateGameObject("Bird");
  auto& trail = bird.AddComponent<TrailRenderer>();
  trail.SetTime(0.25f);
  trail.SetMinVertexDistance(0.01f);
  for (int i = 0; i < 32; ++i) {
    bird.GetTransform().SetPosition({static_cast<float>(i), 0.0f, 0.0f});
    world.Step(kTrailFrame);
  }
  // Points younger than a quarter second remain: the last 17 frames (0 .. 0.25 s old).
  EXPECT_EQ(trail.PositionCount(), 17u);
  trail.SetEmitting(false);
  // After 17 frames even the newest point is 17/64 s old, just past 0.25 s.
  for (int i = 0; i < 17; ++i) world.Step(kTrailFrame);
  EXPECT_EQ(trail.PositionCount(), 0u);
}

}  // namespace
