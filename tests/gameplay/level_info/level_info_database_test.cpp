/*
 * These tests check how levels are looked up by order, by ID and by position relative to another
 * level, with some of the levels switched off. StartWith publishes a configuration and runs the
 * start-up routine of a database component, and the tests then ask through the static
 * LevelInfoService, which answers from the registered database. The service and the configuration
 * holder are shared by the whole process, so the fixture clears both after each test. Later tests
 * cover a missing or destroyed database and a configuration that changes while the world is
 * running.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/config/app_config_holder.hpp"
#include "core/config/shared_app_config.hpp"
#include "engine/loop/world.hpp"
#include "gameplay/level_info/level_info_database_manager_component.hpp"
#include "gameplay/level_info/level_info_service.hpp"

namespace {

using yolkrise::LevelInfo;
using yolkrise::LevelInfoDatabaseManagerComponent;
using yolkrise::LevelInfoService;
using yolkrise::SharedAppConfig;

// LevelPieces is derived from the ID, so Level(40, 4) gets "Set40". The failSafe value is read as
// an order, not as an ID.
LevelInfo Level(int id, int order, bool enabled = true, int failSafe = 0) {
  LevelInfo level;
  level.LevelID = id;
  level.LevelOrder = order;
  level.LevelPieces = "Set" + std::to_string(id);
  level.IsEnabled = enabled;
  level.NextLevelFailSafe = failSafe;
  return level;
}

class LevelDatabaseTest : public ::testing::Test {
 protected:
  // The body runs before the members are destroyed, so the static service and holder are already
  // cleared when the world and its database go.
  ~LevelDatabaseTest() override {
    LevelInfoService::Register(nullptr);
    vantrel::AppConfigHolder::SetConfig(nullptr);
  }

  // A configuration with these levels and a database initialised from it by start-up.
  LevelInfoDatabaseManagerComponent& StartWith(std::vector<LevelInfo> levels) {
    config = std::make_shared<SharedAppConfig>();
    config->LevelConfig = std::move(levels);
    // The holder must have the configuration before InitialiseComponent runs, because the levels
    // reach the database from there.
    vantrel::AppConfigHolder::SetConfig(config);
    auto& database = world.CreateGameObject("LevelDatabase").AddComponent<LevelInfoDatabaseManagerComponent>();
    database.StartRoutine(database.InitialiseComponent());
    return database;
  }

  std::shared_ptr<SharedAppConfig> config;
  engine::World world;
};

// The ID of the answer, or 0 for none.
int IdOf(const std::optional<LevelInfo>& level) { return level ? level->LevelID : 0; }

// An order that is switched off moves on to the nearest enabled level in the direction of the
// search: order 3 and "next" from 2 both give level 40, while "previous" from 4 gives level 20.
// Arguments outside the list give none, and a lookup by ID still finds a disabled level.
// "nextById" follows the level's fail-safe order: level 20 names order 3, which is off, so the
// answer is 40, while level 10 names order 1 and so leads back to itself.
TEST_F(LevelDatabaseTest, LookupsSkipDisabledLevels) {
  // Configured out of order, with order 3 switched off; IDs are order × 10.
  const auto& db = StartWith({Level(40, 4, true, 3), Level(10, 1, true, 1), Level(30, 3, false, 2), Level(50, 5),
                              Level(20, 2, true, 3)});
  ASSERT_TRUE(db.IsInitialized());
  EXPECT_EQ(db.TotalLevels(), 5);
  EXPECT_EQ(db.TotalEnabledLevels(), 4);

  struct Case {
    const char* lookup;
    int argument;
    int expectedId;
  };
  const Case cases[] = {
      {"order", 1, 10},    {"order", 3, 40},    {"order", 0, 0},    {"order", 6, 0},   {"next", 2, 40},
      {"next", 0, 10},     {"next", 4, 50},     {"next", 5, 0},     {"next", -1, 0},   {"previous", 4, 20},
      {"previous", 1, 0},  {"previous", 5, 40}, {"previous", 6, 0}, {"id", 30, 30},    {"id", 99, 0},
      {"nextById", 20, 40}, {"nextById", 10, 10}, {"nextById", 99, 0},
  };
  for (const Case& c : cases) {
    // The label names the lookup and its argument, so a failure in the shared loop shows which row
    // it came from.
    const std::string what = std::string(c.lookup) + " " + std::to_string(c.argument);
    const std::string lookup = c.lookup;
    std::optional<LevelInfo> answer;
    if (lookup == "order") answer = LevelInfoService::GetLevelInfoWithOrder(c.argument);
    if (lookup == "next") answer = LevelInfoService::GetNextLevelByOrder(c.argument);
    if (lookup == "previous") answer = LevelInfoService::GetPreviousLevel(c.argument);
    if (lookup == "id") answer = LevelInfoService::GetLevelInfoWithID(c.argument);
    if (lookup == "nextById") answer = LevelInfoService::GetNextLevelByID(c.argument);
    EXPECT_EQ(IdOf(answer), c.expectedId) << what;
  }
  EXPECT_EQ(IdOf(LevelInfoService::GetFirstLevel()), 10);
  EXPECT_EQ(IdOf(LevelInfoService::GetLastLevel()), 50);
  // The configuration's own list is in play order afterwards, for its other readers.
  for (std::size_t i = 0; i < config->LevelConfig.size(); ++i)
    EXPECT_EQ(config->LevelConfig[i].LevelOrder, static_cast<int>(i) + 1);
}

// The two ends differ: a disabled first level is replaced by the next enabled one, but a disabled
// last level is not replaced by an earlier one.
TEST_F(LevelDatabaseTest, EdgesOfTheListAnswerNone) {
  StartWith({Level(1, 1, false), Level(2, 2), Level(3, 3, false)});
  EXPECT_EQ(IdOf(LevelInfoService::GetLastLevel()), 0);          // the last level is off
  EXPECT_EQ(IdOf(LevelInfoService::GetFirstLevel()), 2);         // the first is replaced by the next
  EXPECT_EQ(IdOf(LevelInfoService::GetPreviousLevel(2)), 0);     // nothing enabled before
  EXPECT_EQ(IdOf(LevelInfoService::GetNextLevelByOrder(2)), 0);  // nothing enabled after
}

TEST_F(LevelDatabaseTest, WithoutADatabaseEverythingIsEmpty) {
  EXPECT_EQ(IdOf(LevelInfoService::GetLevelInfoWithOrder(1)), 0);
  EXPECT_EQ(IdOf(LevelInfoService::GetLastLevel()), 0);
  EXPECT_EQ(LevelInfoService::TotalLevels(), 0);
  EXPECT_EQ(LevelInfoService::TotalEnabledLevels(), 0);
  // A database that went away is not answered from any more.
  auto& object = world.CreateGameObject("Database");
  object.AddComponent<LevelInfoDatabaseManagerComponent>().Initialize({Level(1, 1)});
  EXPECT_EQ(LevelInfoService::TotalLevels(), 1);
  // The count drops to 0 straight after Destroy, with no frame stepped in between.
  world.Destroy(&object);
  EXPECT_EQ(LevelInfoService::TotalLevels(), 0);
}

TEST_F(LevelDatabaseTest, AConfigurationUpdateTakesEffectOneFrameLater) {
  StartWith({Level(1, 1), Level(2, 2)});
  world.Step(1.0 / 60.0);
  config->LevelConfig = {Level(1, 1), Level(2, 2), Level(3, 3, false)};
  // Notifying only marks the change for the next frame: the total is still 2 here and becomes 3
  // after one step. The third level is disabled, so the enabled total stays at 2.
  config->NotifyObservers();
  EXPECT_EQ(LevelInfoService::TotalLevels(), 2);
  world.Step(1.0 / 60.0);
  EXPECT_EQ(LevelInfoService::TotalLevels(), 3);
  EXPECT_EQ(LevelInfoService::TotalEnabledLevels(), 2);
}

}  // namespace
