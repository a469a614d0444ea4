// The game is killed (SIGKILL) at random moments while it grants coins (the level-end video
// bonus, backend credits) and buys remove-ads through the store stand-in, grant after grant;
// every next start must hold every completed grant exactly once. CI runs a short pass; a
// long local run sets the number of kills: YOLKRISE_GRANT_KILLS=1000 build/release/tests/soak_tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "tests/support/grant_kills.hpp"

namespace {

constexpr int kShortPass = 40;
constexpr int kKillsPerPlayer = 10;

int Kills() {
  const char* set = std::getenv("YOLKRISE_GRANT_KILLS");
  return set ? std::max(1, std::atoi(set)) : kShortPass;
}

TEST(GrantKills, EveryStartAfterAKillHoldsEachCompletedGrantExactlyOnce) {
  const int kills = Kills();
  const auto figures = yolkrise::testing::RunGrantKills(kills, kKillsPerPlayer, 20261231u);
  EXPECT_GE(figures.kills, kills);
  EXPECT_GT(figures.grants, 0);
  std::printf("%d kills, %d grants completed, %d players\n", figures.kills, figures.grants, figures.players);
}

}  // namespace
