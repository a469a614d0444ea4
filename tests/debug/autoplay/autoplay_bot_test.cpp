/*
 * Plays the autoplay bot against small built worlds and checks what it sees, when it presses and
 * whether the bird survives. Terrain is laid on a strip and the strip is started; then the bot
 * joins as an ordinary component and acts while the strip steps. The course tests judge a whole
 * run by its result, the sight test asks the bot directly at chosen spots, and the press tests
 * read the touches or their effect on the game. Game state is static, so it is read without going
 * through the strip.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "debug/autoplay/autoplay_bot.hpp"
#include "engine/input/input_system.hpp"
#include "engine/log/log.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "gameplay/mini_games/minigame_tutorial_helper.hpp"
#include "gameplay/player/player_controller.hpp"
#include "gameplay/tutorial/basics_tutorial_level_trigger.hpp"
#include "tests/support/bird_strip.hpp"

namespace {

using yolkrise::AutoplayBot;
using yolkrise::ObjectTag;
using yolkrise::testing::BirdStrip;

// Edges lie half a size from the centre: a ground piece at y -0.5 with height 1 has its top at 0,
// the level the bird runs on.
struct Piece {
  engine::Vec2 centre;
  engine::Vec2 size;
  ObjectTag tag = ObjectTag::TerrainStatic;
};

// A strip of ground with an obstacle around x = 30 that the bird reaches after six seconds.
struct CourseCase {
  const char* name;
  std::vector<Piece> pieces;
  bool needsEggs;
};

// This ground spans x -10 to 30 and the next one 34 to 106, which leaves a gap 4 wide between
// them.
const Piece kGroundBefore{{10.0f, -0.5f}, {40.0f, 1.0f}};
const Piece kGroundAfter{{70.0f, -0.5f}, {72.0f, 1.0f}};
const Piece kWholeGround{{45.0f, -0.5f}, {110.0f, 1.0f}};

// The obstacles start at x 30, apart from the wall of WallThenGap, which stands from 27 to 28 so
// that the bird meets the gap just 2 after it. The wall in Wall is 2 high, the step in HighStep 3
// high and 40 long, and the spikes are 0.5 high and 2 long.
const CourseCase kCourses[] = {
    {"FlatGround", {kWholeGround}, false},
    {"Wall", {kWholeGround, {{30.5f, 1.0f}, {1.0f, 2.0f}}}, true},
    {"HighStep", {kWholeGround, {{50.0f, 1.5f}, {40.0f, 3.0f}}}, true},
    {"Gap", {kGroundBefore, kGroundAfter}, true},
    {"Spikes", {kWholeGround, {{31.0f, 0.25f}, {2.0f, 0.5f}, ObjectTag::TerrainSpike}}, true},
    {"WallThenGap", {kGroundBefore, {{27.5f, 0.75f}, {1.0f, 1.5f}}, kGroundAfter}, true},
};

class AutoplayCourse : public ::testing::TestWithParam<CourseCase> {};

TEST_P(AutoplayCourse, TheBotLaysEggsOnlyForWhatIsAheadAndTheBirdGetsPast) {
  const CourseCase& c = GetParam();
  // The capture is created before the strip, so warnings logged during start-up count against the
  // run as well.
  engine::LogCapture log;
  BirdStrip strip;
  for (const Piece& piece : c.pieces) strip.Block("Terrain", piece.centre, piece.size, piece.tag);
  strip.StartUp({0.0f, 0.46f});
  auto& bot = strip.World().CreateGameObject("Autoplay").AddComponent<AutoplayBot>();
  int eggs = 0;
  strip.Player().EggLaid().Add([&] { ++eggs; });
  strip.StartGame();

  // The wait ends on a death too, so its result alone does not mean success; the checks below tell
  // the two apart. At 5 a second the bird needs about 8 seconds to reach x 40, which leaves 4 to
  // spare.
  const bool passed = strip.StepUntil([&] { return strip.BirdPosition().x > 40.0f || strip.Player().IsDead(); }, 12.0);

  EXPECT_TRUE(passed);
  EXPECT_FALSE(strip.Player().IsDead()) << "died at x " << strip.BirdPosition().x;
  EXPECT_EQ(yolkrise::GameStateUtility::State, yolkrise::GameState::InGame);
  EXPECT_GT(strip.BirdPosition().x, 40.0f);
  if (c.needsEggs)
    EXPECT_GT(eggs, 0);
  else
    EXPECT_EQ(eggs, 0);
  // Past the obstacle, on clear ground, the finger is lifted again.
  strip.StepSeconds(0.5);
  EXPECT_FALSE(bot.IsHolding());
  EXPECT_EQ(log.CountAtLeast(engine::LogLevel::Warning), 0);
}

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Courses, AutoplayCourse, ::testing::ValuesIn(kCourses),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AutoplayBotSight, ReadsAWallAGapAndAClearWayAheadOfTheBird) {
  BirdStrip strip;
  // The ground runs from x -10 to 40 and again from 50 to 70, the wall stands from 19.5 to 20.5,
  // and the spikes lie from 59 to 61.
  strip.Block("Ground", {15.0f, -0.5f}, {50.0f, 1.0f});
  strip.Block("Wall", {20.0f, 1.0f}, {1.0f, 4.0f});
  strip.Block("Ground", {60.0f, -0.5f}, {20.0f, 1.0f});
  strip.Block("Spikes", {60.0f, 0.25f}, {2.0f, 0.5f}, ObjectTag::TerrainSpike);
  strip.StartUp({0.0f, 0.46f});
  auto& bot = strip.World().CreateGameObject("Autoplay").AddComponent<AutoplayBot>();
  auto& bird = strip.Player();
  struct Spot {
    engine::Vec2 at;
    AutoplayBot::Sight sight;
  };
  // The bird flies at 5, so it looks 4.0 ahead for walls and 1.0 ahead for floors.
  const Spot spots[] = {
      {{0.0f, 0.46f}, AutoplayBot::Sight::Clear},
      {{15.5f, 0.46f}, AutoplayBot::Sight::Wall},  // the wall's face at 19.5, the bird's at 15.95
      {{14.5f, 0.46f}, AutoplayBot::Sight::Clear},
      {{17.5f, 3.6f}, AutoplayBot::Sight::Clear},  // above the wall, whose top is at 3
      {{39.5f, 0.46f}, AutoplayBot::Sight::Gap},   // the ground ends at 40
      {{5.0f, 8.0f}, AutoplayBot::Sight::Clear},   // high above the ground
      {{58.5f, 2.0f}, AutoplayBot::Sight::Gap},    // spikes on the floor ahead
  };
  // StartGame is not called here: the bird is placed by hand and Look is asked after one step. At
  // x 14.5 the bird's face is at 14.95, 4.55 short of the wall and so out of sight, while at 15.5
  // the distance is 3.55. At x 39.5, looking 1.0 ahead passes the ground's end at 40, and at 58.5
  // it reaches the spikes that start at 59. Spikes count as a gap because there is no floor to
  // land on.
  for (const Spot& spot : spots) {
    bird.SetInitialPosition(spot.at);
    strip.Step();
    EXPECT_EQ(bot.Look(bird), spot.sight) << "at " << spot.at.x << ", " << spot.at.y;
  }
}

}  // namespace

namespace {

TEST(AutoplayBotPresses, BetweenGamesTheBotTapsTwiceThenPressesLongAtItsInterval) {
  BirdStrip strip;
  strip.Block("Ground", {0.0f, -0.5f}, {40.0f, 1.0f});
  strip.StartUp({0.0f, 0.46f});
  strip.World().CreateGameObject("Autoplay").AddComponent<AutoplayBot>();
  const auto* input = strip.World().GetSystem<engine::InputSystem>();
  std::vector<int> began;
  std::vector<int> ended;
  // Three waits and the long press, plus ten frames that take in the two one-frame taps and leave
  // a little slack.
  const int frames = 3 * AutoplayBot::kPressIntervalFrames + AutoplayBot::kLongPressFrames + 10;
  for (int frame = 0; frame < frames; ++frame) {
    strip.Step();
    for (const engine::Touch& touch : input->Touches()) {
      if (touch.phase == engine::TouchPhase::Began) began.push_back(frame);
      if (touch.phase == engine::TouchPhase::Ended) ended.push_back(frame);
    }
  }
  // The checks below index three entries in both lists, so a wrong count has to stop the test
  // here.
  ASSERT_EQ(began.size(), 3u);
  ASSERT_EQ(ended.size(), 3u);
  const int held[] = {1, 1, AutoplayBot::kLongPressFrames};
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(ended[i] - began[i], held[i]) << "press " << i;
  // The interval runs from the end of one press to the start of the next, not from start to start.
  for (std::size_t i = 1; i < 3; ++i) EXPECT_EQ(began[i] - ended[i - 1], AutoplayBot::kPressIntervalFrames) << "press " << i;
  // The presses alone start no game on this strip.
  EXPECT_EQ(yolkrise::GameStateUtility::State, yolkrise::GameState::Idle);
}

TEST(AutoplayBotPresses, TheLongPressStacksTheEggsOfTheMiniGameExerciseAndTheRunStarts) {
  BirdStrip strip;
  strip.Ground(-10.0f, 60.0f);
  strip.StartUp({0.0f, 0.46f});
  auto& exercise = strip.World().CreateGameObject("Tutorial").AddComponent<yolkrise::MinigameTutorialHelper>();
  // The exercise is running before the bot joins, so the bot's first press already counts towards
  // it.
  exercise.StartTutorial(strip.Player());
  strip.World().CreateGameObject("Autoplay").AddComponent<AutoplayBot>();

  // Two taps lay one egg each, too few, and let go: the exercise starts over each time.
  const double cycle = (3 * AutoplayBot::kPressIntervalFrames + AutoplayBot::kLongPressFrames) / 60.0;
  ASSERT_TRUE(strip.StepUntil([] { return yolkrise::GameStateUtility::State == yolkrise::GameState::InGame; }, cycle + 1.0));
  EXPECT_FALSE(exercise.IsActive());
  // The egg count stays readable after the exercise has ended.
  EXPECT_GE(exercise.CurrentEggCount(), exercise.RequiredEggCount());
  EXPECT_TRUE(yolkrise::MinigameTutorialHelper::DidUserCompleteMinigameTutorial());
}

}  // namespace

namespace {

TEST(AutoplayBotHint, ABirdHeldByALayEggHintIsSetGoingByAPressAfterAFewStillFrames) {
  BirdStrip strip;
  strip.Ground(-10.0f, 60.0f);
  engine::GameObject& hint = strip.World().CreateGameObject("Hint");
  hint.GetTransform().SetPosition({10.0f, 1.0f, 0.0f});
  auto& zone = hint.AddComponent<engine::BoxCollider2D>();
  zone.SetSize({1.0f, 4.0f});
  // As a trigger the zone reports the bird's entry without blocking it like a wall.
  zone.SetIsTrigger(true);
  auto& trigger = hint.AddComponent<yolkrise::BasicsTutorialLevelTrigger>();
  strip.StartUp({0.0f, 0.46f});
  strip.World().CreateGameObject("Autoplay").AddComponent<AutoplayBot>();
  strip.StartGame();

  // The zone's near edge is at x 9.5, about 2 seconds away at 5 a second, so 4 seconds are ample.
  ASSERT_TRUE(strip.StepUntil([&] { return trigger.IsShowing(); }, 4.0));
  const float heldAt = strip.BirdPosition().x;
  ASSERT_TRUE(strip.StepUntil([&] { return !trigger.IsShowing(); }, 1.0)) << "the bot never pressed";
  EXPECT_NEAR(strip.BirdPosition().x, heldAt, 0.01f);  // it stood still until the press
  // Some 10 units remain to x 20, about 2 seconds of flight once the press has set the bird going.
  EXPECT_TRUE(strip.StepUntil([&] { return strip.BirdPosition().x > 20.0f; }, 3.0));
  EXPECT_FALSE(strip.Player().IsDead());
}

}  // namespace
