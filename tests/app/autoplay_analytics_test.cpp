// The analytics events of a real headless play, as the recording networks write them. A won
// level is reported when the player leaves its level end, so two levels show the first one.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/temp_dir.hpp"

namespace {

using Json = nlohmann::ordered_json;

std::vector<Json> RecordedLines(const std::filesystem::path& file) {
  std::vector<Json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
  return lines;
}

TEST(AutoplayAnalytics, AFinishedLevelIsReportedWithTheGameCompleteKeysAfterItsStart) {
  const yolkrise::testing::TempDir dir;
  const auto data = dir.Path() / "data";
  const std::string command = std::string("'") + YOLKRISE_EXECUTABLE + "' --headless --autoplay --levels 2 --seed 1 --data-dir '" +
                              data.string() + "' > '" + (dir.Path() / "run.log").string() + "' 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  const std::set<std::string> keys{
      "flight", "game_count", "session_count", "user_level", "coin_bal", "day_of_playing", "level_id", "game_mode",
      "time_sec", "victory", "coin_count", "point_count", "revive_count", "eggs_laid", "perfect_landings", "fps",
      "keys_collected", "game_count_today", "ad_ready", "ad_ready_source", "rv_ready", "rv_ready_source",
      "isBoostedRevive", "is_free_game", "segment_count", "TieredShootyModeEnabled", "banks_destroyed",
      "banks_spawned", "checkpoint"};
  bool started = false;
  int completes = 0;
  for (const Json& line : RecordedLines(data / "analytics_events.jsonl")) {
    if (!line.contains("name") || line["network"] != "Firebase") continue;
    if (line["name"] == "Game_Start") started = true;
    if (line["name"] != "Game_Complete") continue;
    ++completes;
    EXPECT_TRUE(started) << "a game ended before any started";
    const Json& attributes = line["data"];
    std::set<std::string> expected = keys;
    if (!attributes["victory"].get<bool>()) expected.insert({"level_piece_index", "level_piece_id"});
    std::set<std::string> found;
    for (const auto& [key, value] : attributes.items()) found.insert(key);
    EXPECT_EQ(found, expected) << attributes.dump();
    for (const char* integer : {"level_id", "time_sec", "coin_count", "eggs_laid", "fps", "checkpoint", "segment_count"})
      EXPECT_TRUE(attributes[integer].is_number_integer()) << integer << " in " << attributes.dump();
    EXPECT_GE(attributes["time_sec"].get<int>(), 0);
    EXPECT_LE(attributes["time_sec"].get<int>(), 59);
    EXPECT_EQ(attributes["game_mode"], "normal");
  }
  EXPECT_GE(completes, 1);
}

}  // namespace
