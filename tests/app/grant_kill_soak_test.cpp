// The game is killed (SIGKILL) at random moments while it pays and spends, grant after grant:
// the level-end video bonus, backend credits through the stand-in backend, remove-ads through
// the store stand-in, slot-machine spins, the interior's video coins, furniture steps bought
// with coins (rooms completed), daily-challenge keys (buddies rescued), restores of the
// purchases, live-event missions (coins, a skin) and queued error reports; every next start
// must hold every completed grant exactly once and a grant cut short whole or not at all, and
// the stand-in must receive each report once or the queue still hold it. CI runs a short pass; a long local run sets the number of kills:
// YOLKRISE_GRANT_KILLS=10000 build/ci/tests/soak_tests --gtest_filter='GrantKills.*' (YOLKRISE_GRANT_KILL_SEED
// picks another run)
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/platform/build_flags.hpp"
#include "tests/support/grant_kills.hpp"

namespace {

// The sanitizers' build starts each game many times slower: it makes fewer kills.
constexpr int kShortPass = engine::kIsDebugBuild ? 40 : 60;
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
  EXPECT_GT(figures.roomsDone, 0);
  EXPECT_GT(figures.missionsDone, 0);
  // The shipped error-log feature sends in the optimised build only.
  if (!engine::kIsDebugBuild) {
    EXPECT_GT(figures.reportsSent, 0);
  }
  EXPECT_GT(figures.eventSkins, 0);
  // Every kind that pays or spends did so at least once (the purchases and reports change
  // nothing the player holds).
  for (const auto& kind : yolkrise::testing::GrantKinds()) {
    if (kind.name == "remove-ads purchase" || kind.name == "purchases restored" || kind.name == "queued error report") continue;
    const auto changed = figures.changedBy.find(kind.name);
    EXPECT_TRUE(changed != figures.changedBy.end() && changed->second > 0) << kind.name << " never paid or spent";
  }
  std::printf("%d kills, %d grants completed, %d players, %d rooms completed, %d buddies rescued, %d live-event missions done, "
              "%d error reports received\n",
              figures.kills, figures.grants, figures.players, figures.roomsDone, figures.buddiesRescued, figures.missionsDone,
              figures.reportsSent);
  for (const auto& [kind, count] : figures.changedBy) std::printf("  %s: %d\n", kind.c_str(), count);
}

// The kill run's child: a fresh process of this binary that plays until the run kills it.
TEST(DISABLED_GrantKillChild, PlaysGrantAfterGrantUntilKilled) { yolkrise::testing::RunGrantKillChild(); }

}  // namespace
