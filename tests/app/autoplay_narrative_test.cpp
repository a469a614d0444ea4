// The built game played by the autoplay bot tells the starting skin's shipped story after its
// first won level and keeps it as told in the save file.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "core/persistence/saved_record_reader.hpp"
#include "core/save/save_file.hpp"
#include "engine/io/file_io.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;

// The game plays in a process of its own, so the checks read the save file it left on disk: they
// prove what was written, not what the game held in memory.
TEST(AutoplayNarrative, TwoLevelsTellTheStartingSkinsStoryOnceAndSaveItAsShown) {
  const yolkrise::testing::TempDir dir;
  const fs::path data = dir.Path() / "data";
  const std::string command = std::string("'") + YOLKRISE_EXECUTABLE + "' --headless --autoplay --levels 2 --seed 3 --data-dir '" +
                              data.string() + "' > '" + (dir.Path() / "run.log").string() + "' 2>&1";
  // `std::system` returns a wait status, not an exit code, so `WIFEXITED` has to hold before
  // `WEXITSTATUS` means anything; a game ended by a signal fails here too.
  const int status = std::system(command.c_str());
  const std::string log = engine::ReadWholeFile(dir.Path() / "run.log").value_or("");
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << log;
  EXPECT_NE(log.find("Autoplay: 2 levels, 2 won,"), std::string::npos) << log;
  const auto text = engine::ReadWholeFile(data / "PersistentData" / "YOLKRISE_SAVE_FILE");
  ASSERT_TRUE(text) << log;
  const std::optional<yolkrise::SaveFile> save = yolkrise::PersistenceService::DecryptString<yolkrise::SaveFile>(*text);
  ASSERT_TRUE(save) << log;
  const auto& shown = save->PassiveNarrativeProgressTracker.ShownDialogueDataList;
  // Two levels were won, yet one entry is expected, so a story told again after the second win
  // would fail. It is an ASSERT because `shown[0]` is read next.
  ASSERT_EQ(shown.size(), 1u) << log;
  EXPECT_EQ(shown[0].DialogueID, "narrative.chicken.1");
  EXPECT_EQ(shown[0].SkinID, "player.chicken");
  const auto& finished = save->PassiveNarrativeProgressTracker.FinishedLevelsDataList;
  ASSERT_FALSE(finished.empty());
  EXPECT_EQ(finished[0].SkinID, "player.chicken");
  // Unlike the story, the count goes on: two wins with the same skin give one entry holding 2.
  EXPECT_EQ(finished[0].LevelsFinished, 2);
}

}  // namespace
