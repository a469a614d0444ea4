/*
 * These tests check how the generator turns a list of piece IDs into placed pieces, and how it
 * keeps a queue of ten going as pieces unload. The fixture writes small piece prefabs and a table
 * of their lengths, and Generate hands the generator a series and starts it. Each result is then
 * compared with positions worked out by hand from the widths. The level end, the confiner and the
 * static length tracker are checked along with the queue, as they have to follow the same running
 * position.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gameplay/level_pieces/level_confiner.hpp"
#include "gameplay/level_pieces/level_piece_series_generator.hpp"
#include "tests/gameplay/level_pieces/piece_test_world.hpp"

namespace {

using yolkrise::LevelPieceBaseScript;
using yolkrise::LevelPieceLengthTracker;
using yolkrise::LevelPieceSeries;
using yolkrise::LevelPieceSeriesGenerator;
using yolkrise::testing::PieceTestWorld;

class SeriesGeneratorTest : public ::testing::Test {
 protected:
  // The length table agrees with the prefab widths, so a test has to rewrite it to see the
  // generator deal with a mismatch. CP1 also gets a trigger and a revive point as children, and
  // its script fields refer to them by name.
  SeriesGeneratorTest() {
    t.WritePiece("P4", 4);
    t.WritePiece("P6", 6);
    t.WritePiece("Enemy", 5, R"(, "HasRewardedEnemy": true)");
    t.WritePiece("CP1", 8, R"(, "_CheckpointTrigger": {"ref": "Flag"}, "_Checkpoint": {"ref": "Revive"})",
                 R"(, {"name": "Flag", "transform": {"position": {"x": 4}}, "components": [
                        {"type": "BoxCollider2D", "fields": {"IsTrigger": true, "Size": {"x": 1, "y": 30}}},
                        {"type": "CheckpointTrigger"}]},
                      {"name": "Revive", "transform": {"position": {"x": 4, "y": 2}}})");
    t.WriteLengths({{"P4", 4}, {"P6", 6}, {"Enemy", 5}, {"CP1", 8}});
    t.AddPool();
    generator = &t.AddGenerator();
  }

  // The series and the checkpoint index must both be set before GenerateLevel, which works from
  // them.
  void Generate(std::vector<std::string> ids, int checkpointIndex = 0) {
    auto series = std::make_shared<LevelPieceSeries>();
    series->LevelPieceIDs = std::move(ids);
    generator->CurrentLevelPieceSeries = series;
    generator->CurrentCPIndex = checkpointIndex;
    generator->GenerateLevel();
  }
  // Empty slots are shown as "-", so comparisons also prove the queue's fixed size of ten and
  // where its pieces end.
  std::vector<std::string> QueuedIds() const {
    std::vector<std::string> ids;
    for (const auto& piece : generator->LevelPieceQueue()) ids.push_back(piece ? piece->PoolingID : "-");
    return ids;
  }
  std::vector<float> QueuedX() const {
    std::vector<float> xs;
    for (const auto& piece : generator->LevelPieceQueue())
      if (piece) xs.push_back(piece->GetTransform().Position().x);
    return xs;
  }
  float LevelEndX() const { return t.world.FindGameObject("LevelGenerator")->GetTransform().Find("LevelEnd")->Position().x; }
  // The slot must hold a piece, since it is dereferenced. Indexes shift when a piece unloads, so
  // the same index can name another piece after each unload.
  LevelPieceBaseScript& Slot(int i) const { return *generator->LevelPieceQueue()[static_cast<std::size_t>(i)]; }

  PieceTestWorld t;
  LevelPieceSeriesGenerator* generator = nullptr;
};

// Each piece starts where the one before it ends: widths 4, 6 and 4 give 0, 4 and 10, and the
// level ends at 14.
TEST_F(SeriesGeneratorTest, AShortSeriesIsPlacedWholeAndNothingFollows) {
  Generate({"P4", "P6", "P4"});
  EXPECT_EQ(QueuedIds(), (std::vector<std::string>{"P4", "P6", "P4", "-", "-", "-", "-", "-", "-", "-"}));
  EXPECT_EQ(QueuedX(), (std::vector<float>{0, 4, 10}));
  EXPECT_EQ(generator->LevelLength(), 14.0f);
  EXPECT_EQ(LevelEndX(), 14.0f);
  EXPECT_EQ(LevelPieceLengthTracker::TotalLength(), 14.0f);
  // Each unload trigger stands past the next piece: width + 5 + the next piece's width.
  EXPECT_EQ(Slot(0).GetTransform().Find("Unload")->LocalPosition().x, 4.0f + 5.0f + 6.0f);
  // Unloading the pieces of a used-up series leaves them out of the queue, each once.
  Slot(0).Unload();
  EXPECT_EQ(QueuedIds()[0], "P6");
  // The queue is now P6, P4, so slot 1 is the last piece. Unloading it takes the P6 with it, which
  // is why one P6 and two P4 are parked below.
  Slot(1).Unload();  // the last P4: the P6 before it goes first
  EXPECT_EQ(QueuedIds()[0], "-");
  t.Step();
  EXPECT_EQ(t.world.FindObjectOfType<yolkrise::LevelPiecePool>()->ParkedCount("P4"), 2u);
  EXPECT_EQ(t.world.FindObjectOfType<yolkrise::LevelPiecePool>()->ParkedCount("P6"), 1u);
}

TEST_F(SeriesGeneratorTest, TenPiecesStayAliveAndEachUnloadAddsOneOnTheRight) {
  std::vector<std::string> ids(20, "P4");
  ids[11] = "Enemy";
  ids[3] = "Enemy";
  Generate(ids);
  EXPECT_EQ(generator->NextPieceIndex(), 10);
  auto& confiner = *t.world.FindObjectOfType<yolkrise::LevelConfiner>();
  // The confiner spans the ten live pieces, nine of width 4 and one enemy of width 5, plus 1,
  // which makes 42.
  EXPECT_EQ(confiner.Width(), 1 + 4 * 9 + 5);
  // The first ten pieces end at 41, so the eleventh is placed there, and the queue now starts with
  // the second piece at 4.
  Slot(0).Unload();
  EXPECT_EQ(generator->NextPieceIndex(), 11);
  EXPECT_EQ(QueuedX().front(), 4.0f);
  EXPECT_EQ(QueuedX().back(), 41.0f);
  EXPECT_EQ(confiner.OffsetX(), 4);
  // A piece further on unloads the ones before it first, one new piece for each.
  Slot(3).Unload();
  EXPECT_EQ(generator->NextPieceIndex(), 15);
  EXPECT_EQ(QueuedX().front(), 21.0f);  // the queue starts after the unloaded piece
  EXPECT_EQ(QueuedX().size(), 10u);
  EXPECT_EQ(confiner.OffsetX(), 21);
  // Only the rewarded enemy placed after the first ten is recorded, at its left edge.
  EXPECT_EQ(LevelPieceLengthTracker::RewardedEnemyPositions(), (std::vector<float>{45.0f}));
}

// The pieces span 0–6, 6–14, 14–18, 18–26 and 26–30. Numbering goes on from the saved index 2,
// giving 3 and 4, and each distance runs to the checkpoint's right edge: 14 from the start, then
// 26 − 14 = 12.
TEST_F(SeriesGeneratorTest, CheckpointsAreNumberedFromTheSavedIndexWithTheirDistance) {
  Generate({"P6", "CP1", "P4", "CP1", "P4"}, 2);
  const auto first = Slot(1).GetCheckpointTrigger();
  const auto second = Slot(3).GetCheckpointTrigger();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->CheckpointIndex, 3);
  EXPECT_EQ(first->CheckpointDistance, 14.0f);  // from the level start to its right edge
  EXPECT_EQ(second->CheckpointIndex, 4);
  EXPECT_EQ(second->CheckpointDistance, 12.0f);  // from the first checkpoint's end
  EXPECT_EQ(generator->LastCheckpointEnd(), 26.0f);
}

TEST_F(SeriesGeneratorTest, TheLevelEndFollowsTheWidthsWhenTheLengthsDisagreeOrAPieceIsMissing) {
  t.WriteLengths({{"P4", 3}, {"P6", 6}, {"Gone", 7}});
  // The cached resources have to be dropped so that the library is loaded again with the new
  // lengths.
  engine::Resources::Clear();
  // The configured lengths add up to 3 + 7 + 6 + 3 = 19, with none for Unknown, but the pieces
  // that can be made are 4 + 6 + 4 = 14 wide. The placed widths decide, and missing pieces leave
  // no gap in the queue or the positions.
  Generate({"P4", "Gone", "P6", "Unknown", "P4"});
  EXPECT_EQ(QueuedIds(), (std::vector<std::string>{"P4", "P6", "P4", "-", "-", "-", "-", "-", "-", "-"}));
  EXPECT_EQ(generator->NextPiecePosition(), 14.0f);
  EXPECT_EQ(generator->LevelLength(), 14.0f);
  EXPECT_EQ(LevelEndX(), 14.0f);
  EXPECT_EQ(LevelPieceLengthTracker::TotalLength(), 14.0f);
  EXPECT_TRUE(t.log.Contains("Level piece P4 is 4 wide but its configured length is 3"));
  EXPECT_TRUE(t.log.Contains("piece Gone (place 1 of the series) cannot be made"));
  EXPECT_TRUE(t.log.Contains("Level piece Unknown has no length in the piece info library"));
}

// The tracker is static, so values from an earlier level would carry over if generating did not
// reset it.
TEST_F(SeriesGeneratorTest, TheTrackerStartsAfreshForEveryLevel) {
  LevelPieceLengthTracker::AddRewardedEnemyPosition(99.0f);
  LevelPieceLengthTracker::SetTotalLength(500.0f);
  Generate({"P4", "P6"});
  EXPECT_TRUE(LevelPieceLengthTracker::RewardedEnemyPositions().empty());
  EXPECT_EQ(LevelPieceLengthTracker::TotalLength(), 10.0f);
}

TEST_F(SeriesGeneratorTest, TheWholeSeriesCanBeShownAndCleared) {
  auto series = std::make_shared<LevelPieceSeries>();
  series->LevelPieceIDs = {"P4", "P6", "P4"};
  generator->CurrentLevelPieceSeries = series;
  // This path places the pieces without moving the level end or the next index, so both still read
  // 0, yet ClearLevel must hand all three pieces back to the pool.
  generator->LoadLevelCompletely();
  EXPECT_EQ(LevelEndX(), 0.0f);
  generator->ClearLevel();
  t.Step();
  auto& pool = *t.world.FindObjectOfType<yolkrise::LevelPiecePool>();
  EXPECT_EQ(pool.ParkedCount("P4"), 2u);
  EXPECT_EQ(pool.ParkedCount("P6"), 1u);
  EXPECT_EQ(generator->NextPieceIndex(), 0);  // nothing was generated after them
}

}  // namespace
