// The analytics events of a real headless play, as the desktop analytics SDKs write them. A won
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

// Runs the autoplay of that many levels with the seed in the folder's "data", its output
// added to the folder's "run.log"; true when it exits well.
bool Autoplay(const std::filesystem::path& folder, int levels, int seed) {
  const std::string command = std::string("'") + YOLKRISE_EXECUTABLE + "' --headless --autoplay --levels " + std::to_string(levels) +
                              " --seed " + std::to_string(seed) + " --data-dir '" + (folder / "data").string() + "' >> '" +
                              (folder / "run.log").string() + "' 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(AutoplayAnalytics, AFinishedLevelIsReportedWithTheGameCompleteKeysAfterItsStart) {
  const yolkrise::testing::TempDir dir;
  const auto data = dir.Path() / "data";
  ASSERT_TRUE(Autoplay(dir.Path(), 2, 1));

  const std::set<std::string> keys{
      "flight", "game_count", "session_count", "user_level", "coin_bal", "day_of_playing", "level_id", "game_mode",
      "time_sec", "victory", "coin_count", "point_count", "revive_count", "eggs_laid", "perfect_landings", "fps",
      "keys_collected", "game_count_today", "ad_ready", "ad_ready_source", "rv_ready", "rv_ready_source",
      "isBoostedRevive", "is_free_game", "segment_count", "TieredShootyModeEnabled", "banks_destroyed",
      "banks_spawned", "checkpoint"};
  bool started = false;
  int completes = 0;
  for (const Json& line : RecordedLines(data / "analytics_events.jsonl")) {
    // The maker's network's line shows the event as the game gave it; Firebase's SDK takes text.
    if (!line.contains("name") || line["network"] != "VrSessionLog") continue;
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

// Two starts of the game in one data folder: the quit at the end of the first is what the
// second reports as a force quit, so the flag must be on disk before the first quit returns.
TEST(AutoplayAnalytics, TheSecondStartReportsTheFirstRunsQuitAsAForceQuit) {
  const yolkrise::testing::TempDir dir;
  const auto data = dir.Path() / "data";
  auto forceQuits = [&] {
    int count = 0;
    for (const Json& line : RecordedLines(data / "analytics_events.jsonl"))
      if (line.value("name", "") == "App_Exit" && line["data"].value("type", "") == "force_quit") ++count;
    return count;
  };
  for (int start = 0; start < 2; ++start) {
    ASSERT_TRUE(Autoplay(dir.Path(), 1, 1));
    EXPECT_EQ(forceQuits() > 0, start == 1) << "start " << start + 1;
  }
}

// Fourteen levels: the bot takes some rewarded offers, so the watch milestones reach both
// networks; the attribution network hears a games-completed milestone; and the post-game
// popups still come after the tenth level, when the rooms' opt-in popup is first asked for.
TEST(AutoplayAnalytics, FourteenLevelsSendTheWatchAndGamesMilestonesAndThePostGamePopupsGoOnPastTheTenth) {
  const yolkrise::testing::TempDir dir;
  const auto data = dir.Path() / "data";
  ASSERT_TRUE(Autoplay(dir.Path(), 14, 3));
  std::set<std::string> tenjin;
  int popupsAfterTheTenth = 0;
  bool tenthReported = false;
  for (const Json& line : RecordedLines(data / "analytics_events.jsonl")) {
    const std::string name = line.value("name", "");
    if (line.value("network", "") == "Tenjin") tenjin.insert(name);
    if (name == "Game_Complete" && line["network"] == "VrSessionLog" && line["data"].value("level_id", 0) == 10)
      tenthReported = true;
    if (tenthReported && (name == "Skin_Unlocked" || name == "UI_Popup")) ++popupsAfterTheTenth;
  }
  EXPECT_TRUE(tenjin.count("RV 1 Complete"));
  EXPECT_TRUE(tenjin.count("games_completed_count, 10"));
  ASSERT_TRUE(tenthReported);
  EXPECT_GT(popupsAfterTheTenth, 0);
}

}  // namespace
