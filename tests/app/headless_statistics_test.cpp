// Plays the first level of the built game twice over one data folder: the coins and the
// analytics' game count carry over from run to run.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/persistence/saved_record_reader.hpp"
#include "core/save/save_file.hpp"
#include "engine/io/file_io.hpp"
#include "engine/serialization/json_fields.hpp"
#include "services/monetisation/analytics/analytics_persistence_file.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;

// The value -1 means that the figure could not be read, which keeps a missing or unreadable file
// apart from a player who really has 0 coins.
struct Saved {
  int coins = -1;
  int games = -1;
};

// A failed run is reported with its log but does not stop the helper, which still reads whatever
// was saved.
Saved PlayOneLevel(const fs::path& data, const fs::path& log) {
  const std::string command = std::string("'") + YOLKRISE_EXECUTABLE + "' --headless --autoplay --levels 1 --data-dir '" +
                              data.string() + "' > '" + log.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << engine::ReadWholeFile(log).value_or("");
  Saved saved;
  const fs::path folder = data / "PersistentData";
  // The coins and the game count lie in separate files and are read independently: if one fails to
  // decrypt, only its own figure stays at -1.
  if (const auto save = engine::ReadWholeFile(folder / "YOLKRISE_SAVE_FILE"))
    if (const auto record = yolkrise::PersistenceService::DecryptString<yolkrise::SaveFile>(*save)) saved.coins = record->CoinCount;
  if (const auto file = engine::ReadWholeFile(folder / "ANALYTICS_PERSISTENCE_FILE"))
    if (const auto record = yolkrise::PersistenceService::DecryptString<yolkrise::AnalyticsPersistenceFile>(*file))
      saved.games = record->GameCount;
  return saved;
}

TEST(HeadlessStatistics, ASecondRunKeepsTheCoinsAndCountsMoreGames) {
  const yolkrise::testing::TempDir dir;
  const fs::path data = dir.Path() / "data";
  const Saved first = PlayOneLevel(data, dir.Path() / "first.log");
  // Both figures are asserted before the second run, since comparing with -1 would let almost any
  // result pass.
  ASSERT_GT(first.coins, 0);  // the level's coins were saved
  ASSERT_EQ(first.games, 1);
  const Saved second = PlayOneLevel(data, dir.Path() / "second.log");
  // The coins may stay equal but not drop, while the count has to rise: from 1 to at least 2. A
  // folder that was started afresh would give 1 again.
  EXPECT_GE(second.coins, first.coins);
  EXPECT_GT(second.games, first.games);
}

}  // namespace
