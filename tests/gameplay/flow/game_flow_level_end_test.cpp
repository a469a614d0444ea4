/*
 * Plays a short level strip through to a win and checks what is then saved, shown, submitted and
 * loaded next. The fixture starts the flow with checkpoint 1 set; a test calls PlayToLevelEnd and
 * then leaves the level-end screen by a tap, by the rewarded handler or by a restart, and waits
 * for the scenes to load. The adverts are scripted, so the reward can come late, come followed by
 * a second answer, or fail. Much of the state checked here is static in the game and not held by
 * the fixture.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/facades/leaderboard_service.hpp"
#include "core/persistence/persistence_service.hpp"
#include "core/logging/log_utility.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/runtime/chain_handler.hpp"
#include "core/save/save_file.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/flow/level_end_flow.hpp"
#include "gameplay/flow/player_death_flow.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/flow/post_game_chain_steps.hpp"
#include "gameplay/level_pieces/checkpoint_trigger.hpp"
#include "gameplay/levels/current_level_utility.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "gameplay/score/score_utility.hpp"
#include "gameplay/stats/level_run_stats.hpp"
#include "tests/gameplay/flow/flow_level_objects.hpp"
#include "tests/support/flow_world.hpp"
#include "ui/screens/main_control.hpp"
#include "tests/support/scripted_ads.hpp"
#include "tests/support/test_wallet.hpp"
#include "core/facades/watch_ad_coin_reward.hpp"

namespace {

using yolkrise::GameFlowManager;
using yolkrise::LevelEndFlow;
using yolkrise::PlayerDeathFlow;
using yolkrise::WatchAdCoinReward;
using yolkrise::GameState;
using yolkrise::GameStateUtility;
using yolkrise::LevelProgressionService;
using yolkrise::PostGameStep;
using yolkrise::UIType;
using yolkrise::testing::FlowWorld;
using yolkrise::testing::ScriptedAds;
namespace level = yolkrise::testing::flow_level;

// A post-game step that records its place and hands on a frame later, as a popup that
// decides to show nothing does.
class RecordingStep final : public vantrel::runtime::ChainHandler {
 public:
  // Keeps a reference, so the vector has to outlive every step that records into it.
  RecordingStep(std::vector<int>& ran, int index) : m_ran(ran), m_index(index) {}
  engine::Routine Handle() override {
    // Recorded before the wait, so the list shows the order in which the steps begin.
    m_ran.push_back(m_index);
    co_await engine::NextFrame();
    // Hands the chain on; without it the steps behind this one would not get their turn.
    CompleteAndHandleNext();
  }

 private:
  std::vector<int>& m_ran;
  int m_index;
};

// Keeps every submission instead of the best one, so a score sent twice shows up as a second
// entry.
struct Leaderboard : yolkrise::ILeaderboard {
  std::vector<std::int32_t> submitted;
  void AddScoreToLeaderboard(std::int32_t score) override { submitted.push_back(score); }
};

class GameFlowLevelEnd : public ::testing::Test {
 protected:
  GameFlowLevelEnd() : flow(level::kWinStrip) {
    yolkrise::LeaderboardService::Register(&leaderboard);
  }
  ~GameFlowLevelEnd() override {
    // Runs before the members are destroyed, so the service is not left pointing at this fixture's
    // leaderboard.
    yolkrise::LeaderboardService::Register(nullptr);
  }
  void SetUp() override {
    flow.StartUp();
    // The level was started after its first checkpoint.
    yolkrise::SaveFileAccessor::SetCurrentLevelCheckpointIndex(1);
    // The saved index and the running one are both made 1 so that the zeros expected after a win
    // can only come from a reset.
    yolkrise::CheckpointTrigger::SetCurrentCheckpointIndex(1);
    ASSERT_EQ(LevelProgressionService::CurrentClassicLevel(), 1);
  }

  // Dereferences without a check, so a current save file has to exist; SetUp starts the flow
  // first.
  yolkrise::SaveFile& Save() const { return *yolkrise::PersistenceService::GetCurrentSaveFile(); }

  // Taps start and crosses the level end; the level-end screen shows after the win routine.
  void PlayToLevelEnd() {
    flow.Tap();
    // These 30 points are the score the leaderboard is later expected to receive.
    yolkrise::ScoreUtility::AddToCurrentScore(30);
    // A failed ASSERT leaves only this helper, and the calling test still runs on to its own
    // checks.
    ASSERT_TRUE(flow.StepUntil([] { return GameStateUtility::IsInWinState(); }, 3.0));
    const double wonAt = flow.World().GetTime().TimeSinceStart();
    ASSERT_TRUE(flow.StepUntil([this] { return flow.Shown() == UIType::LevelEnd; }, 8.0));
    // A lower bound: the screen may come no sooner than 2.5 seconds after the win, less a rounding
    // allowance. The upper bound is the 8 seconds given to StepUntil above.
    EXPECT_GE(flow.World().GetTime().TimeSinceStart() - wonAt, 1.0 + 1.5 - 1e-6);
    EXPECT_EQ(flow.TextOf(UIType::LevelEnd, "Panel/Next/Label"), "gameplay.next_level");  // no texts loaded: the key
  }

  yolkrise::testing::TestWallet wallet;
  Leaderboard leaderboard;
  FlowWorld flow;
};

TEST_F(GameFlowLevelEnd, AWinAdvancesTheLevelAndTheNextLevelLoadsAfterThePostGameStepsInOrder) {
  std::vector<int> ran;
  // Replaces every post-game step with a recorder. The index is captured by value because a step
  // can be made after the loop has ended, while the list is shared by reference.
  for (int i = 0; i < static_cast<int>(PostGameStep::Count); ++i)
    yolkrise::PostGameChainSteps::Install(static_cast<PostGameStep>(i),
                                          [&ran, i](bool) { return std::make_shared<RecordingStep>(ran, i); });
  const int checkpointsBefore = Save().CompletedCheckpointCount;

  PlayToLevelEnd();
  EXPECT_EQ(LevelProgressionService::CurrentClassicLevel(), 2);
  EXPECT_EQ(LevelProgressionService::TotalLevelsFinished(), 1);
  EXPECT_EQ(yolkrise::SaveFileAccessor::CurrentLevelCheckpointIndex(), 0);
  EXPECT_EQ(yolkrise::CheckpointTrigger::CurrentCheckpointIndex(), 0);
  // The win itself counts as one completed checkpoint, measured against the count taken before the
  // run.
  EXPECT_EQ(Save().CompletedCheckpointCount, checkpointsBefore + 1);
  EXPECT_TRUE(GameFlowManager::AnalyticsGameData().DidClearLevel);
  EXPECT_EQ(leaderboard.submitted, (std::vector<std::int32_t>{30}));
  // No post-game step has begun while the level-end screen is still up.
  EXPECT_TRUE(ran.empty());

  flow.Tap();  // the next-level control
  EXPECT_EQ(GameFlowManager::PreviousGameType(), yolkrise::GameType::Normal);
  // The count includes the load at start-up, so 2 means a single reload, which passes through
  // EmptyScene before GameScene.
  ASSERT_TRUE(flow.WaitForLevelLoads(2));
  EXPECT_EQ(flow.LoadedScenes(), (std::vector<std::string>{"EmptyScene", "GameScene"}));
  ASSERT_TRUE(flow.StepUntil([&] { return ran.size() == 9u; }, 1.0));
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(yolkrise::CurrentLevelUtility::CurrentLevel(), 2);
  EXPECT_EQ(GameFlowManager::AnalyticsGameData().Checkpoint, 0);
  EXPECT_EQ(GameStateUtility::State, GameState::Idle);
  // The ninth entry is written a frame before its step hands on, so the chain needs further frames
  // to finish before the title can show.
  flow.Step(2);
  EXPECT_EQ(flow.Shown(), UIType::Title);
  // One level finished: the title offers the next level by its button, not a tap anywhere.
  EXPECT_EQ(flow.TextOf(UIType::Title, "Main/PlayLevel/Label"), "gameplay.start_button");  // no texts loaded: the key
  const engine::GameObject* start = yolkrise::ShownMainControl();
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->Name(), "PlayLevel");
}

// Counts at their largest value (an edited save) stay there through a win instead of wrapping
// to negative numbers.
TEST_F(GameFlowLevelEnd, AWinKeepsCountsAtTheirLimitThere) {
  // One more than 2147483647 does not fit a signed 32-bit count, so the win has to leave both
  // counts where they are.
  constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
  LevelProgressionService::SetTotalLevelsFinished(kMost);
  Save().CompletedCheckpointCount = kMost;
  PlayToLevelEnd();
  EXPECT_EQ(LevelProgressionService::TotalLevelsFinished(), kMost);
  EXPECT_EQ(Save().CompletedCheckpointCount, kMost);
  EXPECT_EQ(yolkrise::CurrentLevelUtility::CurrentLevelForUI(), kMost);
}

TEST_F(GameFlowLevelEnd, FurtherCrossingsOfAWonRunAdvanceCountAndRecordNothing) {
  const int checkpoints = Save().CompletedCheckpointCount;
  PlayToLevelEnd();
  // The run is already won. Both calls must leave level 2, one finished level, one extra
  // checkpoint and one leaderboard entry, just as the first crossing did.
  LevelEndFlow::HandlePlayerCrossedLevelEnd();
  LevelEndFlow::HandlePlayerCrossedLevelEnd();
  EXPECT_EQ(LevelProgressionService::CurrentClassicLevel(), 2);
  EXPECT_EQ(LevelProgressionService::TotalLevelsFinished(), 1);
  EXPECT_EQ(Save().CompletedCheckpointCount, checkpoints + 1);
  EXPECT_EQ(leaderboard.submitted.size(), 1u);
  EXPECT_EQ(flow.Shown(), UIType::LevelEnd);
}

TEST_F(GameFlowLevelEnd, TheRewardedNextLevelWaitsForTheAdvertAndGrantsItsCoinsOnce) {
  ScriptedAds ads;
  PlayToLevelEnd();
  // Taken before the advert, since coins may already have been earned in the run and the reward is
  // added on top.
  const int coinsEarned = GameFlowManager::AnalyticsGameData().CoinsEarnedInLevel;

  LevelEndFlow::HandleRewardedNextLevelButtonPressed();
  EXPECT_EQ(ads.shown, (std::vector<std::string>{"rv:game_complete"}));
  flow.Tap();  // the plain control while the advert runs
  LevelEndFlow::HandleRewardedNextLevelButtonPressed();
  // Gives a reload started too early a full second to show itself.
  flow.StepSeconds(1.0);
  EXPECT_EQ(ads.shown.size(), 1u);
  EXPECT_FALSE(GameFlowManager::IsReloadingScene());
  EXPECT_TRUE(flow.LoadedScenes().empty());

  ads.Reward();
  // Checked without stepping a frame: the coins are granted within the reward call itself, and
  // only the animation waits for the next level.
  EXPECT_EQ(wallet.coins, WatchAdCoinReward::Coins);
  EXPECT_EQ(GameFlowManager::AnalyticsGameData().CoinsEarnedInLevel, coinsEarned + WatchAdCoinReward::Coins);
  EXPECT_TRUE(GameFlowManager::PendingCoinRewardAnimation());
  ads.Fail();  // a late second answer of the same advert
  ASSERT_TRUE(flow.WaitForLevelLoads(2));
  // Time for a second reload to appear, had the late failure started one; the list must still hold
  // a single pair of scenes.
  flow.StepSeconds(1.0);
  EXPECT_EQ(flow.LoadedScenes(), (std::vector<std::string>{"EmptyScene", "GameScene"}));
  EXPECT_EQ(wallet.coins, WatchAdCoinReward::Coins);
  EXPECT_FALSE(GameFlowManager::PendingCoinRewardAnimation());  // the level load played it
}

TEST_F(GameFlowLevelEnd, ARewardedNextLevelWhoseAdvertFailsStillGoesOn) {
  ScriptedAds ads;
  // With no rewarded video available, the same placement is asked for as an interstitial.
  ads.rvAvailable = false;
  ads.answer = ScriptedAds::Answer::Fail;
  PlayToLevelEnd();
  LevelEndFlow::HandleRewardedNextLevelButtonPressed();
  EXPECT_EQ(ads.shown, (std::vector<std::string>{"interstitial:game_complete"}));
  ASSERT_TRUE(flow.WaitForLevelLoads(2));
  EXPECT_EQ(wallet.coins, 0);
  // The level was advanced by the win, so the failed advert costs the player only the coins.
  EXPECT_EQ(LevelProgressionService::CurrentClassicLevel(), 2);
}

TEST_F(GameFlowLevelEnd, ACoinRewardArrivingAfterTheLevelEndWasLeftKeepsTheCoinsAndStartsNothing) {
  ScriptedAds ads;
  PlayToLevelEnd();
  LevelEndFlow::HandleRewardedNextLevelButtonPressed();
  PlayerDeathFlow::HandleRestartButtonPressed();  // the level-end screen's restart meanwhile
  ASSERT_TRUE(flow.WaitForLevelLoads(2));
  flow.StepSeconds(0.5);
  vantrel::runtime::LogUtility::SetLogEnabled(true);  // as in a development build
  ads.Reward();
  EXPECT_EQ(wallet.coins, WatchAdCoinReward::Coins);
  EXPECT_TRUE(GameFlowManager::PendingCoinRewardAnimation());  // the next level load plays it
  // The restarted level has not been started, hence Idle: the reward can tell that the level end
  // it belongs to is gone.
  EXPECT_TRUE(flow.log.Contains("the game_complete reward arrived in the state Idle"));
  flow.StepSeconds(1.0);
  EXPECT_FALSE(GameFlowManager::IsReloadingScene());
  // Start-up and the restart make two loads; the late reward must not add a third.
  EXPECT_EQ(flow.LevelLoads(), 2);
}

}  // namespace
