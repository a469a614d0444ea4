/*
 * Checks the shipped configuration and assets against each other: levels, piece sets, worlds,
 * mini-game pieces and prefabs. The fixture publishes the configuration and fills the level
 * database, after which the tests ask the static LevelInfoService for levels by order. A classic
 * level is turned into piece IDs by LevelPieceSeries, while a mini-game level takes its IDs from
 * the piece library. Tests that need real pieces add the pool first, build the pieces by ID and
 * inspect them, partly through ContentOf. Most expected values come from the content itself, so an
 * edit to one table can fail a test about another.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/config/app_config_holder.hpp"
#include "core/config/shared_app_config.hpp"
#include "engine/io/file_io.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/scene/prefab.hpp"
#include "engine/scene/resources.hpp"
#include "engine/serialization/json_fields.hpp"
#include "gameplay/collision/tagged_object.hpp"
#include "gameplay/enemies/flying_enemy_controller.hpp"
#include "gameplay/enemies/ground_enemy_controller.hpp"
#include "gameplay/ghosts/revive_controller.hpp"
#include "gameplay/ghosts/revive_point_registry.hpp"
#include "gameplay/level_pieces/level_piece_info_library.hpp"
#include "gameplay/level_pieces/level_piece_library.hpp"
#include "gameplay/level_pieces/level_piece_pool_service.hpp"
#include "gameplay/level_pieces/level_piece_series.hpp"
#include "gameplay/level_info/level_info_database_manager_component.hpp"
#include "gameplay/level_info/level_info_service.hpp"
#include "gameplay/score/score_trigger_controller.hpp"
#include "gameplay/terrain/moving_terrain_controller.hpp"
#include "gameplay/terrain/terrain_collision_handler.hpp"
#include "gameplay/terrain/terrain_controller.hpp"
#include "gameplay/themes/themed_sprite.hpp"
#include "gameplay/world_packs/world_pack_manager_component.hpp"
#include "tests/gameplay/level_pieces/piece_test_world.hpp"

namespace {

using yolkrise::LevelInfo;
using yolkrise::ObjectTag;
using yolkrise::LevelInfoService;
using yolkrise::LevelPieceSeries;
using yolkrise::SharedAppConfig;

// The shipped content, read as the game reads it: the default configuration and the
// resources of the assets folder.
class LevelContentTest : public ::testing::Test {
 protected:
  // The members `t` and `config` are already built when this body runs, because they have
  // initialisers in the class. Once the database is initialised, LevelInfoService can answer the
  // tests' questions about levels.
  LevelContentTest() {
    vantrel::AppConfigHolder::SetConfig(config);
    database = &t.world.CreateGameObject("Levels").AddComponent<yolkrise::LevelInfoDatabaseManagerComponent>();
    database->Initialize(config->LevelConfig);
    lengths = engine::Resources::Load<yolkrise::LevelPieceInfoLibrary>(yolkrise::LevelPieceInfoLibrary::kResourcePath);
  }
  // The service and the configuration holder are static and outlive the fixture. This body runs
  // before the members are destroyed, so both let go while the world with the database still
  // exists.
  ~LevelContentTest() override {
    LevelInfoService::Register(nullptr);
    vantrel::AppConfigHolder::SetConfig(nullptr);
  }

  using PieceTestWorld = yolkrise::testing::PieceTestWorld;
  // Declared first, so it is built before the other members and destroyed after them. The raw
  // pointers `database` and `packs` point at components of game objects in its world and own
  // nothing.
  PieceTestWorld t{true};
  std::shared_ptr<SharedAppConfig> config = PieceTestWorld::ShippedConfiguration();
  yolkrise::LevelInfoDatabaseManagerComponent* database = nullptr;
  yolkrise::WorldPackManagerComponent* packs = nullptr;
  std::shared_ptr<yolkrise::LevelPieceInfoLibrary> lengths;

  // A world's mini-game stands at its pack's mini-game position among the world's levels.
  bool IsMiniGameLevel(const LevelInfo& level) {
    // Finds the first pack whose inclusive range holds the level's order and lets that pack alone
    // decide. The mini-game position counts from 1 within the pack: with a range starting at 11
    // and position 5, the mini-game is level 11 + 5 - 1 = 15. A level outside the packs' ranges is
    // no mini-game.
    for (const auto& pack : Packs().WorldPacks())
      if (level.LevelOrder >= pack->GetLevelRangeMin() && level.LevelOrder <= pack->GetLevelRangeMax())
        return pack->HasMiniGame() && level.LevelOrder == pack->GetLevelRangeMin() + pack->GetMiniGamePosition() - 1;
    return false;
  }
  // Made at the first call and then reused, because IsMiniGameLevel is called in loops over the
  // levels and would otherwise add a new game object each time.
  yolkrise::WorldPackManagerComponent& Packs() {
    if (!packs) {
      packs = &t.world.CreateGameObject("Packs").AddComponent<yolkrise::WorldPackManagerComponent>();
      packs->SetWorldPacks(config->WorldPacks);
    }
    return *packs;
  }
  // The names come back in the library's order with repeats kept, which the mini-game test needs
  // to weigh the draws. A library that cannot be loaded gives an empty list, so callers that need
  // pieces check for that.
  std::vector<std::string> MiniGamePieceIDs() const {
    const auto library = engine::Resources::Load<yolkrise::LevelPieceLibrary>(yolkrise::LevelPieceLibrary::kResourcePath);
    return library ? library->LevelPieceNames : std::vector<std::string>{};
  }
  // Every piece ID a level can ask for: its sets with the checkpoints between them.
  LevelPieceSeries SeriesOf(const LevelInfo& level) const {
    LevelPieceSeries series;
    series.Init(level, 0);
    return series;
  }
  // The piece IDs that the levels of the first world ask for, mini-game pieces included.
  std::set<std::string> FirstWorldPieceIDs() {
    // This local manager hides the fixture's member of the same name. IsMiniGameLevel below still
    // goes through Packs(), which has a manager of its own filled from the same configuration.
    auto& packs = t.world.CreateGameObject("WorldPacks").AddComponent<yolkrise::WorldPackManagerComponent>();
    packs.SetWorldPacks(config->WorldPacks);
    const auto& first = *packs.WorldPacks().front();
    std::set<std::string> ids;
    for (int order = first.GetLevelRangeMin(); order <= first.GetLevelRangeMax(); ++order) {
      const auto level = LevelInfoService::GetLevelInfoWithOrder(order);
      // A hole in the numbering is passed over here, since the test of the level order is the one
      // that reports it.
      if (!level) continue;
      // A mini-game level has the word "random" in place of a list of pieces, so a series made
      // from it would not name what is played. The whole library stands in, as a draw may bring up
      // any of its pieces.
      if (IsMiniGameLevel(*level)) {
        const auto miniGame = MiniGamePieceIDs();
        ids.insert(miniGame.begin(), miniGame.end());
      } else {
        const auto series = SeriesOf(*level);
        ids.insert(series.LevelPieceIDs.begin(), series.LevelPieceIDs.end());
      }
    }
    return ids;
  }
  // Adds up the table lengths of the pieces, counting repeats and the checkpoints between the
  // sets: lengths of 20, 5 and 20 give 45. An ID without an entry adds nothing. It needs `lengths`
  // to be loaded.
  int LengthOf(const LevelPieceSeries& series) const {
    int length = 0;
    for (const auto& id : series.LevelPieceIDs)
      if (const auto* info = lengths->GetLevelPieceInfoWithID(id)) length += info->PieceLength;
    return length;
  }
};

TEST_F(LevelContentTest, EveryReferencedPieceHasATemplateAndALengthThatMatchesItsWidth) {
  ASSERT_NE(lengths, nullptr);
  // These two IDs are put in by hand, so they are checked whether or not a set or a list names
  // them. The rest is gathered into the same set, which drops repeats, so a piece shared by
  // several sets is built once.
  std::set<std::string> ids{std::string(LevelPieceSeries::CheckPointPieceID), "PC3"};
  for (const auto& set : config->LevelPieceSet) {
    ASSERT_FALSE(set.LevelPieces.empty()) << set.SetID;
    LevelPieceSeries pieces;
    pieces.InitWithPieces(set.LevelPieces);
    ids.insert(pieces.LevelPieceIDs.begin(), pieces.LevelPieceIDs.end());
  }
  const auto miniGamePieces = engine::Resources::Load<yolkrise::LevelPieceLibrary>(yolkrise::LevelPieceLibrary::kResourcePath);
  ASSERT_NE(miniGamePieces, nullptr);
  ASSERT_GT(miniGamePieces->GetLibraryCount(), 0);
  ids.insert(miniGamePieces->LevelPieceNames.begin(), miniGamePieces->LevelPieceNames.end());
  // An endless entry names either a single piece or a whole set, told apart by "LPSet" in the
  // name. A set only has to be found, because the loop over the sets has already gathered its
  // pieces. A single piece joins the IDs to be built.
  for (const auto& endless : config->EndlessPieceListConfig) {
    if (endless.PieceName.find("LPSet") != std::string::npos)
      EXPECT_NE(config->FindLevelPieceSetWithID(endless.PieceName), nullptr) << endless.PieceName;
    else
      ids.insert(endless.PieceName);
  }

  // UnpoolLevelPiece is static and has no world passed to it, so the pool has to be in place
  // before the first piece is asked for.
  t.AddPool();
  for (const std::string& id : ids) {
    const auto* info = lengths->GetLevelPieceInfoWithID(id);
    ASSERT_NE(info, nullptr) << id << " has no length";
    // Emptied before each build, so that a warning is counted against the piece that caused it and
    // not against the ones after it.
    t.log.Clear();
    yolkrise::LevelPieceBaseScript* piece = yolkrise::LevelPiecePoolService::UnpoolLevelPiece(id);
    ASSERT_NE(piece, nullptr) << id << " cannot be made";
    EXPECT_EQ(t.log.CountAtLeast(engine::LogLevel::Warning), 0) << id << " builds with problems";
    EXPECT_EQ(piece->PieceID, id);
    // The width on the piece and the length in the table are two separate records of one measure
    // and must agree exactly. LengthOf reads only the table, so whoever resizes a piece has to
    // change both.
    EXPECT_EQ(piece->LevelPieceWidth, info->PieceLength) << id;
    // Holds in both directions: the checkpoint piece must have a trigger, and no other piece may
    // have one.
    EXPECT_EQ(piece->GetCheckpointTrigger() != nullptr, id == LevelPieceSeries::CheckPointPieceID) << id;
  }
}

TEST_F(LevelContentTest, EveryLevelIsReachableInOrderAndLiesInAWorld) {
  const int total = LevelInfoService::TotalLevels();
  ASSERT_GE(total, 10);
  std::set<int> ids;
  for (int order = 1; order <= total; ++order) {
    const auto level = LevelInfoService::GetLevelInfoWithOrder(order);
    ASSERT_TRUE(level.has_value()) << order;
    EXPECT_EQ(level->LevelOrder, order) << "levels are numbered from 1 without gaps or repeats";
    EXPECT_TRUE(level->IsEnabled) << order;
    EXPECT_TRUE(ids.insert(level->LevelID).second) << "level ID " << level->LevelID << " repeats";
    // The flag is stored with the level, while IsMiniGameLevel works it out from the world packs.
    // Moving a mini-game therefore means changing both places.
    EXPECT_EQ(level->IsMiniGame, IsMiniGameLevel(*level)) << order;
    // The last level is left out, as no order follows it. The lookup by ID further down is asked
    // for the last level too and must still give an answer there.
    if (order < total) {
      const auto next = LevelInfoService::GetNextLevelByOrder(order);
      ASSERT_TRUE(next.has_value()) << order;
      EXPECT_EQ(next->LevelOrder, order + 1);
    }
    const auto failSafe = LevelInfoService::GetNextLevelByID(level->LevelID);
    EXPECT_TRUE(failSafe.has_value()) << "the fail-safe of level " << order << " leads nowhere";
    if (level->IsMiniGame) {
      EXPECT_EQ(level->LevelPieces, "random") << order;
    } else {
      // The capture lives only in this block, so it holds just what expanding this one level logs.
      // The series has to be made before the log is searched.
      engine::LogCapture log;
      EXPECT_FALSE(SeriesOf(*level).LevelPieceIDs.empty()) << order;
      EXPECT_FALSE(log.Contains("Missing Data From Level Piece Set")) << order;
    }
  }

  auto& packs = t.world.CreateGameObject("WorldPacks").AddComponent<yolkrise::WorldPackManagerComponent>();
  packs.SetWorldPacks(config->WorldPacks);
  EXPECT_EQ(packs.TotalWorldLevelCount(), total) << "the worlds hold every level once";
  std::set<std::string> themes;
  for (const auto& theme : config->WorldThemes) themes.insert(theme.ThemeID);
  for (int order = 1; order <= total; ++order) {
    // Walks the manager through the levels one by one, so that each order is shown to lead to a
    // world, and that world to a theme the configuration knows.
    packs.SetNextWorldPack(order, true);
    ASSERT_NE(packs.GetCurrentWorldPack(), nullptr) << order;
    EXPECT_EQ(themes.count(packs.GetCurrentWorldPack()->GetThemeID()), 1u) << order;
  }
  // After the last world the pooled worlds are played again.
  EXPECT_NE(packs.WorldPacks().back()->GetNextWorld(), nullptr);
}

TEST_F(LevelContentTest, AFullWorldOfTenLevelsThatGetLonger) {
  auto& packs = t.world.CreateGameObject("WorldPacks").AddComponent<yolkrise::WorldPackManagerComponent>();
  packs.SetWorldPacks(config->WorldPacks);
  bool fullWorld = false;
  for (const auto& pack : packs.WorldPacks()) {
    fullWorld = fullWorld || pack->GetLevelCount() >= 10;
    // Both values start again with each pack, so levels have to grow only within a world and the
    // next world may begin short. Equal values pass; only a level that shrinks against the last
    // classic one fails.
    int previousLength = 0;
    std::size_t previousSets = 0;
    for (int order = pack->GetLevelRangeMin(); order <= pack->GetLevelRangeMax(); ++order) {
      const auto level = LevelInfoService::GetLevelInfoWithOrder(order);
      ASSERT_TRUE(level.has_value());
      // A mini-game level has no fixed pieces to measure. Skipping it before the previous values
      // are updated compares the classic level after it with the classic level before it.
      if (level->IsMiniGame) continue;
      const LevelPieceSeries series = SeriesOf(*level);
      // Checkpoint pieces stand between the sets, so there is one set more than there are
      // checkpoints: two checkpoints mean three sets, and none means a single set.
      const std::size_t sets = static_cast<std::size_t>(std::count(series.LevelPieceIDs.begin(), series.LevelPieceIDs.end(),
                                                                    std::string(LevelPieceSeries::CheckPointPieceID))) + 1;
      EXPECT_GE(LengthOf(series), previousLength) << pack->GetID() << " level " << order;
      EXPECT_GE(sets, previousSets) << pack->GetID() << " level " << order;
      previousLength = LengthOf(series);
      previousSets = sets;
    }
  }
  EXPECT_TRUE(fullWorld);
}

// What a built piece holds, by kind of content.
std::map<std::string, int> ContentOf(const yolkrise::LevelPieceBaseScript& piece) {
  // The kinds overlap: a rewarded ground enemy also counts as a ground enemy, and breakable
  // terrain also as a destructible block, so the values must not be summed into a total. Most
  // kinds are missing from the map when nothing was found, so callers holding a const map ask
  // count() before at().
  std::map<std::string, int> kinds;
  const engine::GameObject& root = piece.GetGameObject();
  for (const auto* enemy : root.GetComponentsInChildren<yolkrise::BaseEnemyController>(true)) {
    // Anything derived from the base controller that is not a flying enemy counts as a ground
    // enemy, so a third sort of enemy would land there too.
    const std::string kind = dynamic_cast<const yolkrise::FlyingEnemyController*>(enemy) ? "flying enemy" : "ground enemy";
    ++kinds[kind];
    if (enemy->IsRewardedEnemy()) ++kinds["rewarded " + kind];
  }
  for (const auto* block : root.GetComponentsInChildren<yolkrise::TerrainController>(true)) {
    // A block counts only with a tag and a collision handler on the same object. Moving terrain is
    // left out here because it is counted by its own controller below.
    const auto* tag = block->GetGameObject().GetComponent<yolkrise::TaggedObject>();
    const bool breakable = block->GetGameObject().GetComponent<yolkrise::TerrainCollisionHandler>() != nullptr;
    if (!tag || !breakable || tag->HasTag(ObjectTag::TerrainMoving)) continue;
    // Asked before the block kinds, and the loop moves on afterwards, so a spike strip is never
    // counted as a destructible block as well.
    if (tag->HasTag(ObjectTag::TerrainSpike)) {
      ++kinds["spike strip"];
      continue;
    }
    ++kinds[tag->HasTag(ObjectTag::TerrainIndestructible) ? "indestructible block" : "destructible block"];
    // The piece's own themed terrain, beside the crates and stones of the block prefabs.
    if (!tag->HasTag(ObjectTag::TerrainIndestructible) &&
        !block->GetGameObject().GetComponentsInChildren<yolkrise::ThemedSprite>(true).empty())
      ++kinds["breakable terrain"];
  }
  // Goes by tags alone, so it also reaches surfaces and spikes on objects without a terrain
  // controller, which the loop above cannot see.
  for (const auto* tagged : root.GetComponentsInChildren<yolkrise::TaggedObject>(true)) {
    if (tagged->HasTag(ObjectTag::TerrainFever)) ++kinds["fever surface"];
    // Spikes that nothing clears stand in the way of the eggs for ever.
    if (tagged->HasTag(ObjectTag::TerrainSpike) && !tagged->GetGameObject().GetComponent<yolkrise::TerrainCollisionHandler>())
      ++kinds["spikes no egg clears"];
  }
  // Adding even a size of zero creates the entry, so these three kinds are present in the result
  // for any piece.
  kinds["moving block"] += static_cast<int>(root.GetComponentsInChildren<yolkrise::MovingTerrainController>(true).size());
  kinds["revive point"] += static_cast<int>(root.GetComponentsInChildren<yolkrise::ReviveController>(true).size());
  kinds["score trigger"] += static_cast<int>(root.GetComponentsInChildren<yolkrise::ScoreTriggerController>(true).size());
  for (const auto* tagged : root.GetComponentsInChildren<yolkrise::TaggedObject>(true))
    if (tagged->HasTag(ObjectTag::DroppedCoin)) ++kinds["dropped coin"];
  return kinds;
}

TEST_F(LevelContentTest, TheFirstWorldShowsEveryKindOfContentAndMarksItsRewardedEnemies) {
  const std::set<std::string> ids = FirstWorldPieceIDs();
  ASSERT_FALSE(ids.empty());
  t.AddPool();
  // Sums over distinct pieces, because the IDs come as a set: a piece that several levels use adds
  // its content once.
  std::map<std::string, int> world;
  float x = 0.0f;
  for (const std::string& id : ids) {
    yolkrise::LevelPieceBaseScript* piece = yolkrise::LevelPiecePoolService::UnpoolLevelPiece(id);
    ASSERT_NE(piece, nullptr) << id;
    // Each piece on its own stretch, so that only its own ground lies below its revive point.
    piece->GetTransform().SetPosition({x += 100.0f, 0.0f, 0.0f});
    // The step comes after the move and before the ground is looked up, so the world has run once
    // with the piece in its new place.
    t.Step();
    engine::Vec3 revivePoint;
    // HasCheckpoint fills in the revive point, which each piece needs. It is not the same as the
    // checkpoint trigger, which belongs to the checkpoint piece alone. The test stops here on
    // failure, since the point is used next.
    ASSERT_TRUE(piece->HasCheckpoint(revivePoint)) << id << " has no revive point for a bird that dies in it";
    EXPECT_TRUE(yolkrise::RevivePointRegistry::HasGroundBelow(revivePoint)) << id << ": no ground below its revive point";
    const auto kinds = ContentOf(*piece);
    for (const auto& [kind, count] : kinds) world[kind] += count;
    const int rewarded = (kinds.count("rewarded ground enemy") ? kinds.at("rewarded ground enemy") : 0) +
                         (kinds.count("rewarded flying enemy") ? kinds.at("rewarded flying enemy") : 0);
    // The progress bar marks the pieces that say they hold a rewarded enemy.
    EXPECT_EQ(piece->HasRewardedEnemy, rewarded > 0) << id;
  }
  // These names have to match the keys written by ContentOf letter for letter. A key that is
  // absent reads as 0 and is reported as missing content.
  for (const char* kind : {"ground enemy", "rewarded ground enemy", "flying enemy", "rewarded flying enemy",
                           "destructible block", "indestructible block", "moving block", "dropped coin", "score trigger",
                           "revive point", "fever surface", "spike strip", "breakable terrain"})
    EXPECT_GT(world[kind], 0) << "the first world has no " << kind;
  EXPECT_EQ(world["spikes no egg clears"], 0);
  // Enough perfect-landing surfaces in the world's classic levels to fill the fever meter.
  EXPECT_GE(world["fever surface"], config->GameConfig.ShootyModeTriggerCount);
  // Some enemies pay, not all.
  EXPECT_LT(world["rewarded ground enemy"] + world["rewarded flying enemy"], world["ground enemy"] + world["flying enemy"]);
}

// The mini-game shoots: most of its pieces hold enemies, and together several.
TEST_F(LevelContentTest, TheMiniGamePiecesHoldEnemiesToShoot) {
  // Kept as a list with repeats, because the two loops below count differently: the first by
  // distinct piece, the second by entry.
  const std::vector<std::string> ids = MiniGamePieceIDs();
  ASSERT_FALSE(ids.empty());
  t.AddPool();
  int withEnemies = 0;
  int enemies = 0;
  float x = 0.0f;
  for (const std::string& id : std::set<std::string>(ids.begin(), ids.end())) {
    yolkrise::LevelPieceBaseScript* piece = yolkrise::LevelPiecePoolService::UnpoolLevelPiece(id);
    ASSERT_NE(piece, nullptr) << id;
    piece->GetTransform().SetPosition({x += 100.0f, 0.0f, 0.0f});
    const auto kinds = ContentOf(*piece);
    // The rewarded kinds are not added, since ContentOf has already counted those enemies under
    // the plain kinds.
    const int count = (kinds.count("ground enemy") ? kinds.at("ground enemy") : 0) +
                      (kinds.count("flying enemy") ? kinds.at("flying enemy") : 0);
    enemies += count;
    if (count > 0) ++withEnemies;
  }
  int drawsWithEnemies = 0;
  // Here a name that is listed twice counts twice, so the result speaks of draws from the list and
  // not of different pieces.
  for (const std::string& id : ids) {
    const auto* piece = yolkrise::LevelPiecePoolService::UnpoolLevelPiece(id);
    if (piece && !piece->GetGameObject().GetComponentsInChildren<yolkrise::BaseEnemyController>(true).empty()) ++drawsWithEnemies;
  }
  EXPECT_GE(withEnemies, 2);
  EXPECT_GE(enemies, 5);
  // Doubling the count avoids a division and asks for a true majority: of 10 entries, 5 with
  // enemies give 10 > 10 and fail, while 6 give 12 > 10 and pass.
  EXPECT_GT(2 * drawsWithEnemies, static_cast<int>(ids.size())) << "most draws of the mini-game hold enemies";
}

// Each piece reports its own index to the analytics.
TEST_F(LevelContentTest, EveryPieceHasItsOwnIndex) {
  t.AddPool();
  std::map<int, std::string> indices;
  for (const auto& info : lengths->LevelPieceInfoList()) {
    const yolkrise::LevelPieceBaseScript* piece = yolkrise::LevelPiecePoolService::UnpoolLevelPiece(info.PieceID);
    ASSERT_NE(piece, nullptr) << info.PieceID;
    // When the index is taken, emplace leaves the earlier entry alone, so `it->second` names the
    // piece that had the index first.
    const auto [it, fresh] = indices.emplace(piece->PieceIndex, info.PieceID);
    EXPECT_TRUE(fresh) << info.PieceID << " has the index of " << it->second;
  }
}

// Every prefab that shipped scene data names: as a "prefab" instance or as an asset.
std::set<std::string> ReferencedPrefabs(const engine::serialization::Json& node) {
  // Collects from this node and then from its children, through arrays and objects alike; plain
  // values add nothing. Given {"prefab": "Prefabs/Coin", "parts": [{"asset": "Themes/T1"}]}, only
  // "Prefabs/Coin" is returned.
  std::set<std::string> paths;
  if (node.is_object()) {
    if (const auto prefab = node.find("prefab"); prefab != node.end() && prefab->is_string()) paths.insert(prefab->get<std::string>());
    // An asset can be of another sort, so only paths that begin with "Prefabs/" are taken; rfind
    // with position 0 tests just the start. The type is checked before the value is read as a
    // string.
    if (const auto asset = node.find("asset"); asset != node.end() && asset->is_string() &&
                                               asset->get<std::string>().rfind("Prefabs/", 0) == 0)
      paths.insert(asset->get<std::string>());
  }
  if (node.is_structured())
    for (const auto& child : node) paths.merge(ReferencedPrefabs(child));
  return paths;
}

TEST_F(LevelContentTest, EveryReferencedPrefabLoadsAndBuildsCleanly) {
  std::set<std::string> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(PieceTestWorld::kShippedAssets)) {
    // Each JSON file below the folder must be readable and parse, even one that names no prefab.
    // Files of other types are skipped.
    if (entry.path().extension() != ".json") continue;
    const auto text = engine::ReadWholeFile(entry.path());
    ASSERT_TRUE(text.has_value()) << entry.path();
    const auto json = engine::serialization::ParseJson(*text);
    ASSERT_TRUE(json.has_value()) << entry.path() << " is not JSON";
    paths.merge(ReferencedPrefabs(*json));
  }
  // The walk only finds what is referenced, so this list makes sure the basic gameplay prefabs are
  // among it. The paths form a set, which is why a count is 1 however often a prefab is used.
  for (const char* kind : {"Prefabs/EnemyGround", "Prefabs/EnemyFlying", "Prefabs/BlockDestructible",
                           "Prefabs/BlockIndestructible", "Prefabs/MovingBlock", "Prefabs/Coin", "Prefabs/ScoreTrigger",
                           "Prefabs/Bullet", "Prefabs/TerrainBurst", "Prefabs/RevivePoint"})
    EXPECT_EQ(paths.count(kind), 1u) << kind << " is used nowhere";
  for (const std::string& path : paths) {
    // The screens are the interface's, the store the economy's, the rooms the interior's and
    // the leaderboard and the share card the online services', above the gameplay's components
    // (tested with them).
    if (path.rfind("Prefabs/Screens/", 0) == 0 || path.rfind("Prefabs/Store/", 0) == 0 ||
        path.rfind("Prefabs/Interior/", 0) == 0 || path.rfind("Prefabs/Leaderboard/", 0) == 0 ||
        path.rfind("Prefabs/Share/", 0) == 0)
      continue;
    // Cleared before the load and not just before the build, so warnings from both steps count
    // against this prefab.
    t.log.Clear();
    const auto prefab = engine::Resources::Load<engine::Prefab>(path);
    ASSERT_NE(prefab, nullptr) << path;
    EXPECT_NE(engine::Instantiate(*prefab), nullptr) << path;
    EXPECT_EQ(t.log.CountAtLeast(engine::LogLevel::Warning), 0) << path << " builds with problems";
  }
}

}  // namespace
