/*
 * Checks where the engine looks for saved data and shipped assets: an explicitly set path wins,
 * otherwise a default applies. The paths are process-wide, so each test resets them before and
 * after.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/paths.hpp"

namespace {

TEST(Paths, PersistentDataFollowsXdgDataHomeUnlessSet) {
  engine::Paths::Reset();
  setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
  EXPECT_EQ(engine::Paths::PersistentDataPath(), std::filesystem::path("/tmp/xdg-test/yolkrise"));
  engine::Paths::SetPersistentDataPath("/tmp/chosen");
  EXPECT_EQ(engine::Paths::PersistentDataPath(), std::filesystem::path("/tmp/chosen"));
  // Reset drops the chosen path, so the environment counts again; with XDG_DATA_HOME unset, the
  // folder is derived from HOME.
  engine::Paths::Reset();
  unsetenv("XDG_DATA_HOME");
  setenv("HOME", "/home/player", 1);
  EXPECT_EQ(engine::Paths::PersistentDataPath(), std::filesystem::path("/home/player/.local/share/yolkrise"));
  engine::Paths::Reset();
}

TEST(Paths, StreamingAssetsAreTheShippedFolderUnlessSet) {
  engine::Paths::Reset();
  EXPECT_EQ(engine::Paths::StreamingAssetsPath(), std::filesystem::path(YOLKRISE_SOURCE_DIR) / "assets");
  engine::Paths::SetStreamingAssetsPath("/elsewhere");
  EXPECT_EQ(engine::Paths::StreamingAssetsPath(), std::filesystem::path("/elsewhere"));
  engine::Paths::Reset();
}

}  // namespace
