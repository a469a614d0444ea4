// The built game played by the autoplay bot wins the shipped lay-eggs skin in its first level.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/persistence/persistence_service.hpp"
#include "core/save/save_file.hpp"
#include "engine/io/file_io.hpp"
#include "engine/serialization/json_codec.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;

TEST(AutoplaySkinUnlock, TheFirstLevelUnlocksTheLayEggsSkinAndMarksItNew) {
  const yolkrise::testing::TempDir dir;
  const fs::path data = dir.Path() / "data";
  const std::string command = std::string("'") + YOLKRISE_EXECUTABLE + "' --headless --autoplay --levels 1 --data-dir '" +
                              data.string() + "' > '" + (dir.Path() / "run.log").string() + "' 2>&1";
  const int status = std::system(command.c_str());
  const std::string log = engine::ReadWholeFile(dir.Path() / "run.log").value_or("");
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << log;

  const auto saveText = engine::ReadWholeFile(data / "PersistentData" / "YOLKRISE_SAVE_FILE");
  ASSERT_TRUE(saveText) << log;
  const auto save = yolkrise::PersistenceService::DecryptString<yolkrise::SaveFile>(*saveText);
  ASSERT_TRUE(save) << log;
  const auto& owned = save->SkinProgressionData.UnlockedPlayerSkins;
  EXPECT_NE(std::find(owned.begin(), owned.end(), "player.duck"), owned.end())
      << "eggs laid: " << save->TotalLayedEggCount << "\n" << log;

  const auto settings = engine::serialization::ParseJson(engine::ReadWholeFile(data / "settings.json").value_or("{}"));
  ASSERT_TRUE(settings && settings->contains("string")) << log;
  EXPECT_EQ((*settings)["string"].value("CurrentUnlockedSkinIDs", ""), ",player.duck");
}

}  // namespace
