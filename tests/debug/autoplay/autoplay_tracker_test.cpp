/*
 * Feeds the autoplay tracker made-up runs frame by frame and compares its report with counts
 * worked out by hand, then checks the text lines made from a report. The tracker takes no
 * arguments when it observes: it reads the game's state, type, level and coins from static places,
 * so the tests set those and need no world. Levels and challenges go into separate lists, and a
 * limit that is exceeded ends the run as stuck. The formatting tests fill reports directly and do
 * not use the tracker.
 */
#include <gtest/gtest.h>

#include <vector>

#include "debug/autoplay/autoplay_tracker.hpp"
#include "gameplay/facades/analytics_game_data_service.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/levels/current_level_utility.hpp"

namespace {

using yolkrise::AutoplayOutcome;
using yolkrise::AutoplayTracker;
using yolkrise::GameState;

// A stretch of frames in one game state and game type, playing one level (as the game says: a
// challenge started from the title reports the next level), with the coins of the run so far.
struct Stretch {
  GameState state;
  int frames;
  int level = 1;
  // This is a running total for the current attempt, so it repeats over the stretches of one
  // attempt and starts again with the next.
  int coins = 0;
  yolkrise::GameType type = yolkrise::GameType::Normal;
};

// Frames run from the level's first frame in play to its first win frame, including deaths and the
// idle time between attempts. Five idle, ten in play and four won give 10 + 1 = 11. A death counts
// once however many frames it lasts, and the coins of the attempts add up: 2 + 1 + 4 = 7.
struct Expected {
  int level;
  AutoplayOutcome outcome;
  int deaths;
  int coins;
  long frames;
};

// A challenge spans its revivals: 10 in play, 3 dead, 5 in play and 2 dead make one lost challenge
// of 20 frames with 2 deaths. The idle frame that shows it is over is not counted.
struct ExpectedChallenge {
  yolkrise::GameType type;
  AutoplayOutcome outcome;
  int deaths;
  long frames;
};

struct TrackerCase {
  const char* name;
  // Empty braces leave the tracker's default limits in force.
  AutoplayTracker::Limits limits;
  std::vector<Stretch> frames;
  bool finish;  // the run's frames ran out at the end
  std::vector<Expected> levels;
  bool stuck;
  // The default lets cases without a challenge leave this out, and the test then expects an empty
  // list.
  std::vector<ExpectedChallenge> challenges = {};
};

constexpr GameState kIdle = GameState::Idle;
constexpr GameState kPlay = GameState::InGame;
constexpr GameState kDeath = GameState::Death;
constexpr GameState kWin = GameState::Win;
constexpr yolkrise::GameType kNormal = yolkrise::GameType::Normal;
// The title screen between a challenge and a level reports this type, which is how the cases show
// that a lost challenge is over.
constexpr yolkrise::GameType kUnset = yolkrise::GameType::Unset;
constexpr yolkrise::GameType kDaily = yolkrise::GameType::DailyChallenge;
constexpr yolkrise::GameType kEventGame = yolkrise::GameType::LiveEventChallenge;

// The limits stand in this order: deaths in a level, frames in a level, frames of waiting for the
// next level, frames in a challenge. With {12, 10, 1000, 20} a challenge is given up at 20 frames,
// not at the level's 10. In the case of the level that goes on after a challenge, 4 + 2 + 2 frames
// before it and 2 + 3 + 1 after it make 14, while the challenge keeps its own 5 + 1 = 6.
const TrackerCase kCases[] = {
    {"WonAtTheFirstTry", {}, {{kIdle, 5}, {kPlay, 10, 1, 3}, {kWin, 4, 1, 3}}, false, {{1, AutoplayOutcome::Won, 0, 3, 11}}, false},
    {"DeathsUntilTheWinCountTheirCoins",
     {},
     {{kIdle, 2}, {kPlay, 5, 1, 2}, {kDeath, 3, 1, 2}, {kIdle, 2}, {kPlay, 5, 1, 1}, {kDeath, 1, 1, 1}, {kPlay, 4, 1, 4}, {kWin, 1, 1, 4}},
     false,
     {{1, AutoplayOutcome::Won, 2, 7, 21}},
     false},
    {"TwoLevelsOneAfterTheOther",
     {},
     {{kPlay, 3, 1}, {kWin, 2, 1}, {kIdle, 2, 2}, {kPlay, 6, 2}, {kWin, 1, 2}},
     false,
     {{1, AutoplayOutcome::Won, 0, 0, 4}, {2, AutoplayOutcome::Won, 0, 0, 7}},
     false},
    {"TooManyDeathsGiveTheLevelUp",
     {2, 1000, 1000},
     {{kPlay, 3}, {kDeath, 1}, {kPlay, 3}, {kDeath, 1}, {kIdle, 5}},
     false,
     {{1, AutoplayOutcome::GaveUp, 2, 0, 8}},
     true},
    {"ALevelThatTakesTooLongIsGivenUp", {12, 20, 1000}, {{kPlay, 30}}, false, {{1, AutoplayOutcome::GaveUp, 0, 0, 20}}, true},
    {"NoNextLevelEndsTheRun", {12, 1000, 10}, {{kPlay, 3}, {kWin, 1}, {kIdle, 9}}, false, {{1, AutoplayOutcome::Won, 0, 0, 4}}, true},
    {"TheLevelInPlayWhenTheFramesRunOut", {}, {{kPlay, 7}}, true, {{1, AutoplayOutcome::Unfinished, 0, 0, 7}}, false},
    // Lost, revived, lost again and home: one challenge, and no attempt at the next level.
    {"ADailyChallengeBetweenTwoLevelsIsCountedApart",
     {},
     {{kPlay, 3, 1}, {kWin, 1, 1}, {kIdle, 2, 2, 0, kUnset}, {kPlay, 10, 2, 0, kDaily}, {kDeath, 3, 2, 0, kDaily},
      {kPlay, 5, 2, 0, kDaily}, {kDeath, 2, 2, 0, kDaily}, {kIdle, 3, 2, 0, kUnset}, {kPlay, 6, 2}, {kWin, 1, 2}},
     false,
     {{1, AutoplayOutcome::Won, 0, 0, 4}, {2, AutoplayOutcome::Won, 0, 0, 7}},
     false,
     {{kDaily, AutoplayOutcome::Lost, 2, 20}}},
    // The level lost before the challenge goes on after it, without the challenge's frames.
    {"ALevelLostBeforeAChallengeGoesOnAfterIt",
     {},
     {{kPlay, 4, 3}, {kDeath, 2, 3}, {kIdle, 2, 3, 0, kUnset}, {kPlay, 5, 3, 0, kDaily}, {kDeath, 1, 3, 0, kDaily},
      {kIdle, 2, 3, 0, kUnset}, {kPlay, 3, 3}, {kWin, 1, 3}},
     false,
     {{3, AutoplayOutcome::Won, 1, 0, 14}},
     false,
     {{kDaily, AutoplayOutcome::Lost, 1, 6}}},
    {"AChallengeFinishedEndsAtItsEnd",
     {},
     {{kPlay, 8, 1, 0, kDaily}, {kWin, 2, 1, 0, kDaily}, {kIdle, 2, 1, 0, kDaily}},
     false,
     {},
     false,
     {{kDaily, AutoplayOutcome::Won, 0, 9}}},
    {"ALiveEventGameIsAChallengeToo",
     {},
     {{kPlay, 5, 1, 0, kEventGame}, {kDeath, 1, 1, 0, kEventGame}, {kIdle, 1, 1, 0, kUnset}},
     false,
     {},
     false,
     {{kEventGame, AutoplayOutcome::Lost, 1, 6}}},
    // Frames in a challenge are no wait for the next level.
    {"AChallengeLongerThanTheWaitBetweenLevelsIsNoStall",
     {12, 1000, 10},
     {{kPlay, 3, 1}, {kWin, 1, 1}, {kIdle, 4, 2, 0, kUnset}, {kPlay, 30, 2, 0, kDaily}, {kDeath, 1, 2, 0, kDaily},
      {kIdle, 5, 2, 0, kUnset}, {kPlay, 2, 2}, {kWin, 1, 2}},
     false,
     {{1, AutoplayOutcome::Won, 0, 0, 4}, {2, AutoplayOutcome::Won, 0, 0, 3}},
     false,
     {{kDaily, AutoplayOutcome::Lost, 1, 31}}},
    {"AChallengeThatTakesTooLongIsGivenUp",
     {12, 10, 1000, 20},
     {{kPlay, 30, 1, 0, kDaily}},
     false,
     {},
     true,
     {{kDaily, AutoplayOutcome::GaveUp, 0, 20}}},
    {"TheChallengeInPlayWhenTheFramesRunOut", {}, {{kPlay, 7, 1, 0, kDaily}}, true, {}, false, {{kDaily, AutoplayOutcome::Unfinished, 0, 7}}},
};

class AutoplayTracking : public ::testing::TestWithParam<TrackerCase> {
 protected:
  // These values are static and outlive the test, so they are put back for whichever test runs
  // next in the same process.
  ~AutoplayTracking() override {
    yolkrise::GameStateUtility::State = GameState::Idle;
    yolkrise::GameStateUtility::Type = yolkrise::GameType::Unset;
    yolkrise::CurrentLevelUtility::SetPlayingLevel(0);
    yolkrise::AnalyticsGameDataService::Reset();
  }
};

TEST_P(AutoplayTracking, CountsEachLevelFromItsFirstGameToItsEndAndEachChallengeApart) {
  const TrackerCase& c = GetParam();
  AutoplayTracker tracker(c.limits);
  long frames = 0;
  for (const Stretch& stretch : c.frames) {
    // The whole picture of a stretch is set before its first Observe, so the tracker does not see
    // a new state paired with the old level, type or coins.
    yolkrise::CurrentLevelUtility::SetPlayingLevel(stretch.level);
    yolkrise::AnalyticsGameDataService::AnalyticsGameData().CoinsEarnedInLevel = stretch.coins;
    yolkrise::GameStateUtility::Type = stretch.type;
    yolkrise::GameStateUtility::State = stretch.state;
    for (int i = 0; i < stretch.frames; ++i, ++frames) tracker.Observe();
  }
  // Finish closes whatever is still in play as Unfinished: seven frames in play give an entry of 7
  // frames.
  if (c.finish) tracker.Finish();

  const auto& report = tracker.Report();
  // The total covers every observed frame, including those after the tracker gave up: in the case
  // with 30 frames in play the level stops at 20, but the report says 30.
  EXPECT_EQ(report.frames, frames);
  EXPECT_EQ(tracker.IsStuck(), c.stuck);
  // The loop indexes both lists by the same number, so the sizes must match before it starts.
  ASSERT_EQ(report.levels.size(), c.levels.size());
  for (std::size_t i = 0; i < c.levels.size(); ++i) {
    const auto& got = report.levels[i];
    const Expected& want = c.levels[i];
    EXPECT_EQ(got.level, want.level) << "level " << i;
    EXPECT_EQ(got.outcome, want.outcome) << "level " << i;
    EXPECT_EQ(got.deaths, want.deaths) << "level " << i;
    EXPECT_EQ(got.coins, want.coins) << "level " << i;
    EXPECT_EQ(got.frames, want.frames) << "level " << i;
  }
  ASSERT_EQ(report.challenges.size(), c.challenges.size());
  for (std::size_t i = 0; i < c.challenges.size(); ++i) {
    const auto& got = report.challenges[i];
    EXPECT_EQ(got.type, c.challenges[i].type) << "challenge " << i;
    EXPECT_EQ(got.outcome, c.challenges[i].outcome) << "challenge " << i;
    EXPECT_EQ(got.deaths, c.challenges[i].deaths) << "challenge " << i;
    EXPECT_EQ(got.frames, c.challenges[i].frames) << "challenge " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, AutoplayTracking, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AutoplayReportLines, CountEachThingInTheSingularOrThePluralWithTheLastLevelsScore) {
  yolkrise::AutoplayReport report;
  // The values after the outcome are deaths, score, coins, frames, perfect landings, fevers,
  // bullets, kills and blocks destroyed. Level 3 has 1 nearly everywhere to bring out the singular
  // words; level 4 brings out the plurals, including the zeros.
  report.levels = {{3, AutoplayOutcome::Won, 1, 420, 1, 1830, 1, 1, 1, 1, 1},
                   {4, AutoplayOutcome::GaveUp, 12, 35, 0, 36000, 5, 0, 40, 3, 2}};
  // The summary prints this total and does not add up the levels, which would give 1830 + 36000 =
  // 37830.
  report.frames = 40000;
  // The hash is printed as hexadecimal padded to 16 digits, so short values keep the same width.
  report.playHash = 0xabc;
  EXPECT_EQ(yolkrise::FormatLevelLine(report.levels[0]),
            "Level 3: won, 1 death, score 420, 1 coin, 1830 frames, 1 perfect landing, 1 fever, 1 bullet, 1 kill, "
            "1 block destroyed");
  EXPECT_EQ(yolkrise::FormatLevelLine(report.levels[1]),
            "Level 4: gave up, 12 deaths, score 35, 0 coins, 36000 frames, 5 perfect landings, 0 fevers, 40 bullets, "
            "3 kills, 2 blocks destroyed");
  // Deaths, coins and the play counts are sums over the levels, such as 1 + 12 = 13 deaths and 1 +
  // 40 = 41 bullets. The score is the last level's 35, not a sum.
  EXPECT_EQ(yolkrise::FormatSummary(report),
            "Autoplay: 2 levels, 1 won, 13 deaths, score 35, 1 coin, 40000 frames, 6 perfect landings, 1 fever, "
            "41 bullets, 4 kills, 3 blocks destroyed, play hash 0000000000000abc");
}

TEST(AutoplayReportLines, AChallengeHasALineOfItsOwnAndTheSummaryCountsThem) {
  yolkrise::AutoplayReport report;
  report.levels = {{3, AutoplayOutcome::Won, 0, 420, 1, 1830, 0, 0, 0, 0, 0}};
  // After type and outcome come deaths, score, coins and frames. The second entry has a single
  // coin and a single frame to check those singular forms.
  report.challenges = {{kDaily, AutoplayOutcome::Lost, 1, 230, 4, 1800}, {kEventGame, AutoplayOutcome::Won, 0, 90, 1, 1}};
  report.frames = 5000;
  report.playHash = 0xabc;
  EXPECT_EQ(yolkrise::FormatChallengeLine(report.challenges[0]), "Daily challenge: lost, 1 death, score 230, 4 coins, 1800 frames");
  EXPECT_EQ(yolkrise::FormatChallengeLine(report.challenges[1]), "Live-event game: won, 0 deaths, score 90, 1 coin, 1 frame");
  // The challenges add nothing to the summary's other numbers: it says 0 deaths and 1 coin
  // although the daily challenge had 1 death and 4 coins. Their number appears before the hash,
  // and the part is left out when there are none, as in the test above.
  EXPECT_EQ(yolkrise::FormatSummary(report),
            "Autoplay: 1 level, 1 won, 0 deaths, score 420, 1 coin, 5000 frames, 0 perfect landings, 0 fevers, "
            "0 bullets, 0 kills, 0 blocks destroyed, 2 challenges, play hash 0000000000000abc");
}

}  // namespace
