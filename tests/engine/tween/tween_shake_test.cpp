/*
 * Tests shake and punch tweens, which swing a transform around its starting pose and must return
 * it there. The shake tests bound the offsets and check that a seed reproduces them; the punch
 * tests check the size of the swings and the effect of a rewind. Poses are sampled after each
 * small step, since the interesting values lie between start and end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/loop/world.hpp"
#include "engine/tween/tween_system.hpp"
#include "engine/tween/tweens.hpp"

namespace {

using engine::LoopType;
using engine::Tweens;
using engine::Vec3;

// Builds a new world for each call, so two runs share nothing but the seed. The positions are
// copied out and remain valid after the world is gone.
std::vector<Vec3> ShakeSamples(std::uint64_t seed) {
  std::vector<Vec3> samples;
  engine::World world;
  // Reseeding comes before the shake is created, so that its random choices all come from the
  // given seed.
  engine::TweenSystem::Install(world).Random().Reseed(seed);
  engine::Transform& t = world.CreateGameObject("Shaken").GetTransform();
  // A start away from the origin tells a return to the start apart from a reset to zero.
  t.SetLocalPosition({5, 5, 0});
  Tweens::ShakePosition(t, 1.0f, Vec3{2, 1, 0}, 20, 90.0f, true);
  // 40 steps of 1/32 s cover 1.25 s, so the last samples are taken after the 1 s shake has ended.
  for (int i = 0; i < 40; ++i) {
    world.Step(1.0 / 32);
    samples.push_back(t.LocalPosition());
  }
  return samples;
}

TEST(TweenShake, PositionShakeStaysWithinItsStrengthAndComesBack) {
  const std::vector<Vec3> samples = ShakeSamples(7);
  bool moved = false;
  for (const Vec3& p : samples) {
    EXPECT_LE(std::fabs(p.x - 5.0f), 2.0f + 1e-4f);
    EXPECT_LE(std::fabs(p.y - 5.0f), 1.0f + 1e-4f);
    EXPECT_EQ(p.z, 0.0f);
    // Without this, a shake that never moved would pass the bounds above.
    moved = moved || std::fabs(p.x - 5.0f) > 0.2f;
  }
  EXPECT_TRUE(moved);
  EXPECT_EQ(samples.back(), (Vec3{5, 5, 0}));
}

TEST(TweenShake, TheSameSeedShakesTheSameWay) {
  EXPECT_EQ(ShakeSamples(7), ShakeSamples(7));
  EXPECT_NE(ShakeSamples(7), ShakeSamples(8));
}

TEST(TweenShake, EndlessPausedRotationShakeRestsShakesAndStopsWhenKilled) {
  engine::World world;
  engine::TweenSystem::Install(world);
  engine::Transform& display = world.CreateGameObject("Display").GetTransform();
  auto seq = Tweens::Sequence()
                 .AppendInterval(10.0f)
                 .Append(Tweens::ShakeRotation(display, 3.0f, 15.0f, 30, 90.0f, false))
                 .SetLoops(-1);
  // Advances the world and reports the largest absolute rotation seen in that stretch alone, since
  // the peak is cleared on each call. Four steps make a second, so 1.5 s is 6 steps.
  auto run = [&](double seconds, float* maxAbs) {
    *maxAbs = 0.0f;
    for (int i = 0; i < static_cast<int>(seconds * 4); ++i) {
      world.Step(0.25);
      *maxAbs = std::fmax(*maxAbs, std::fabs(display.LocalRotation()));
    }
  };
  float peak = 0.0f;
  run(10.0, &peak);
  EXPECT_EQ(peak, 0.0f);
  run(3.0, &peak);
  EXPECT_GT(peak, 5.0f);
  EXPECT_LE(peak, 15.0f + 1e-3f);
  // 13 s is exactly the end of the first pass, so the shake must have brought the rotation back to
  // zero before the next interval begins.
  EXPECT_EQ(display.LocalRotation(), 0.0f);
  run(10.0, &peak);
  EXPECT_EQ(peak, 0.0f);
  run(1.5, &peak);
  EXPECT_GT(peak, 5.0f);
  // Killed 1.5 s into the second shake. The rotation is expected to stay where it was, not to
  // return to zero.
  seq.Kill();
  const float frozen = display.LocalRotation();
  run(1.0, &peak);
  EXPECT_EQ(display.LocalRotation(), frozen);
}

TEST(TweenPunch, EndlessPunchRewoundAndKilledReturnsToTheScaleBeforeIt) {
  engine::World world;
  engine::TweenSystem::Install(world);
  engine::Transform& text = world.CreateGameObject("CoinText").GetTransform();
  text.SetLocalScale({2, 2, 1});
  auto punch = Tweens::PunchScale(text, Vec3{0.25f, 0.25f, 1}, 0.1f, 10, 1.0f).SetLoops(-1, LoopType::Yoyo);
  float largest = 0.0f;
  // 37 steps of 1/64 s are about 0.58 s, which stops inside the sixth 0.1 s pass rather than on a
  // boundary.
  for (int i = 0; i < 37; ++i) {
    world.Step(1.0 / 64);
    largest = std::fmax(largest, text.LocalScale().x);
  }
  EXPECT_GT(largest, 2.1f);
  EXPECT_LE(largest, 2.25f + 1e-4f);
  // The rewind must come first: it restores the starting scale, while a kill without completion
  // leaves the value as it finds it.
  punch.Rewind(true);
  punch.Kill(false);
  EXPECT_EQ(text.LocalScale(), (Vec3{2, 2, 1}));
  world.Step(0.25);
  EXPECT_EQ(text.LocalScale(), (Vec3{2, 2, 1}));
}

TEST(TweenPunch, PunchSwingsPastTheStartByItsElasticity) {
  engine::World world;
  engine::TweenSystem::Install(world);
  engine::Transform& t = world.CreateGameObject("Punched").GetTransform();
  Tweens::PunchPosition(t, Vec3{1, 0, 0}, 1.0f, 3, 0.5f);  // legs of 0.25 s
  float lowest = 0.0f;
  float highest = 0.0f;
  // Each leg takes 16 steps, so the turning points fall on samples and the extremes can be checked
  // closely.
  for (int i = 0; i < 64; ++i) {
    world.Step(1.0 / 64);
    lowest = std::fmin(lowest, t.LocalPosition().x);
    highest = std::fmax(highest, t.LocalPosition().x);
  }
  EXPECT_NEAR(highest, 1.0f, 1e-4f);
  EXPECT_NEAR(lowest, -1.0f / 3.0f, 1e-4f);  // second point: 2/3 of the punch, half of it back
  EXPECT_EQ(t.LocalPosition(), (Vec3{}));
}

}  // namespace
