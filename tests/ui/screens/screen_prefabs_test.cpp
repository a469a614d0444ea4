// Every shipped screen template builds with every link resolved and no problem logged.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/log/log.hpp"
#include "tests/support/screen_world.hpp"

namespace {

TEST(ScreenPrefabs, EveryScreenTemplateBuildsCleanly) {
  const auto folder = std::filesystem::path(YOLKRISE_SOURCE_DIR) / "assets" / "Prefabs" / "Screens";
  int built = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    // Built afresh on each pass, so the warnings counted below belong to this template alone.
    yolkrise::testing::ScreenWorld world;
    world.Load("Prefabs/Screens/" + entry.path().stem().string(), false);
    EXPECT_EQ(world.log.CountAtLeast(engine::LogLevel::Warning), 0) << entry.path().filename() << " builds with problems";
    ++built;
  }
  // Without a floor on the count, a folder with no templates would pass, since the loop body would
  // never check anything.
  EXPECT_GE(built, 6);
}

}  // namespace
