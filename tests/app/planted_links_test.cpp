// The built game over a data folder where links to a file outside it were planted under the
// names of its temporary files and its analytics log: the game writes its own files and never
// through a link.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/file_io.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;

TEST(PlantedLinks, TheGameWritesNoFileThroughALinkInItsDataFolder) {
  const yolkrise::testing::TempDir dir;
  const fs::path data = dir.Path() / "data";
  fs::create_directories(data / "PersistentData");
  const fs::path outside = dir.Path() / "outside.txt";
  std::ofstream(outside) << "not the game's";
  const char* planted[] = {"PersistentData/YOLKRISE_SAVE_FILE.qtw", "PersistentData/ANALYTICS_PERSISTENCE_FILE.qtw",
                           "settings.json.tmp", "analytics_events.jsonl"};
  for (const char* name : planted) fs::create_symlink(outside, data / name);

  const fs::path log = dir.Path() / "run.log";
  const std::string command = std::string("'") + YOLKRISE_EXECUTABLE + "' --headless --frames 90 --data-dir '" +
                              data.string() + "' > '" + log.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  const std::string output = engine::ReadWholeFile(log).value_or("");
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;

  EXPECT_EQ(engine::ReadWholeFile(outside), "not the game's") << output;
  // The saves and the settings were written as files of their own.
  for (const char* written : {"PersistentData/YOLKRISE_SAVE_FILE", "PersistentData/ANALYTICS_PERSISTENCE_FILE", "settings.json"})
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data / written))) << written << "\n" << output;
  // The linked analytics log is left as it is, and refused.
  EXPECT_TRUE(fs::is_symlink(data / "analytics_events.jsonl"));
  EXPECT_NE(output.find("The analytics events cannot be written"), std::string::npos) << output;
}

}  // namespace
