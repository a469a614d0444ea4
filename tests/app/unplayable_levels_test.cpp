// The built game over data that leaves no level to play: a cached configuration without levels
// or whose level names no piece, and an edited save at a level below the first. Each is logged,
// and the bot plays and wins the first level.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/save/save_file.hpp"
#include "core/security/save_data_encoder.hpp"
#include "engine/io/file_io.hpp"
#include "engine/serialization/json_fields.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;

int RunGame(const fs::path& data, const std::string& args, const fs::path& log) {
  const std::string command = std::string("'") + YOLKRISE_EXECUTABLE + "' --headless " + args + " --data-dir '" + data.string() +
                              "' > '" + log.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void WriteSaveAtLevel(const fs::path& data, std::int32_t level) {
  yolkrise::SaveFile save;
  save.LevelProgressionData.CurrentClassicLevel = level;
  save.LevelProgressionData.SaveDataVersionString = "1.0";
  const std::string encoded = vantrel::security::SaveDataEncoder::Default().Encode(save);
  // A short first start may end before its first save, so the folder may not be there yet.
  fs::create_directories(data / "PersistentData");
  for (const char* name : {"YOLKRISE_SAVE_FILE", "YOLKRISE_SAVE_FILE.bak"}) {
    const engine::FileResult written = engine::WriteFileAtomically(data / "PersistentData" / name, encoded);
    ASSERT_TRUE(written.Ok()) << written.error;
  }
}

TEST(UnplayableLevels, DataWithoutAPlayableLevelFallsBackAndTheFirstLevelIsWon) {
  const struct {
    const char* name;
    const char* cache;  // none: the save is edited instead
    const char* logged;
  } cases[] = {
      {"no levels", R"({"LevelConfig": []})", "no level is enabled; the levels read before are kept"},
      {"pieces that do not parse", R"({"LevelConfig": [{"LevelID": 1, "LevelOrder": 1, "LevelPieces": ":::", "IsEnabled": true}]})",
       "level 1 (':::') names no level piece"},
      {"stored level -5", nullptr, "the stored level -5 is no level"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const yolkrise::testing::TempDir dir;
    const fs::path data = dir.Path() / "data";
    ASSERT_EQ(RunGame(data, "--frames 5", dir.Path() / "first.log"), 0);  // records the version the cache is for
    if (c.cache) {
      std::ofstream(data / "baboy") << c.cache;
    } else {
      WriteSaveAtLevel(data, -5);
    }
    const fs::path log = dir.Path() / "run.log";
    const int code = RunGame(data, "--autoplay --levels 1 --seed 1", log);
    const std::string output = engine::ReadWholeFile(log).value_or("");
    ASSERT_EQ(code, 0) << output;
    EXPECT_NE(output.find(c.logged), std::string::npos) << output;
    EXPECT_NE(output.find("Autoplay: 1 level, 1 won"), std::string::npos) << output;
  }
}

}  // namespace
