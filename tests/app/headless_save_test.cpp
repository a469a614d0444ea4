// Runs the built game twice over one data folder, as a player starting it again would.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/launch_options.hpp"
#include "core/persistence/saved_record_reader.hpp"
#include "core/save/save_file.hpp"
#include "engine/codec/md5.hpp"
#include "engine/io/file_io.hpp"
#include "engine/serialization/json_fields.hpp"
#include "engine/settings/settings_store.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;

// Unlike a run with separate logs, this one holds both streams in one text, so a search finds a
// line whichever stream it was written to.
struct SavedGameRun {
  int exitCode;
  std::string output;
};

// The folder is the caller's and is left as the run made it, which lets a second call start from
// what the first one saved. An exit code of -1 stands for a run that did not end by exiting.
SavedGameRun RunGame(const fs::path& dataDir, const fs::path& outputFile) {
  const std::string command = std::string("'") + YOLKRISE_EXECUTABLE + "' --headless --frames 90 --data-dir '" +
                              dataDir.string() + "' > '" + outputFile.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, engine::ReadWholeFile(outputFile).value_or("")};
}

TEST(HeadlessSave, ASecondRunLoadsTheSaveTheFirstRunWrote) {
  const yolkrise::testing::TempDir dir;
  const fs::path data = dir.Path() / "data";
  const fs::path main = data / "PersistentData" / "YOLKRISE_SAVE_FILE";

  // The data folder does not exist yet, so this run has to start without a save.
  const SavedGameRun first = RunGame(data, dir.Path() / "first.log");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  EXPECT_NE(first.output.find("CREATED NEW SAVE FILE SINCE THERE IS NO SAVEFILE"), std::string::npos) << first.output;
  // The bytes are kept in memory because the second run writes the same file again; the comparison
  // at the end needs the state between the two runs.
  const auto written = engine::ReadWholeFile(main);
  ASSERT_TRUE(written) << first.output;
  // Both sides are optionals. The main file is known to be there by now, so a missing backup fails
  // the comparison just as different bytes would.
  EXPECT_EQ(engine::ReadWholeFile(data / "PersistentData" / "YOLKRISE_SAVE_FILE.bak"), written);
  EXPECT_TRUE(yolkrise::PersistenceService::DecryptString<yolkrise::SaveFile>(*written));
  // The stored hash is taken over the file's bytes as they lie on disk, not over the decrypted
  // record. A change to how the save is encoded therefore changes the hash too.
  EXPECT_EQ(engine::SettingsStore(data / "settings.json").GetString("SaveFileHashKey"), engine::Md5Hex(*written));

  const SavedGameRun second = RunGame(data, dir.Path() / "second.log");
  ASSERT_EQ(second.exitCode, 0) << second.output;
  EXPECT_NE(second.output.find("Initialise: Persistence"), std::string::npos) << second.output;
  EXPECT_EQ(second.output.find("CREATED NEW SAVE FILE"), std::string::npos) << second.output;
  // The save layer's error lines ("ERROR!: " and the reason).
  EXPECT_EQ(second.output.find("ERROR!:"), std::string::npos) << second.output;
  // Loaded, not replaced: each run shows the banner once, so its count goes on from the first.
  const auto firstRecord = yolkrise::PersistenceService::DecryptString<yolkrise::SaveFile>(*written);
  const auto secondRecord =
      yolkrise::PersistenceService::DecryptString<yolkrise::SaveFile>(engine::ReadWholeFile(main).value_or(""));
  ASSERT_TRUE(firstRecord && secondRecord);
  // Without this the next check would prove nothing, since 0 is also twice 0. With one impression
  // in the first run the second must end at 2, while a save that had been replaced would be back
  // at 1.
  EXPECT_GT(firstRecord->AdImpressionData.TotalBannerImpressions, 0);
  EXPECT_EQ(secondRecord->AdImpressionData.TotalBannerImpressions,
            firstRecord->AdImpressionData.TotalBannerImpressions * 2);
}

}  // namespace
