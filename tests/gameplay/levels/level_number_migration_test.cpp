/*
 * Pins down the fifth-level rule for mini-games and the mapping from old level numbers to new
 * ones, including its upper limit and the total it remembers between calls.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/loop/world.hpp"
#include "gameplay/level_info/level_info_database_manager_component.hpp"
#include "gameplay/level_info/level_info_service.hpp"
#include "gameplay/levels/level_number_migration.hpp"
#include "gameplay/levels/mini_game_level_rule.hpp"

namespace {

using yolkrise::LevelNumberMigration;

TEST(MiniGameLevelRule, EveryFifthLevelIsAMiniGameLevel) {
  const std::pair<int, bool> table[] = {{1, false}, {4, false}, {5, true}, {6, false}, {10, true}, {15, true}, {24, false}};
  for (const auto& [level, miniGame] : table) EXPECT_EQ(yolkrise::IsMiniGameLevel(level), miniGame) << level;
}

// Pairs of old and new number, with a total of 100 that is too high to matter. Old 11 and 12 share
// level 8, while 10 and 15 stay. Old 29 gives 14 and 31 gives 16, stepping over mini-game level
// 15.
TEST(LevelNumberMigrationTest, EveryThreeOldLevelsBecomeOneAndMiniGameLevelsKeepTheirNumber) {
  const std::pair<int, int> table[] = {
      {0, 0},   {1, 1},   {4, 4},   {5, 5},   {6, 6},   {7, 6},   {8, 7},   {9, 7},   {10, 10}, {11, 8},
      {12, 8},  {13, 9},  {14, 9},  {15, 15}, {16, 11}, {17, 11}, {18, 11}, {19, 12}, {21, 12}, {22, 12},
      {23, 13}, {24, 13}, {25, 25}, {26, 13}, {27, 14}, {28, 14}, {29, 14}, {31, 16}, {32, 16}, {33, 16},
  };
  for (const auto& [oldLevel, newLevel] : table)
    EXPECT_EQ(LevelNumberMigration::NewLevelMappingFromOldLevel(oldLevel, 100), newLevel) << oldLevel;
}

TEST(LevelNumberMigrationTest, NeverAnswersBeyondTheLevelsThereAreNorAMiniGameLevelThen) {
  EXPECT_EQ(LevelNumberMigration::NewLevelMappingFromOldLevel(199, 40), 39);  // 40 is a mini-game level
  EXPECT_EQ(LevelNumberMigration::NewLevelMappingFromOldLevel(199, 42), 42);
  // Old level 19 maps to 12 in the table above, exactly the total, so nothing is lowered.
  EXPECT_EQ(LevelNumberMigration::NewLevelMappingFromOldLevel(19, 12), 12);
}

TEST(LevelNumberMigrationTest, TheTotalIsTakenFromTheDatabaseAtTheFirstUse) {
  engine::World world;
  auto& database = world.CreateGameObject("Levels").AddComponent<yolkrise::LevelInfoDatabaseManagerComponent>();
  database.Initialize(std::vector<yolkrise::LevelInfo>(13));
  // The remembered total outlives a test, so it is dropped before the first use here and again at
  // the end, where the service also lets go of the database.
  LevelNumberMigration::Reset();
  EXPECT_EQ(LevelNumberMigration::NewLevelMappingFromOldLevel(101), 13);
  database.Initialize(std::vector<yolkrise::LevelInfo>(50));
  EXPECT_EQ(LevelNumberMigration::NewLevelMappingFromOldLevel(101), 13);  // still the first total
  LevelNumberMigration::Reset();
  yolkrise::LevelInfoService::Register(nullptr);
}

}  // namespace
