// The built game played by the autoplay bot wins the shipped lay-eggs skin in its first level.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "core/persistence/saved_record_reader.hpp"
#include "core/save/save_file.hpp"
#include "engine/io/file_io.hpp"
#include "engine/serialization/json_codec.hpp"
#include "engine/serialization/json_fields.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;

// The bot's run in a fresh data folder; its log.
std::string Autoplay(const fs::path& dir, const std::string& args) {
  const std::string command = std::string("'") + YOLKRISE_EXECUTABLE + "' --headless --autoplay " + args +
                              " --data-dir '" + (dir / "data").string() + "' > '" + (dir / "run.log").string() + "' 2>&1";
  const int status = std::system(command.c_str());
  const std::string log = engine::ReadWholeFile(dir / "run.log").value_or("");
  // EXPECT and not ASSERT, since a fatal assertion can only stand in a function returning void.
  // After a bad exit the test therefore goes on with the log it has, and its own check of the save
  // decides whether it stops.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << log;
  return log;
}

// Empty both when the file cannot be read and when its text does not decode to a save, so callers
// must check before dereferencing. The path follows from the "data" folder that `Autoplay` passes
// to the game, and the two must change together.
std::optional<yolkrise::SaveFile> SaveIn(const fs::path& dir) {
  const auto text = engine::ReadWholeFile(dir / "data" / "PersistentData" / "YOLKRISE_SAVE_FILE");
  return text ? yolkrise::PersistenceService::DecryptString<yolkrise::SaveFile>(*text) : std::nullopt;
}

TEST(AutoplaySkinUnlock, TheFirstLevelUnlocksTheLayEggsSkinAndMarksItNew) {
  const yolkrise::testing::TempDir dir;
  const fs::path data = dir.Path() / "data";
  const std::string log = Autoplay(dir.Path(), "--levels 1");
  const auto save = SaveIn(dir.Path());
  ASSERT_TRUE(save) << log;
  const auto& owned = save->SkinProgressionData.UnlockedPlayerSkins;
  EXPECT_NE(std::find(owned.begin(), owned.end(), "player.duck"), owned.end())
      << "eggs laid: " << save->TotalLayedEggCount << "\n" << log;

  // A missing settings file is read as "{}", which parses but has no "string" group, so it stops
  // at the next check with the log printed.
  const auto settings = engine::serialization::ParseJson(engine::ReadWholeFile(data / "settings.json").value_or("{}"));
  ASSERT_TRUE(settings && settings->contains("string")) << log;
  // The whole text is compared, leading comma included, so a second newly unlocked skin in the
  // list would fail as surely as a missing one.
  EXPECT_EQ((*settings)["string"].value("CurrentUnlockedSkinIDs", ""), ",player.duck");
}

// Perfect landings and blocks broken in fever mode, as the bot plays the first world.
TEST(AutoplaySkinUnlock, TheFirstWorldAdvancesThePerfectLandingAndDestroyedBlockRules) {
  const yolkrise::testing::TempDir dir;
  const std::string log = Autoplay(dir.Path(), "--levels 10 --seed 1");
  const auto save = SaveIn(dir.Path());
  ASSERT_TRUE(save) << log;
  // A rule with no entry in the save counts as 0, so it fails the checks below just like a rule
  // that never advanced. The lambda reads `save` by reference and must come after the ASSERT that
  // it holds a value.
  auto progress = [&](const std::string& ruleId) {
    for (const auto& status : save->SkinProgressionData.ProgressionStatus)
      if (status.Identifier == ruleId) return status.Progress;
    return 0;
  };
  EXPECT_GT(progress("player.penguin"), 0) << log;
  EXPECT_GT(progress("player.robin"), 0) << log;
}

}  // namespace
