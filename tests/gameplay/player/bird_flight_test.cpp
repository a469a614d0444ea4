/*
 * Drives the bird along a simulated strip and checks how its eggs lift it. The first test holds
 * the control for a second, then compares the times recorded by an EggLaid listener with
 * EggSpawnInterval, and the heights of the stacked eggs and the bird with a pitch of 0.89. The
 * parameterised test taps once shortly before a wall and checks whether the bird gets over it or
 * dies. Both lay out the ground first, then call StartUp and StartGame before stepping.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/log/log.hpp"
#include "gameplay/eggs/egg_controller.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/player/player_controller.hpp"
#include "tests/support/bird_strip.hpp"

namespace {

using yolkrise::testing::BirdStrip;

TEST(BirdFlight, HoldingTheControlLaysEggsAtTheIntervalThatStackAndCarryTheBirdUp) {
  // Created before the strip so that warnings logged during its set-up are counted too.
  engine::LogCapture log;
  BirdStrip strip;
  strip.Ground(-10.0f, 200.0f);
  strip.StartUp({0.0f, 0.46f});
  strip.StartGame();
  strip.StepSeconds(0.5);
  std::vector<double> laidAt;
  strip.Player().EggLaid().Add([&] { laidAt.push_back(strip.Now()); });
  const float groundY = strip.BirdPosition().y;

  strip.Hold();
  strip.StepSeconds(1.0);
  strip.Release();
  strip.StepSeconds(0.5);

  EXPECT_EQ(log.CountAtLeast(engine::LogLevel::Warning), 0);
  // With fewer than two times the loop below would check no interval at all.
  ASSERT_GE(laidAt.size(), 5u);
  for (std::size_t i = 1; i < laidAt.size(); ++i) {
    EXPECT_GE(laidAt[i] - laidAt[i - 1], strip.Player().EggSpawnInterval - 1e-6);
    EXPECT_LE(laidAt[i] - laidAt[i - 1], strip.Player().EggSpawnInterval + 2.0 / 60.0);
  }
  const auto& eggs = strip.Player().CurrentEggs();
  EXPECT_EQ(eggs.size(), laidAt.size());
  // Starting from -0.43 puts the first egg at -0.43 + 0.89 = 0.46, the bird's own starting height,
  // and the second at 1.35.
  float previousY = -0.43f;  // an egg stands 0.01 above what is below it
  for (const auto& egg : eggs) {
    ASSERT_TRUE(egg);
    const engine::Vec3 p = egg->GetTransform().Position();
    EXPECT_NEAR(p.y - previousY, 0.89f, 0.02f);
    EXPECT_NEAR(p.x, strip.BirdPosition().x, 0.1f);
    previousY = p.y;
  }
  EXPECT_NEAR(strip.BirdPosition().y - groundY, static_cast<float>(eggs.size()) * 0.89f, 0.1f);
  EXPECT_TRUE(yolkrise::GameStateUtility::IsGameRunning());

  // Released, the bird flies level on its stack.
  const engine::Vec2 before = strip.BirdPosition();
  strip.StepSeconds(1.0);
  EXPECT_NEAR(strip.BirdPosition().y, before.y, 0.01f);
  EXPECT_NEAR(strip.BirdPosition().x - before.x, 5.0f, 0.2f);
  EXPECT_EQ(strip.Player().CurrentEggs().size(), eggs.size());
}

// The bird on the ground, 1.0 in front of a wall one unit high.
struct WallCase {
  const char* name;
  bool assistOn;
  double tapBeforeHit;  // seconds between the player's egg and reaching the wall
  bool survives;
};

class WallHit : public ::testing::TestWithParam<WallCase> {};

TEST_P(WallHit, TheBirdDiesRunningIntoAWallUnlessAnEggLaidJustBeforeIsHelpedByTheAssist) {
  const WallCase& c = GetParam();
  BirdStrip strip([&](yolkrise::SharedAppConfig& config) { config.EnableFeatures.EggLayAssist = c.assistOn; });
  strip.Ground(-10.0f, 100.0f);
  strip.Block("Wall", {20.5f, 0.5f}, {1.0f, 1.0f});
  strip.StartUp({0.0f, 0.46f});
  strip.StartGame();
  // The bird's right side (x + 0.45) meets the wall's face (x 20) at speed 5.
  const double hitAt = strip.Now() + (20.0 - 0.45) / 5.0;
  // Contact comes 19.55 / 5 = 3.91 s after the start, so a tapBeforeHit of 0.2 taps at about 3.71
  // s.
  ASSERT_TRUE(strip.StepUntil([&] { return strip.Now() >= hitAt - c.tapBeforeHit; }, 10.0));
  // One egg lifts the bird about 0.89, less than the wall's height of 1.0, so a single tap needs
  // the assist's extra egg to clear it.
  strip.Hold();
  strip.Step();
  strip.Release();
  strip.StepSeconds(c.tapBeforeHit + 1.0);

  yolkrise::PlayerController& bird = strip.Player();
  EXPECT_EQ(bird.IsDead(), !c.survives);
  if (c.survives) {
    EXPECT_TRUE(yolkrise::GameStateUtility::IsGameRunning());
    EXPECT_GT(strip.BirdPosition().x, 21.0f);  // over the wall
    EXPECT_GE(bird.CurrentEggs().size(), 1u);
  } else {
    EXPECT_TRUE(yolkrise::GameStateUtility::IsInDeathState());
    // The knock-back throws the dead bird back from the wall.
    EXPECT_EQ(bird.Body->BodyType(), engine::RigidbodyType2D::Dynamic);
    // The bird's centre is at 20 - 0.45 = 19.55 on contact, so a smaller x means it moved back.
    EXPECT_LT(strip.BirdPosition().x, 19.55f);
  }
}

// The first two cases differ only in the switch, the last two only in the timing of the tap.
INSTANTIATE_TEST_SUITE_P(Cases, WallHit,
                         ::testing::Values(WallCase{"NoAssist", false, 0.2, false},
                                           WallCase{"AssistWithinItsWindow", true, 0.2, true},
                                           WallCase{"AssistTooLate", true, 0.3, false}),
                         [](const ::testing::TestParamInfo<WallCase>& info) { return info.param.name; });

}  // namespace
