/*
 * Scores two events in a running game and checks that the current score and the run's analytics
 * total both grow by twice the points of one event.
 */
#include <gtest/gtest.h>

#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/score/score_utility.hpp"
#include "gameplay/stats/level_run_stats.hpp"
#include "tests/support/bird_strip.hpp"

namespace {

TEST(GameFlowScoreEvent, EachEventAddsItsPointsToTheCurrentScoreAndToTheRun) {
  yolkrise::testing::BirdStrip strip;
  strip.Ground(-10.0f, 40.0f);
  strip.StartUp({0.0f, 0.46f});
  strip.StartGame();
  strip.Step();
  const std::int32_t before = yolkrise::ScoreUtility::CurrentScore();
  const std::int32_t points = yolkrise::GameFlowManager::PointsForScoreEvent();
  // With 0 points an event, both checks below would hold even if nothing were added.
  ASSERT_GT(points, 0);

  yolkrise::GameFlowManager::HandlePlayerScored();
  yolkrise::GameFlowManager::HandlePlayerScored();

  EXPECT_EQ(yolkrise::ScoreUtility::CurrentScore(), before + 2 * points);
  EXPECT_EQ(yolkrise::GameFlowManager::AnalyticsGameData().PointsEarnedInLevel, 2 * points);
}

}  // namespace
