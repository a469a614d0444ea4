// The game is killed (SIGKILL) at random moments while it pays and spends, grant after grant:
// the level-end video bonus, backend credits through the stand-in backend, remove-ads through
// the store stand-in, slot-machine spins, the interior's video coins, furniture steps bought
// with coins (rooms completed), daily-challenge keys (buddies rescued) and restores of the
// purchases; every next start must hold every completed grant exactly once and a grant cut
// short whole or not at all. CI runs a short pass; a long local run sets the number of kills:
// YOLKRISE_GRANT_KILLS=1000 build/ci/tests/soak_tests --gtest_filter='GrantKills.*'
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

unsigned Seed() {
  const char* set = std::getenv("YOLKRISE_GRANT_KILL_SEED");
  return set ? static_cast<unsigned>(std::strtoul(set, nullptr, 10)) : 20261231u;
}

TEST(GrantKills, EveryStartAfterAKillHoldsEachCompletedGrantExactlyOnce) {
  const int kills = Kills();
  const auto figures = yolkrise::testing::RunGrantKills(kills, kKillsPerPlayer, Seed());
  EXPECT_GE(figures.kills, kills);
  EXPECT_GT(figures.grants, 0);
  std::printf("%d kills, %d grants completed, %d players, %d rooms completed, %d buddies rescued\n", figures.kills,
              figures.grants, figures.players, figures.roomsDone, figures.buddiesRescued);
}

}  // namespace
