/*
 * Checks the score rules from the plain data record up to the facade that the game uses. ScoreData
 * limits its values; ScoreUtility picks the record for the current game type and keeps a masked
 * cache of the current score; PlayerDeathFlow records a finished run into the save file. The
 * fixture runs a bird strip so that the managers behind the facade exist, and the last test covers
 * the facade without them.
 */
#include <gtest/gtest.h>

#include "core/persistence/save_file_accessor.hpp"
#include "core/save/score_data.hpp"
#include "core/security/security_helper.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/flow/player_death_flow.hpp"
#include "gameplay/score/score_utility.hpp"
#include "tests/support/bird_strip.hpp"

namespace {

using yolkrise::GameFlowManager;
using yolkrise::PlayerDeathFlow;
using yolkrise::GameType;
using yolkrise::SaveFileAccessor;
using yolkrise::ScoreData;
using yolkrise::ScoreUtility;

TEST(ScoreData, ValuesNeverGoBelowZero) {
  ScoreData score;
  score.AddToCurrentScore(4);
  score.SetHighScore(7);
  // 4 - 10 would be -6 and is held at 0. The high score is a value of its own and stays at 7.
  score.AddToCurrentScore(-10);
  EXPECT_EQ(score.CurrentScore(), 0);
  EXPECT_EQ(score.TotalLifetimeScore(), 0);
  EXPECT_EQ(score.HighScore(), 7);
  score.AddToCurrentScore(2'147'483'000);
  // The sum would be 2,147,484,000, which is 353 over the largest 32-bit value.
  score.AddToCurrentScore(1'000);
  EXPECT_EQ(score.CurrentScore(), 2'147'483'647);  // held at the top of the range, not wrapped

  ScoreData stored;
  // Written straight into the fields, past the setters that limit values. Clamped returns a
  // corrected copy: -5 becomes 0, and the valid 3 is kept.
  stored._HighScore = -5;
  stored._CurrentScore = 3;
  const ScoreData copy = stored.Clamped();
  EXPECT_EQ(copy.HighScore(), 0);
  EXPECT_EQ(copy.CurrentScore(), 3);
}

// The score facade over the running game's score manager and save file.
class Scores : public ::testing::Test {
 protected:
  void SetUp() override {
    strip.Ground(-10.0f, 40.0f);
    strip.StartUp({0.0f, 0.46f});
  }
  yolkrise::testing::BirdStrip strip;
};

TEST_F(Scores, EachGameTypeKeepsItsOwnScoreHighScoreAndLifetimeTotal) {
  GameFlowManager::SetGameType(GameType::Normal);
  ScoreUtility::AddToCurrentScore(40);
  PlayerDeathFlow::RecordScore(ScoreUtility::CurrentScore());
  // The reset clears the run score only: the high score stays at 40, and the lifetime total later
  // reads 40 + 25 = 65.
  ScoreUtility::ResetCurrentScore();
  ScoreUtility::AddToCurrentScore(25);
  PlayerDeathFlow::RecordScore(ScoreUtility::CurrentScore());  // lower: no new high score
  EXPECT_FALSE(PlayerDeathFlow::HasNewHighScore());

  GameFlowManager::SetGameType(GameType::DailyChallenge);
  EXPECT_EQ(ScoreUtility::CurrentScore(), 0);
  ScoreUtility::AddToCurrentScore(100);
  ScoreUtility::ResetCurrentScore();  // a daily challenge keeps its run score
  EXPECT_EQ(ScoreUtility::CurrentScore(), 100);
  PlayerDeathFlow::RecordScore(ScoreUtility::CurrentScore());
  EXPECT_TRUE(PlayerDeathFlow::HasNewHighScore());

  // A mini-game and every other type score on the classic record.
  GameFlowManager::SetGameType(GameType::MiniGame);
  // The 25 left by the second classic run, not the 100 of the daily challenge played in between.
  EXPECT_EQ(ScoreUtility::CurrentScore(), 25);
  EXPECT_EQ(ScoreUtility::HighScore(), 40);
  EXPECT_EQ(ScoreUtility::ClassicScore()->TotalLifetimeScore(), 65);
  EXPECT_EQ(ScoreUtility::DailyChallengeScore()->TotalLifetimeScore(), 100);
  EXPECT_EQ(ScoreUtility::DailyChallengeScore()->HighScore(), 100);
  EXPECT_EQ(ScoreUtility::LiveEventScore()->TotalLifetimeScore(), 0);

  // Recorded scores were stored in the save record of their kind.
  EXPECT_EQ(SaveFileAccessor::ClassicScoreData()->HighScore(), 40);
  EXPECT_EQ(SaveFileAccessor::ClassicScoreData()->CurrentScore(), 25);
  EXPECT_EQ(SaveFileAccessor::DailyChallengeScoreData()->HighScore(), 100);
  // The saved total matches the classic record alone; the daily challenge's 100 is not in it.
  EXPECT_EQ(SaveFileAccessor::TotalLifetimeScore(), 65);
}

TEST_F(Scores, TheCacheNeverAnswersTheScoreOfAnotherGameType) {
  GameFlowManager::SetGameType(GameType::DailyChallenge);
  ScoreUtility::AddToCurrentScore(70);
  GameFlowManager::SetGameType(GameType::Normal);
  ScoreUtility::AddToCurrentScore(9);
  EXPECT_EQ(ScoreUtility::CurrentScore(), 9);  // fills the cache for the classic record
  // The cache now holds 9 for the classic record. Changing the type must drop or bypass it, or the
  // daily challenge would read 9 instead of 70.
  GameFlowManager::SetGameType(GameType::DailyChallenge);
  EXPECT_EQ(ScoreUtility::CurrentScore(), 70);
  GameFlowManager::SetGameType(GameType::Normal);
  EXPECT_EQ(ScoreUtility::CurrentScore(), 9);
}

TEST_F(Scores, TheScoreIsHeldMaskedInMemory) {
  const std::int32_t multiplier = yolkrise::SecurityHelper::RandomMultiplier();
  // With a multiplier of 1 the masked value would equal the plain score and the test would prove
  // nothing.
  ASSERT_GT(multiplier, 1);  // the security manager drew it at start-up
  GameFlowManager::SetGameType(GameType::Normal);
  ScoreUtility::SetCurrentScore(250);
  EXPECT_FALSE(ScoreUtility::MaskedCurrentScore().has_value());  // a write empties the cache
  EXPECT_EQ(ScoreUtility::CurrentScore(), 250);
  // The read just before filled the cache. The product is taken in 64 bits because 250 times the
  // multiplier may not fit in 32.
  EXPECT_EQ(ScoreUtility::MaskedCurrentScore(), std::int64_t{250} * multiplier);
  ScoreUtility::SetCurrentScore(-3);
  EXPECT_EQ(ScoreUtility::CurrentScore(), 0);
}

TEST(ScoresWithoutManager, ReadsAnswerZeroAndWritesAreDropped) {
  // Clears whatever an earlier test in the same process left in the facade.
  ScoreUtility::Reset();
  ScoreUtility::AddToCurrentScore(10);
  ScoreUtility::SetHighScore(10);
  EXPECT_EQ(ScoreUtility::CurrentScore(), 0);
  EXPECT_EQ(ScoreUtility::HighScore(), 0);
  EXPECT_EQ(ScoreUtility::ActiveScoreData(), nullptr);
}

}  // namespace
