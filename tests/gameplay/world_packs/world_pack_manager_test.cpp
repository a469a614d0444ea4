/*
 * Drives the world pack manager through configured lists of worlds and checks the level ranges,
 * the links between worlds and the choice of current world. Each test hands plain configurations
 * to one manager living in an engine world, then reads the built packs back, mostly by their IDs.
 * A pass over all worlds has as many levels as the worlds together, and higher level numbers start
 * another pass. The fixture registers a mini-game probe as a global service and clears the global
 * registrations afterwards, so tests don't see each other's state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/config/app_config_holder.hpp"
#include "core/config/shared_app_config.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "gameplay/level_info/level_info_database_manager_component.hpp"
#include "gameplay/level_info/level_info_service.hpp"
#include "gameplay/facades/mini_game_service.hpp"
#include "gameplay/world_packs/world_pack_manager_component.hpp"

namespace {

using yolkrise::IWorldPack;
using yolkrise::WorldPackConfig;
using yolkrise::WorldPackManagerComponent;

WorldPackConfig Pack(const char* id, int levels, int order, bool pooled = false, int miniGamePosition = 0) {
  WorldPackConfig pack;
  pack.WorldID = id;
  pack.ThemeID = std::string("Theme") + id;
  pack.LevelCount = levels;
  pack.Order = order;
  pack.IsPooled = pooled;
  pack.MiniGamePosition = miniGamePosition;
  return pack;
}

// A missing link reads as "none", so it can stand in the same expectation as a real ID.
std::string IdOf(const std::shared_ptr<const IWorldPack>& pack) { return pack ? pack->GetID() : "none"; }

// Records what the world pack manager tells the mini-games.
struct MiniGameProbe : yolkrise::IMiniGameManager {
  std::vector<bool> finishedFlags;
  bool IsNextLevelMinigame() const override { return false; }
  void SetDidFinishMinigameForCurrentWorld(bool finished) override { finishedFlags.push_back(finished); }
  void HandleWillSkipLevel(std::int32_t) override {}
};

// The destructor's body runs before the members go, so the service lets go of the probe while it
// is still alive.
class WorldPackTest : public ::testing::Test {
 protected:
  WorldPackTest() { yolkrise::MiniGameService::Register(&miniGames); }
  ~WorldPackTest() override {
    yolkrise::MiniGameService::Register(nullptr);
    yolkrise::LevelInfoService::Register(nullptr);
    vantrel::AppConfigHolder::SetConfig(nullptr);
  }

  // Created on first use and owned by the world. Later calls give the same component, so a second
  // SetWorldPacks in a test is a rebuild, not a fresh start.
  WorldPackManagerComponent& Manager() {
    if (!manager) manager = &world.CreateGameObject("WorldPacks").AddComponent<WorldPackManagerComponent>();
    return *manager;
  }
  // Worlds of 10, 15 and 20 levels, configured out of order; only the second is played again.
  WorldPackManagerComponent& ThreeWorlds() {
    Manager().SetWorldPacks({Pack("W3", 20, 3), Pack("W1", 10, 1), Pack("W2", 15, 2, true)});
    return Manager();
  }
  std::shared_ptr<const IWorldPack> PackNamed(const std::string& id) {
    for (const auto& pack : Manager().WorldPacks())
      if (pack->GetID() == id) return pack;
    return nullptr;
  }

  MiniGameProbe miniGames;
  engine::World world;
  WorldPackManagerComponent* manager = nullptr;
};

TEST_F(WorldPackTest, RangesFollowTheOrderAndTheLastWorldLeadsToThePooledOne) {
  auto& packs = ThreeWorlds();
  EXPECT_EQ(packs.TotalWorldLevelCount(), 45);
  struct Expected {
    const char* id;
    int min, max;
    const char* next;
    const char* previous;
  };
  // Each range starts one past the previous maximum: W2 has 15 levels from 11, so it ends at 25.
  // W2 is reached from both W1 and W3, yet its previous world stays W1, the one before it in
  // order.
  const Expected expected[] = {{"W1", 1, 10, "W2", "W3"}, {"W2", 11, 25, "W3", "W1"}, {"W3", 26, 45, "W2", "W2"}};
  ASSERT_EQ(packs.WorldPacks().size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const auto& pack = *packs.WorldPacks()[i];
    const Expected& e = expected[i];
    EXPECT_EQ(pack.GetID(), e.id);
    EXPECT_EQ(pack.GetLevelRangeMin(), e.min) << e.id;
    EXPECT_EQ(pack.GetLevelRangeMax(), e.max) << e.id;
    EXPECT_EQ(IdOf(pack.GetNextWorld()), e.next) << e.id;
    EXPECT_EQ(IdOf(pack.GetPreviousWorld()), e.previous) << e.id;
  }
  // Without a pooled world the last world leads nowhere.
  Manager().SetWorldPacks({Pack("A", 5, 1), Pack("B", 5, 2)});
  // Only the forward link needs a pooled world; the backward link from the first world still wraps
  // to the last.
  EXPECT_EQ(IdOf(PackNamed("B")->GetNextWorld()), "none");
  EXPECT_EQ(IdOf(PackNamed("A")->GetPreviousWorld()), "B");
}

TEST_F(WorldPackTest, TheCurrentWorldFollowsTheLevelAndWrapsAround) {
  auto& packs = ThreeWorlds();
  struct Step {
    int level;
    bool force;
    const char* expected;
  };
  // The steps share one manager, so their order matters. Forced, a level is looked up by its place
  // in the pass: 56 is 45 + 11, which falls in W2. Level 46 forced gives W1, but unforced it moves
  // on from W3, which the step before it left current.
  const Step steps[] = {
      {1, false, "W1"},  {10, false, "W1"}, {11, false, "W2"},  // moved on along the chain
      {26, true, "W3"},  {46, true, "W1"},  {56, true, "W2"},   {45, true, "W3"},
      {46, false, "W2"},  // not forced: the third world's next world, the pooled second
  };
  for (const Step& s : steps) {
    packs.SetNextWorldPack(s.level, s.force);
    EXPECT_EQ(IdOf(packs.GetCurrentWorldPack()), s.expected) << "level " << s.level << (s.force ? " forced" : "");
  }
  // Moving on along the chain (levels 11 and 46) resets the mini-game of the world each time.
  EXPECT_EQ(miniGames.finishedFlags, (std::vector<bool>{false, false}));
}

TEST_F(WorldPackTest, PlacesWithinAWorldAndWithinAPassOverAllWorlds) {
  auto& packs = ThreeWorlds();
  const auto second = PackNamed("W2");
  EXPECT_EQ(packs.GetLevelIndexInWorldPack(*second, 56), 0);
  EXPECT_EQ(packs.GetLevelIndexInWorldPack(*second, 25), 14);
  // Whole passes are added to the world's own minimum, 11 + 45 = 56. Level 90 still belongs to the
  // second pass, because passes are counted from level 1: (90 - 1) / 45 = 1.
  EXPECT_EQ(packs.GetLevelRangeMinInCurrentLoop(*second, 56), 56);
  EXPECT_EQ(packs.GetLevelRangeMinInCurrentLoop(*second, 45), 11);
  EXPECT_EQ(packs.GetLevelRangeMinInCurrentLoop(*second, 90), 56);
  // Positions run from 1 to 45, so the last level of a pass gives 45 and not 0.
  EXPECT_EQ(packs.GetLevelPositionInCycle(90), 45);
  EXPECT_EQ(packs.GetLevelPositionInCycle(91), 1);
}

TEST_F(WorldPackTest, AMiniGameMayStandFromTheFirstLevelToOnePastTheLast) {
  const std::pair<int, bool> cases[] = {{0, false}, {1, true}, {10, true}, {11, true}, {12, false}, {-1, false}};
  for (const auto& [position, has] : cases)
    EXPECT_EQ(yolkrise::WorldPack(Pack("W", 10, 1, false, position)).HasMiniGame(), has) << position;
}

TEST_F(WorldPackTest, NoWorldsOrNoLevelsInThemGiveOneDefaultWorldOfAllLevels) {
  yolkrise::LevelInfoDatabaseManagerComponent& database =
      world.CreateGameObject("Levels").AddComponent<yolkrise::LevelInfoDatabaseManagerComponent>();
  database.Initialize(std::vector<yolkrise::LevelInfo>(12));
  // A world with zero levels must count as no world at all. Each round has its own log capture, so
  // the message has to come again on the rebuild.
  for (const auto& configured : {std::vector<WorldPackConfig>{}, std::vector<WorldPackConfig>{Pack("Empty", 0, 1)}}) {
    engine::LogCapture log;
    Manager().SetWorldPacks(configured);
    EXPECT_TRUE(log.Contains("one default world of 12 levels"));
    ASSERT_EQ(Manager().WorldPacks().size(), 1u);
    EXPECT_EQ(Manager().TotalWorldLevelCount(), 12);
    Manager().SetNextWorldPack(30, true);  // 30 modulo 12 = 6, no division by zero
    EXPECT_EQ(IdOf(Manager().GetCurrentWorldPack()), "DefaultWorld");
    EXPECT_EQ(IdOf(Manager().GetCurrentWorldPack()->GetNextWorld()), "DefaultWorld");
  }
}

TEST_F(WorldPackTest, StartUpSortsTheConfiguredListAndBuildsTheWorldsOverTwoFrames) {
  auto config = std::make_shared<yolkrise::SharedAppConfig>();
  config->WorldPacks = {Pack("W2", 15, 2), Pack("W1", 10, 1)};
  vantrel::AppConfigHolder::SetConfig(config);
  auto& packs = Manager();
  const auto handle = packs.StartRoutine(packs.InitialiseComponent());
  // The routine runs up to its first wait inside StartRoutine, so the shared configuration is
  // already sorted before any frame, while the packs are built only in the next one.
  EXPECT_EQ(config->WorldPacks.front().WorldID, "W1");  // sorted in place at once
  EXPECT_TRUE(packs.WorldPacks().empty());
  world.Step(1.0 / 60.0);
  EXPECT_EQ(packs.TotalWorldLevelCount(), 25);
  EXPECT_TRUE(packs.IsRoutineRunning(handle));
  world.Step(1.0 / 60.0);
  EXPECT_FALSE(packs.IsRoutineRunning(handle));
}

TEST_F(WorldPackTest, ARebuildKeepsTheCurrentWorldByItsId) {
  auto& packs = ThreeWorlds();
  packs.SetNextWorldPack(12, true);
  // Builds new pack objects in the same manager without choosing a level again, so W2 can only be
  // current by being carried over.
  ThreeWorlds();
  EXPECT_EQ(IdOf(packs.GetCurrentWorldPack()), "W2");
  EXPECT_EQ(packs.GetCurrentWorldPack(), PackNamed("W2"));  // the new pack, linked to the new set
  EXPECT_EQ(IdOf(packs.GetCurrentWorldPack()->GetNextWorld()), "W3");
}

}  // namespace
