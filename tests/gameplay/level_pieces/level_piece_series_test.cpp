/*
 * These tests cover the data behind a level: how named sets expand into a list of piece IDs, how
 * piece records and names are looked up, and how progress along the level is worked out. A series
 * reads its sets from the configuration in the static holder, so the fixture publishes a small one
 * before each test and removes it afterwards. The libraries and the length tracker need no
 * configuration and are tested without the fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/config/app_config_holder.hpp"
#include "core/config/shared_app_config.hpp"
#include "engine/log/log.hpp"
#include "engine/serialization/json_fields.hpp"
#include "gameplay/level_pieces/level_piece_info_library.hpp"
#include "gameplay/level_pieces/level_piece_length_tracker.hpp"
#include "gameplay/level_pieces/level_piece_library.hpp"
#include "gameplay/level_pieces/level_piece_series.hpp"

namespace {

using yolkrise::LevelInfo;
using yolkrise::LevelPieceSeries;
using Ids = std::vector<std::string>;

class LevelPieceSeriesTest : public ::testing::Test {
 protected:
  LevelPieceSeriesTest() {
    auto config = std::make_shared<yolkrise::SharedAppConfig>();
    // The blank parts in B's text must not become pieces: "b1::b2:" yields just b1 and b2. "Empty"
    // is a known name with no pieces, which is a different case from a name that is not listed.
    config->LevelPieceSet = {{"A", "a1:a2"}, {"B", "b1::b2:"}, {"C", "c1"}, {"Empty", ""}};
    vantrel::AppConfigHolder::SetConfig(config);
  }
  ~LevelPieceSeriesTest() override { vantrel::AppConfigHolder::SetConfig(nullptr); }

  // Goes through the LevelInfo form of Init, which checks the checkpoint and drops empty set
  // names; the text form tested further down does neither.
  static LevelPieceSeries For(const std::string& sets, int checkpoint) {
    LevelInfo level;
    level.LevelPieces = sets;
    LevelPieceSeries series;
    series.Init(level, checkpoint);
    return series;
  }
};

// Each checkpoint passed drops one set and the CP1 after it, so index 1 of "A:B:C" starts at b1.
// Three sets allow indexes 0 to 2: 5 is brought down to 2 and −1 up to 0, and both are flagged as
// invalid.
TEST_F(LevelPieceSeriesTest, SetsAreJoinedByCheckpointsAndAResumedLevelStartsAfterItsCheckpoint) {
  struct Case {
    const char* sets;
    int checkpoint;
    Ids pieces;
    int valid;
    bool invalid;
  };
  const Case cases[] = {
      {"A:B:C", 0, {"a1", "a2", "CP1", "b1", "b2", "CP1", "c1"}, 0, false},
      {"A:B:C", 1, {"b1", "b2", "CP1", "c1"}, 1, false},
      {"A:B:C", 2, {"c1"}, 2, false},
      {"A:B:C", 5, {"c1"}, 2, true},
      {"A:B:C", -1, {"a1", "a2", "CP1", "b1", "b2", "CP1", "c1"}, 0, true},
      {"A", 0, {"a1", "a2"}, 0, false},        // one set: no checkpoint
      {"::A::C:", 0, {"a1", "a2", "CP1", "c1"}, 0, false},  // empty set names are dropped
      {"", 0, {}, 0, true},                    // no sets: checkpoint 0, never -1
  };
  for (const Case& c : cases) {
    const LevelPieceSeries series = For(c.sets, c.checkpoint);
    const std::string what = std::string(c.sets) + " @" + std::to_string(c.checkpoint);
    EXPECT_EQ(series.LevelPieceIDs, c.pieces) << what;
    EXPECT_EQ(series.ValidCheckpointIndex, c.valid) << what;
    EXPECT_EQ(series.IsCurrentCheckpointIndexInvalid, c.invalid) << what;
  }
}

TEST_F(LevelPieceSeriesTest, AMissingOrEmptySetIsLoggedAndTheRestIsBuilt) {
  // The capture has to exist before the series is built, since the messages are logged during
  // Init.
  engine::LogCapture log;
  const LevelPieceSeries series = For("A:Nope:Empty:C", 0);
  // Four names give three joins, so the checkpoints stay even around sets that add no pieces.
  // Later checkpoints therefore keep their numbers when a set is missing.
  EXPECT_EQ(series.LevelPieceIDs, (Ids{"a1", "a2", "CP1", "CP1", "CP1", "c1"}));
  EXPECT_TRUE(log.Contains("Missing Data From Level Piece Set: Nope is empty or nonexistant."));
  EXPECT_TRUE(log.Contains("Missing Data From Level Piece Set: Empty is empty or nonexistant."));
}

TEST_F(LevelPieceSeriesTest, TheTextFormsTakeSetsOrPiecesAsWritten) {
  LevelPieceSeries sets;
  engine::LogCapture log;
  // Here the text is split as written, so "A::C" counts as three sets and gets two checkpoints,
  // while the LevelInfo form would give one.
  sets.Init("A::C");  // the empty name is a set of its own, which is missing
  EXPECT_EQ(sets.LevelPieceIDs, (Ids{"a1", "a2", "CP1", "CP1", "c1"}));
  EXPECT_TRUE(log.Contains("Missing Data From Level Piece Set:  is empty"));
  LevelPieceSeries pieces;
  // These names are taken as pieces, not sets: no checkpoints are put between them, and repeats
  // are kept.
  pieces.InitWithPieces("LP1:LP2:LP2");
  EXPECT_EQ(pieces.LevelPieceIDs, (Ids{"LP1", "LP2", "LP2"}));
}

TEST(LevelPieceLibraries, LookupsAreExactAndDrawsStayInTheList) {
  yolkrise::LevelPieceInfoLibrary library;
  std::vector<std::string> errors;
  engine::serialization::OverwriteFromJson(
      engine::serialization::Json::parse(R"({"_LevelPieceInfoList": [{"PieceID": "LP1", "PieceLength": 12},
                                                                    {"PieceID": "LP1", "PieceLength": 99}]})"),
      library);
  ASSERT_NE(library.GetLevelPieceInfoWithID("LP1"), nullptr);
  EXPECT_EQ(library.GetLevelPieceInfoWithID("LP1")->PieceLength, 12);  // the first record wins
  // The lookup is case-sensitive, so an ID must be written exactly as in the library.
  EXPECT_EQ(library.GetLevelPieceInfoWithID("lp1"), nullptr);

  yolkrise::LevelPieceLibrary names;
  // An empty list gives an empty name, so the draw needs no check by its caller.
  EXPECT_EQ(names.GetRandomPieceName(), "");
  names.LevelPieceNames = {"Only"};
  // Draws are random, so they are repeated to catch an index past the end; with one name there is
  // only one valid result.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(names.GetRandomPieceName(), "Only");
  names.LevelPieceNames = {"A", "B"};
  for (int i = 0; i < 20; ++i) {
    const std::string name = names.GetRandomPieceName();
    EXPECT_TRUE(name == "A" || name == "B") << name;
  }
}

// The expected values fit the position divided by the total length minus 1, so a total of 1 would
// divide by zero and has to give 0 instead. With a total of 11, position 5 gives 5 / 10 = 0.5.
TEST(LevelPieceLengthTrackerTest, TheProgressNeverDividesByZero) {
  using yolkrise::LevelPieceLengthTracker;
  // The tracker's state is static and may hold values from an earlier test, so the test starts by
  // resetting it.
  LevelPieceLengthTracker::Reset();
  EXPECT_EQ(LevelPieceLengthTracker::ProgressAt(5.0f), 0.0f);
  LevelPieceLengthTracker::SetTotalLength(1.0f);
  EXPECT_EQ(LevelPieceLengthTracker::ProgressAt(5.0f), 0.0f);
  LevelPieceLengthTracker::SetTotalLength(0.0f);  // ignored
  LevelPieceLengthTracker::SetTotalLength(11.0f);
  EXPECT_FLOAT_EQ(LevelPieceLengthTracker::ProgressAt(5.0f), 0.5f);
  LevelPieceLengthTracker::AddRewardedEnemyPosition(3.0f);
  LevelPieceLengthTracker::Reset();
  EXPECT_TRUE(LevelPieceLengthTracker::RewardedEnemyPositions().empty());
  EXPECT_EQ(LevelPieceLengthTracker::TotalLength(), 0.0f);
}

}  // namespace
