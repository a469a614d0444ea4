/*
 * These tests play the shipped first level from start to end and compare the generator's state
 * with the position of a moving runner in every frame. The fixture brings up persistence, level
 * data and progression in order, then builds the generator object from JSON. LoadCurrentLevel
 * turns the saved checkpoint into a piece series and generates it. The test then follows pieces
 * from the live queue into the pool, and the checkpoint from its trigger into the saved data.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/config/app_config_holder.hpp"
#include "core/persistence/persistence_manager_component.hpp"
#include "core/persistence/saved_record_reader.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "engine/serialization/json_fields.hpp"
#include "gameplay/level_pieces/level_piece_series_loader.hpp"
#include "gameplay/levels/current_level_utility.hpp"
#include "gameplay/level_info/level_info_database_manager_component.hpp"
#include "gameplay/level_info/level_info_service.hpp"
#include "gameplay/levels/level_progression_manager_component.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "gameplay/world_packs/world_pack_manager_component.hpp"
#include "tests/gameplay/level_pieces/piece_test_world.hpp"
#include "tests/support/persistent_sandbox.hpp"

namespace {

using yolkrise::LevelPieceBaseScript;
using yolkrise::LevelPieceSeriesGenerator;
using yolkrise::testing::PieceTestWorld;

// The first level of the shipped content, built as the game scene builds it, with a stand-in
// for the bird flying through it at ten units a second.
class FirstLevelScenario : public ::testing::Test {
 protected:
  // The order matters: the configuration is published first, persistence starts before the
  // components added after it, and progression gets its pack manager before its own start-up
  // routine runs. The three steps give the start-up routines frames to finish in before the
  // generator is built.
  FirstLevelScenario() {
    vantrel::AppConfigHolder::SetConfig(config);
    auto& manager = t.world.CreateGameObject("GameManager");
    auto& persistence = manager.AddComponent<yolkrise::PersistenceManagerComponent>();
    persistence.StartRoutine(persistence.InitialiseComponent());
    persistence.HandleSceneLoaded("GameScene");
    manager.AddComponent<yolkrise::LevelInfoDatabaseManagerComponent>().Initialize(config->LevelConfig);
    auto& packs = manager.AddComponent<yolkrise::WorldPackManagerComponent>();
    auto& progression = manager.AddComponent<yolkrise::LevelProgressionManagerComponent>();
    progression.SetWorldPackManager(&packs);
    progression.StartRoutine(progression.InitialiseComponent());
    t.Step(3);

    t.AddPool();
    // The generator's references are paths to its own two children, which are declared in the same
    // JSON, so the names in both places must match. LevelEndX finds "LevelEnd" by that name too.
    t.Build(R"({"objects": [
      {"name": "LevelGenerator", "components": [
         {"type": "LevelPieceSeriesGenerator", "fields": {
            "_LevelEndTrigger": {"ref": "LevelGenerator/LevelEnd"}, "_LevelEndTilemap": {"ref": "LevelGenerator/LevelEndGround"},
            "_LevelPieceInfoLibrary": {"asset": "LevelPieceInfoLibrary"}}}],
       "children": [{"name": "LevelEnd", "prefab": "Prefabs/LevelEnd"},
                    {"name": "LevelEndGround", "prefab": "Prefabs/LevelEndGround"}]}]})");
    generator = t.world.FindGameObject("LevelGenerator")->GetComponent<LevelPieceSeriesGenerator>();
  }
  // The body runs before the members are destroyed, so the static services no longer point at
  // components when the world is torn down.
  ~FirstLevelScenario() override {
    yolkrise::LevelProgressionService::Register(nullptr);
    yolkrise::LevelInfoService::Register(nullptr);
    yolkrise::PersistenceService::Reset();
    vantrel::AppConfigHolder::SetConfig(nullptr);
  }

  // The game scene's level load: the current level from its saved checkpoint.
  void LoadCurrentLevel() {
    // The index is read once and used twice, so the series that is loaded and the number its
    // checkpoints count from belong to the same saved state.
    const int checkpoint = yolkrise::SaveFileAccessor::CurrentLevelCheckpointIndex();
    generator->CurrentLevelPieceSeries =
        yolkrise::LevelPieceSeriesLoader::LoadLevelPieceSeries(yolkrise::CurrentLevelUtility::CurrentLevel(), checkpoint);
    generator->CurrentCPIndex = checkpoint;
    generator->GenerateLevel();
  }
  // Slots in the queue can be empty near the end of a series, so the null entries are left out and
  // the size is the count of live pieces.
  std::vector<LevelPieceBaseScript*> LivePieces() const {
    std::vector<LevelPieceBaseScript*> live;
    for (const auto& piece : generator->LevelPieceQueue())
      if (piece) live.push_back(piece.Get());
    return live;
  }
  // Sums the configured lengths, independently of where the generator put the pieces. Each ID of
  // the series needs a record in the library, as the result is dereferenced directly.
  float SeriesWidth() const {
    float width = 0;
    for (const auto& id : generator->CurrentLevelPieceSeries->LevelPieceIDs)
      width += static_cast<float>(engine::Resources::Load<yolkrise::LevelPieceInfoLibrary>("LevelPieceInfoLibrary")
                                      ->GetLevelPieceInfoWithID(id)->PieceLength);
    return width;
  }
  float LevelEndX() const { return t.world.FindGameObject("LevelGenerator")->GetTransform().Find("LevelEnd")->Position().x; }

  // Declared before the world: its teardown still saves.
  yolkrise::testing::PersistentSandbox sandbox;
  std::shared_ptr<yolkrise::SharedAppConfig> config = PieceTestWorld::ShippedConfiguration();
  PieceTestWorld t{true};
  LevelPieceSeriesGenerator* generator = nullptr;
};

TEST_F(FirstLevelScenario, TenPiecesLiveAheadOfTheBirdAndTheLevelEndsWhereTheLastPieceEnds) {
  LoadCurrentLevel();
  const auto& ids = generator->CurrentLevelPieceSeries->LevelPieceIDs;
  const int total = static_cast<int>(ids.size());
  // With no more pieces than live slots the queue would never be refilled, and the loop below
  // would prove little.
  ASSERT_GT(total, LevelPieceSeriesGenerator::LivePieceCount);
  ASSERT_EQ(std::count(ids.begin(), ids.end(), "CP1"), 1);
  EXPECT_EQ(LivePieces().size(), 10u);
  // The end already stands at the full length although only the first ten pieces have been placed.
  EXPECT_EQ(LevelEndX(), SeriesWidth());

  engine::GameObject& bird = t.AddRunner({-2.0f, 5.0f, 0.0f});
  constexpr float kSpeed = 10.0f;
  // Instance IDs are kept from frame to frame instead of pointers, so a piece that has left the
  // queue can be looked up again in the world.
  std::vector<engine::InstanceId> previous;
  int unloaded = 0;
  int checkpointIndexSeen = 0;
  // The loop normally ends ten units past the level end; the frame limit keeps a runner that never
  // gets there from looping forever.
  for (int frame = 0; frame < 2400 && bird.GetTransform().Position().x < LevelEndX() + 10.0f; ++frame) {
    bird.GetTransform().Translate({kSpeed * static_cast<float>(yolkrise::testing::kFrame), 0.0f, 0.0f});
    t.Step();
    const auto live = LivePieces();
    std::vector<engine::InstanceId> now;
    for (auto* piece : live) now.push_back(piece->GetInstanceId());
    for (engine::InstanceId id : previous) {
      if (std::find(now.begin(), now.end(), id) != now.end()) continue;
      // A piece left the queue: it was behind the bird by the next piece's width and more.
      ++unloaded;
      // The object must still be found: a piece that leaves the queue is kept for reuse, not
      // destroyed.
      const auto* piece = dynamic_cast<const LevelPieceBaseScript*>(t.world.FindObject(id));
      ASSERT_NE(piece, nullptr);
      EXPECT_FALSE(piece->GetGameObject().ActiveSelf());  // parked in the pool
    }
    previous = now;
    const int remaining = total - unloaded;
    // The queue stays at ten until fewer pieces than that are left. With 14 pieces and 6 unloaded,
    // 8 remain, so 8 must be live.
    EXPECT_EQ(static_cast<int>(live.size()), std::min(10, remaining)) << "frame " << frame;
    // No live piece is further behind than its unload trigger plus the 1.5 s unload delay.
    for (auto* piece : live)
      EXPECT_GT(piece->GetTransform().Find("UnloadTrigger")->Position().x + kSpeed * 1.6f, bird.GetTransform().Position().x)
          << piece->PieceID << " frame " << frame;
    // The highest value is kept, so a lower index read in a later frame would not hide that the
    // checkpoint was reached.
    checkpointIndexSeen = std::max(checkpointIndexSeen, yolkrise::SaveFileAccessor::CurrentLevelCheckpointIndex());
  }
  EXPECT_EQ(generator->NextPieceIndex(), total);
  EXPECT_EQ(generator->NextPiecePosition(), SeriesWidth());
  EXPECT_EQ(LevelEndX(), generator->NextPiecePosition());
  // The loop stops about one second after the level end is passed, which is less than the 1.5 s
  // delay, so up to three pieces may still be waiting to unload.
  EXPECT_GE(unloaded, total - 3);  // the last pieces unload too once the bird has gone past them
  EXPECT_EQ(t.log.CountAtLeast(engine::LogLevel::Warning), 0);  // the shipped level builds cleanly

  // The checkpoint passed is the level's first, and it reaches the save file.
  EXPECT_EQ(checkpointIndexSeen, 1);
  // The changes are saved first and two frames are stepped before the record is loaded by its key,
  // so the check covers the stored value and not just the accessor's view of it.
  yolkrise::SaveFileAccessor::SaveChanges();
  t.Step(2);
  EXPECT_EQ(yolkrise::PersistenceService::Load<yolkrise::SaveFile>("YOLKRISE_SAVE_FILE").LevelProgressionData.CurrentLevelCheckpointIndex,
            1);
}

}  // namespace
