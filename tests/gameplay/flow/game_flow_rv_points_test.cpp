/*
 * Scores a given number of events in a daily challenge and compares the points PlayerDeathFlow
 * grants with the expected ones, which do not fall below 500.
 */
#include <gtest/gtest.h>

#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/flow/player_death_flow.hpp"

namespace {

using yolkrise::GameFlowManager;
using yolkrise::PlayerDeathFlow;

struct RunPoints {
  int scoringEvents;  // 25 points each in a daily challenge
  int granted;
};

class DailyChallengePointsForRV : public ::testing::TestWithParam<RunPoints> {};

TEST_P(DailyChallengePointsForRV, GrantTheRunsPointsButAtLeastFiveHundred) {
  GameFlowManager::SetGameType(yolkrise::GameType::DailyChallenge);
  for (int i = 0; i < GetParam().scoringEvents; ++i) GameFlowManager::HandlePlayerScored();
  EXPECT_EQ(PlayerDeathFlow::DailyChallengePointsForRV(), GetParam().granted);
}

// 20 events make 20 * 25 = 500, exactly the floor, and 21 make 525, the first count at which the
// run's own points decide.
INSTANTIATE_TEST_SUITE_P(Runs, DailyChallengePointsForRV,
                         ::testing::Values(RunPoints{0, 500}, RunPoints{5, 500}, RunPoints{20, 500}, RunPoints{21, 525},
                                           RunPoints{30, 750}));

}  // namespace
