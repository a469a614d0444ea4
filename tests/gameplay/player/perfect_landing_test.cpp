/*
 * Runs a simulated bird over five fever-tagged blocks and checks that the meter gains one per
 * perfect landing and that fever mode is on after the fifth, at tier {1, 2}.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/facades/analytics_game_data_service.hpp"
#include "gameplay/fever/fever_mode_manager_component.hpp"
#include "gameplay/fever/fever_mode_utility.hpp"
#include "gameplay/player/player_controller.hpp"
#include "tests/support/bird_strip.hpp"

namespace {

using yolkrise::FeverModeTierData;
using yolkrise::FeverModeUtility;
using yolkrise::ObjectTag;
using yolkrise::testing::BirdStrip;

// Five low blocks whose tops are perfect-landing surfaces. Before each the player lays one
// egg: the egg stops at the block's face and the bird, riding it, lands on the block.
TEST(PerfectLandings, FiveLandingsOnFeverTerrainStartFeverModeOnTheFirstOfTheTiers) {
  BirdStrip strip;
  strip.Ground(-10.0f, 100.0f);
  std::vector<float> faces;
  for (int i = 0; i < 5; ++i) {
    // The faces stand at x = 10, 18, 26, 34 and 42. Each block is 2 wide and centred 1 to the
    // right, so it reaches from its face to face + 2, with its top at 0.8.
    const float face = 10.0f + 8.0f * static_cast<float>(i);
    strip.Block("FeverBlock" + std::to_string(i), {face + 1.0f, 0.4f}, {2.0f, 0.8f}, ObjectTag::TerrainFever);
    faces.push_back(face);
  }
  std::vector<bool> activity;
  FeverModeUtility::FeverModeActivity().Add([&](bool active, FeverModeTierData) { activity.push_back(active); });
  strip.StartUp({0.0f, 0.46f});
  strip.StartGame();

  std::vector<int> meter;
  for (const float face : faces) {
    // Stops the whole test on a miss, since the later blocks count on this landing.
    ASSERT_TRUE(strip.StepUntil([&] { return strip.BirdPosition().x >= face - 1.5f; }, 5.0));
    strip.Hold();
    // The frame between press and release is the one in which the held input is seen.
    strip.Step();
    strip.Release();
    // At face + 1.5 the bird is still above the block, which ends at face + 2.
    ASSERT_TRUE(strip.StepUntil([&] { return strip.BirdPosition().x >= face + 1.5f; }, 5.0));
    meter.push_back(FeverModeUtility::CurrentFeverModeTriggerCount());
  }

  EXPECT_FALSE(strip.Player().IsDead());
  EXPECT_EQ(meter, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(yolkrise::AnalyticsGameDataService::AnalyticsGameData().PerfectLandings, 5);
  EXPECT_TRUE(FeverModeUtility::IsFeverModeActive());
  // One entry means one switch-on, with no stop or restart during the run.
  EXPECT_EQ(activity, (std::vector<bool>{true}));
  EXPECT_EQ(FeverModeUtility::CurrentFeverModeTier(), (FeverModeTierData{1, 2}));
  EXPECT_EQ(FeverModeUtility::Manager()->Tiers(), (std::vector<FeverModeTierData>{{1, 2}, {2, 3}, {3, 4}}));
}

}  // namespace
