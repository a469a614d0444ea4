// A run of the game is killed (SIGKILL) at random moments while it saves again and again;
// every next start must load a save that decodes, with no more progress lost than the save
// that was under way.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>

#include "engine/log/log.hpp"
#include "tests/core/persistence/persistence_fixture.hpp"

namespace {

using yolkrise::PersistenceService;
using yolkrise::SaveFile;
using yolkrise::testing::PersistenceFixture;

class CrashWhileSavingTest : public PersistenceFixture {
 protected:
  // The child: a run that loads the save, lets saving begin and then saves a higher coin
  // count every frame, reporting each count once its frame (and so its write) is done.
  [[noreturn]] void RunSavingChild(int reportFd) {
    engine::Log::SetConsoleEnabled(false);
    Start();
    LoadValidScene();
    for (int coins = Record().CoinCount + 1;; ++coins) {
      PersistenceService::SaveWithModifications([coins](SaveFile& r) { r.CoinCount = coins; });
      Step();
      if (write(reportFd, &coins, sizeof coins) != sizeof coins) _exit(3);
    }
  }
};

TEST_F(CrashWhileSavingTest, EveryStartAfterAKillLoadsTheLastCompletedSaveOrTheOneUnderWay) {
  SetHashCheck(true);  // a crash between a write and its digest must not look like an edit
  std::mt19937 random(20240601u);
  int completed = 0;
  // A fixed number of kills, however slow the disk: the kill points vary, the count does not.
  constexpr int kKills = 60;
  for (int kills = 0; kills < kKills; ++kills) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeFds[0]);
      RunSavingChild(pipeFds[1]);
    }
    close(pipeFds[1]);
    // Let it finish a few saves, then kill it somewhere inside the next one.
    const int savesToWaitFor = std::uniform_int_distribution<int>(0, 3)(random);
    for (int i = 0; i < savesToWaitFor; ++i) {
      int coins = 0;
      ASSERT_EQ(read(pipeFds[0], &coins, sizeof coins), static_cast<ssize_t>(sizeof coins)) << "the run stopped";
      completed = coins;
    }
    const auto spin = std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(random));
    for (const auto until = std::chrono::steady_clock::now() + spin; std::chrono::steady_clock::now() < until;) {
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the run ended by itself: " << status;
    // Saves it reported after the ones waited for are completed as well.
    for (int coins = 0; read(pipeFds[0], &coins, sizeof coins) == sizeof coins;) completed = coins;
    close(pipeFds[0]);

    engine::LogCapture log;
    Start();
    const int loaded = Record().CoinCount;
    Stop();
    // Only a run killed before its first write may find no save file; nothing is ever wiped.
    ASSERT_EQ(log.Count("CREATED NEW SAVE FILE"), log.Count("SINCE THERE IS NO SAVEFILE")) << "kill " << kills;
    ASSERT_TRUE(errorLogger.errors.empty()) << errorLogger.errors.front();
    ASSERT_GE(loaded, completed) << "kill " << kills;
    ASSERT_LE(loaded, completed + 1) << "kill " << kills;
    completed = loaded;
  }
  EXPECT_GT(completed, 0);
}

}  // namespace
