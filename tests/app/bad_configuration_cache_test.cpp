// The built game over a configuration cache whose counts and amounts are far out of range, under
// an address-space limit: it must play through the slot machine and the mini-game within it.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/persistence/saved_record_reader.hpp"
#include "core/save/save_file.hpp"
#include "engine/io/file_io.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;

constexpr rlim_t kAddressSpace = rlim_t{256} << 20;

// The game's exit code, its output in `log`; the address space limited when `limit` is set.
int RunGame(const std::vector<std::string>& args, const fs::path& log, bool limit) {
  const pid_t child = fork();
  if (child == 0) {
    if (limit) {
      const rlimit space{kAddressSpace, kAddressSpace};
      setrlimit(RLIMIT_AS, &space);
      // The limit is on address space: glibc reserves 64 MB of it for each malloc arena, and
      // how many arenas the game's threads make depends on how often they meet, which a busy
      // machine changes. One arena keeps the limit about the memory the game uses.
      setenv("MALLOC_ARENA_MAX", "1", 1);
    }
    const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, 1);
    dup2(out, 2);
    std::vector<char*> argv{const_cast<char*>(YOLKRISE_EXECUTABLE)};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(YOLKRISE_EXECUTABLE, argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Every coin reward of the slot machine at the largest amount and copy count, and a mini-game
// of a hundred million pieces; the level with the first slot machine and the first mini-game
// are within the first five.
constexpr const char* kHugeCache = R"({
  "GameConfig": {"MiniGameLevelPiecesCount": 100000000},
  "EnableFeatures": {"SlotMachine": true},
  "SlotsRewardConfig": [
    {"SlotsRewardID": "slotsReward.coins.25", "IsEnabled": true, "SlotsRewardType": 2, "RewardDetails": "2147483647",
     "BucketInstance": 2147483647, "SlotsRowAppearanceInstance": 2147483647, "Probability": 40},
    {"SlotsRewardID": "slotsReward.coins.50", "IsEnabled": true, "SlotsRewardType": 2, "RewardDetails": "99999999999999999999999",
     "BucketInstance": 2147483647, "SlotsRowAppearanceInstance": 2147483647, "Probability": 30},
    {"SlotsRewardID": "slotsReward.coins.100", "IsEnabled": true, "SlotsRewardType": 2, "RewardDetails": "1000000",
     "BucketInstance": 2147483647, "SlotsRowAppearanceInstance": 2147483647, "Probability": 30}
  ]
})";

TEST(BadConfigurationCache, HugeCountsAndAmountsPlayWithinAQuarterGigabyte) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizers reserve more address space than the limit";
#endif
  const yolkrise::testing::TempDir dir;
  const fs::path data = dir.Path() / "data";
  // A first start records the version the cache is accepted for.
  ASSERT_EQ(RunGame({"--headless", "--frames", "5", "--data-dir", data.string()}, dir.Path() / "first.log", false), 0)
      << engine::ReadWholeFile(dir.Path() / "first.log").value_or("");
  std::ofstream(data / "baboy") << kHugeCache;

  const fs::path log = dir.Path() / "run.log";
  const int code = RunGame({"--headless", "--autoplay", "--levels", "5", "--seed", "1", "--data-dir", data.string()}, log, true);
  const std::string output = engine::ReadWholeFile(log).value_or("");
  ASSERT_EQ(code, 0) << output;
  EXPECT_NE(output.find("Configuration: GameConfig.MiniGameLevelPiecesCount 100000000 is outside 0 to 100; read as 100"),
            std::string::npos) << output;
  EXPECT_NE(output.find("Configuration: SlotsRewardConfig[1].RewardDetails '99999999999999999999999' is outside"),
            std::string::npos) << output;
  EXPECT_NE(output.find("Level 5: won"), std::string::npos) << output;

  const auto save = yolkrise::PersistenceService::DecryptString<yolkrise::SaveFile>(
      engine::ReadWholeFile(data / "PersistentData" / "YOLKRISE_SAVE_FILE").value_or(""));
  ASSERT_TRUE(save) << output;
  // Three spins of at most the largest amount a reward may pay, and what the levels paid.
  EXPECT_GT(save->CoinCount, 0);
  EXPECT_LE(save->CoinCount, 3 * 100000 + 10000) << output;
}

}  // namespace
