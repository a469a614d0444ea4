/*
 * Plays runs from the title to the death at the wall and checks what restart, revive and level
 * skip do to state, score, coins and scenes. The fixture builds the level from JSON parts,
 * PlayToGameOver brings a test to the game-over screen, and the test then taps or calls a handler
 * of the death or level-end flow. ScriptedAds takes the place of the advert layer, records the
 * requests and answers as told. Handlers change some state at once, but a reload is complete only
 * after two loads, the empty scene and then the level.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "core/logging/log_utility.hpp"
#include "core/facades/in_app_product_definition.hpp"
#include "core/config/shared_app_config.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "engine/math/vec.hpp"
#include "gameplay/facades/analytics_game_data_service.hpp"
#include "gameplay/fever/fever_mode_utility.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/flow/level_end_flow.hpp"
#include "gameplay/flow/player_death_flow.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/ghosts/player_revive_position_handler.hpp"
#include "gameplay/level_pieces/checkpoint_trigger.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "gameplay/facades/mini_game_service.hpp"
#include "gameplay/player/player_controller.hpp"
#include "gameplay/score/score_utility.hpp"
#include "gameplay/stats/level_run_stats.hpp"
#include "services/online/credits/credit_redeemers.hpp"
#include "tests/gameplay/flow/flow_level_objects.hpp"
#include "tests/support/flow_world.hpp"
#include "gameplay/screens/base_ui_controller.hpp"
#include "tests/support/scripted_ads.hpp"
#include "tests/support/test_wallet.hpp"

namespace {

using yolkrise::GameFlowManager;
using yolkrise::LevelEndFlow;
using yolkrise::PlayerDeathFlow;
using yolkrise::GameState;
using yolkrise::GameStateUtility;
using yolkrise::GameType;
using yolkrise::UIType;
using yolkrise::testing::FlowWorld;
using yolkrise::testing::ScriptedAds;
namespace level = yolkrise::testing::flow_level;

// The development editor's free revive, skip and points are never part of a build.
static_assert(!GameFlowManager::kRunsInDevelopmentEditor);

std::string Objects(std::initializer_list<const char*> parts) {
  std::string joined;
  // The comma goes in front of every part but the first, so A, B and C become A,B,C with no stray
  // comma to break the JSON list.
  for (const char* part : parts) joined += (joined.empty() ? "" : ",") + std::string(part);
  return joined;
}

int Count(const std::vector<std::string>& scenes, const std::string& name) {
  return static_cast<int>(std::count(scenes.begin(), scenes.end(), name));
}

class GameFlowDeath : public ::testing::Test {
 protected:
  // In the default level the bird passes the revive point at x = 3 before it hits the wall at x =
  // 8, so a revive position is known at death.
  explicit GameFlowDeath(const std::function<void(yolkrise::SharedAppConfig&)>& tune = {})
      : GameFlowDeath(Objects({level::kGround, level::kRevivePoint, level::kWall}), tune) {}
  // A string as first argument selects this overload, which lets a derived fixture bring its own
  // level.
  explicit GameFlowDeath(std::string levelObjects, const std::function<void(yolkrise::SharedAppConfig&)>& tune = {})
      : flow(std::move(levelObjects), tune) {}
  // Start-up runs before the test body, so adverts, purchases and services set up in a test arrive
  // in a world that is already running.
  void SetUp() override { flow.StartUp(); }

  // Taps start, scores 40 and runs into the wall; the game over shows once the death shake
  // has ended, with the run's score.
  void PlayToGameOver(int scoreAtDeath = 40) {
    // A failed ASSERT leaves only this helper; the calling test carries on after it.
    ASSERT_EQ(flow.Shown(), UIType::Title);
    flow.Tap();
    ASSERT_EQ(GameStateUtility::State, GameState::InGame);
    // Always adds 40 to whatever score the run starts with. A run that follows a revive starts at
    // 40 and dies with 80, which is why the expected score is a parameter.
    yolkrise::ScoreUtility::AddToCurrentScore(40);
    ASSERT_TRUE(flow.StepUntil([] { return GameStateUtility::IsInDeathState(); }, 4.0));
    const double diedAt = flow.World().GetTime().TimeSinceStart();
    EXPECT_EQ(flow.Shown(), UIType::Gameplay);  // during the shake
    ASSERT_TRUE(flow.StepUntil([this] { return flow.Shown() == UIType::GameOver; }, 2.0));
    // The small margin absorbs rounding in the summed frame times.
    EXPECT_GE(flow.World().GetTime().TimeSinceStart() - diedAt, 0.5 - 1e-6);  // the shake's time
    EXPECT_EQ(PlayerDeathFlow::ScoreAtDeath(), scoreAtDeath);
  }

  FlowWorld flow;
};

TEST_F(GameFlowDeath, ARemoveAdsBuyerWithoutAVideoIsOfferedTheFreeRevive) {
  ScriptedAds ads;
  ads.rvAvailable = false;
  // The purchase is written straight into the save data, before the run, so that the game over
  // finds it.
  yolkrise::SaveFileAccessor::BoughtIAP()->Products.push_back({"remove_ads", true});
  PlayToGameOver();
  EXPECT_EQ(flow.TextOf(UIType::GameOver, "Panel/Revive/Label"), "gameplay.revive_noad");  // no texts loaded: the key
  const auto* screen = yolkrise::GameFlowManager::GameScene()->GameOverUIController();
  const engine::Transform* revive = screen->GetTransform().Find("Panel/Revive");
  ASSERT_NE(revive, nullptr);
  // ActiveInHierarchy also depends on the parents, so a hidden panel around the control would fail
  // here too.
  EXPECT_TRUE(revive->GetGameObject().ActiveInHierarchy());
}

TEST_F(GameFlowDeath, AGameOverRestartPassesThroughTheEmptySceneAndKeepsTheCheckpoint) {
  PlayToGameOver();
  EXPECT_EQ(flow.TextOf(UIType::GameOver, "Panel/Restart/Label"), "gameplay.restart");  // no texts loaded: the key
  EXPECT_EQ(flow.TextOf(UIType::GameOver, "Panel/Scores/CurrentScore"), "40");
  // The level was left after its first checkpoint; the running index has moved on since.
  yolkrise::SaveFileAccessor::SetCurrentLevelCheckpointIndex(1);
  yolkrise::CheckpointTrigger::SetCurrentCheckpointIndex(4);

  flow.Tap();
  // From here to the check for no loaded scenes no frame has been stepped, so these values are set
  // by the tap itself.
  EXPECT_TRUE(GameFlowManager::CanShowDeathAds());
  EXPECT_EQ(GameFlowManager::PreviousGameType(), GameType::Normal);
  // The restart puts the running index back from 4 to the saved 1, so the level resumes at the
  // checkpoint it was left with.
  EXPECT_EQ(yolkrise::CheckpointTrigger::CurrentCheckpointIndex(), 1);
  EXPECT_TRUE(flow.LoadedScenes().empty());  // the transition plays first
  ASSERT_TRUE(flow.WaitForLevelLoads(2));
  EXPECT_EQ(flow.LoadedScenes(), (std::vector<std::string>{"EmptyScene", "GameScene"}));
  EXPECT_EQ(GameStateUtility::State, GameState::Idle);
  EXPECT_EQ(GameFlowManager::CurrentGameType(), GameType::Unset);
  EXPECT_FALSE(GameFlowManager::CanShowDeathAds());  // the level load took it
  EXPECT_EQ(GameFlowManager::AnalyticsGameData().Checkpoint, 1);
  EXPECT_EQ(yolkrise::ScoreUtility::CurrentScore(), 0);
  // The run's 40 points move into the high score while the current score starts again at 0.
  EXPECT_EQ(yolkrise::ScoreUtility::HighScore(), 40);
  // The reload flag, the title and the bird's position are read two frames after the load, once
  // the new scene has settled.
  flow.Step(2);
  EXPECT_FALSE(GameFlowManager::IsReloadingScene());
  EXPECT_EQ(flow.Shown(), UIType::Title);
  EXPECT_NEAR(flow.BirdPosition().x, 0.0f, 1e-3f);

  // The level plays again.
  flow.Tap();
  EXPECT_EQ(GameStateUtility::State, GameState::InGame);
  EXPECT_TRUE(flow.StepUntil([] { return GameStateUtility::IsInDeathState(); }, 4.0));
}

TEST_F(GameFlowDeath, TwoRestartsInOneFrameReloadTheGameSceneOnce) {
  PlayToGameOver();
  PlayerDeathFlow::HandleRestartButtonPressed();
  PlayerDeathFlow::HandleRestartButtonPressed();
  ASSERT_TRUE(flow.WaitForLevelLoads(2));
  // A further second gives a second reload, had one been queued, time to show up in the counts
  // below.
  flow.StepSeconds(1.0);
  EXPECT_EQ(flow.LevelLoads(), 2);
  EXPECT_EQ(Count(flow.LoadedScenes(), "GameScene"), 1);
  EXPECT_EQ(Count(flow.LoadedScenes(), "EmptyScene"), 1);
}

TEST_F(GameFlowDeath, AnAnsweredReviveAdvertPutsTheBirdAtTheChosenRevivePoint) {
  ScriptedAds ads;
  ads.answer = ScriptedAds::Answer::Reward;
  PlayToGameOver();
  const auto* handler = flow.Player().GetGameObject().GetComponent<yolkrise::PlayerRevivePositionHandler>();
  ASSERT_NE(handler, nullptr);
  // The position was recorded as the bird flew through the revive point, before it died.
  ASSERT_TRUE(handler->RevivePosition().has_value());

  // The scripted advert answers with the reward inside this call, so the whole revive is done when
  // it returns and no frame is needed before the checks.
  PlayerDeathFlow::HandleReviveButtonPressed();
  EXPECT_EQ(ads.shown, (std::vector<std::string>{"rv:revive"}));
  EXPECT_EQ(GameStateUtility::State, GameState::Idle);
  EXPECT_TRUE(GameFlowManager::DidReviveInCurrentGame());
  EXPECT_EQ(GameFlowManager::AnalyticsGameData().ReviveCountInLevel, 1);
  EXPECT_EQ(yolkrise::ScoreUtility::CurrentScore(), 40);  // the score of the death comes back
  // The stored score is cleared once it has been given back, so it cannot be given back a second
  // time.
  EXPECT_EQ(PlayerDeathFlow::ScoreAtDeath(), 0);
  EXPECT_EQ(flow.Shown(), UIType::Title);
  const engine::Vec2 bird = flow.BirdPosition();
  // The bird is put 0.01 to the right of the revive point at x = 3 and at the point's own height
  // of 1.
  EXPECT_NEAR(bird.x, 3.0f + 0.01f, 1e-4f);
  EXPECT_NEAR(bird.y, 1.0f, 1e-4f);
  EXPECT_TRUE(flow.LoadedScenes().empty());  // no reload

  // The revived game goes on from the title and is lost again at the wall.
  flow.Step(2);
  flow.Tap();
  EXPECT_EQ(GameStateUtility::State, GameState::InGame);
  EXPECT_TRUE(flow.StepUntil([] { return GameStateUtility::IsInDeathState(); }, 4.0));
  // The revived run began with the restored 40 and scored nothing more, so it dies with 40 again.
  EXPECT_EQ(PlayerDeathFlow::ScoreAtDeath(), 40);
}

// One way for a revive to fail. rvAvailable matters only when advertLayer is true, because without
// the layer no ScriptedAds is made.
struct FailedRevive {
  const char* name;
  bool advertLayer;
  bool rvAvailable;
  const char* offered;  // what the advert layer was asked for; empty when nothing
};

class GameFlowFailedRevive : public GameFlowDeath, public ::testing::WithParamInterface<FailedRevive> {};

TEST_P(GameFlowFailedRevive, RestartsTheLevelWithoutReviving) {
  const FailedRevive& c = GetParam();
  // Constructing a ScriptedAds is what provides the advert layer, so the optional stays empty for
  // the case without one.
  std::optional<ScriptedAds> ads;
  if (c.advertLayer) {
    ads.emplace();
    // Without a rewarded video the flow asks for an interstitial instead, which the third case
    // expects as "interstitial:revive".
    ads->rvAvailable = c.rvAvailable;
    ads->answer = ScriptedAds::Answer::Fail;
  }
  PlayToGameOver();
  PlayerDeathFlow::HandleReviveButtonPressed();
  if (ads) {
    EXPECT_EQ(ads->shown, (std::vector<std::string>{c.offered}));
  }
  EXPECT_FALSE(GameFlowManager::DidReviveInCurrentGame());
  // Every case ends like a pressed restart: two loads, the title state and a score of 0.
  ASSERT_TRUE(flow.WaitForLevelLoads(2));
  EXPECT_EQ(GameStateUtility::State, GameState::Idle);
  EXPECT_EQ(yolkrise::ScoreUtility::CurrentScore(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, GameFlowFailedRevive,
                         ::testing::Values(FailedRevive{"NoAdvertLayer", false, false, ""},
                                           FailedRevive{"RewardedVideoFails", true, true, "rv:revive"},
                                           FailedRevive{"InterstitialInItsPlaceFails", true, false, "interstitial:revive"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameFlowDeath, AReviveRewardArrivingAfterTheRestartIsLoggedAndRevivesNothing) {
  ScriptedAds ads;
  // No answer is set on the adverts, so the one requested below stays open until the test calls
  // Reward.
  PlayToGameOver();
  PlayerDeathFlow::HandleReviveButtonPressed();
  ASSERT_EQ(ads.shown.size(), 1u);
  PlayerDeathFlow::HandleRestartButtonPressed();  // the player leaves while the advert runs
  ASSERT_TRUE(flow.WaitForLevelLoads(2));
  // Logging has to be on before the reward arrives, or the message checked below would not reach
  // the capture.
  vantrel::runtime::LogUtility::SetLogEnabled(true);  // as in a development build
  ads.Reward();
  // By now the new level waits in Idle, not in the death state the advert was started from, so the
  // late reward changes neither the revive flag nor the count nor the bird's position.
  EXPECT_FALSE(GameFlowManager::DidReviveInCurrentGame());
  EXPECT_EQ(GameStateUtility::State, GameState::Idle);
  EXPECT_EQ(GameFlowManager::AnalyticsGameData().ReviveCountInLevel, 0);
  EXPECT_TRUE(flow.log.Contains("the revive reward arrived in the state Idle"));
  EXPECT_NEAR(flow.BirdPosition().x, 0.0f, 1e-3f);
}

void BuyRemoveAds() { yolkrise::SaveFileAccessor::PurchaseProduct(vantrel::billing::InAppProductDefinition{"remove_ads", true}); }

TEST_F(GameFlowDeath, AfterTheRemoveAdsPurchaseOnlyTheFirstReviveOfAGameIsFree) {
  ScriptedAds ads;
  ads.answer = ScriptedAds::Answer::Reward;
  BuyRemoveAds();
  PlayToGameOver();
  PlayerDeathFlow::HandleReviveButtonPressed();
  // The first revive goes through without any request to the advert layer, although a video was
  // there to show.
  EXPECT_TRUE(ads.shown.empty());
  EXPECT_EQ(GameFlowManager::AnalyticsGameData().ReviveCountInLevel, 0);  // no advert, not counted
  flow.Step(2);
  PlayToGameOver(80);  // the revived run goes on from the score of its death
  PlayerDeathFlow::HandleReviveButtonPressed();
  // The second revive of the same game asks for a video in spite of the purchase, and this is the
  // only request of the whole test.
  EXPECT_EQ(ads.shown, (std::vector<std::string>{"rv:revive"}));
  EXPECT_EQ(GameStateUtility::State, GameState::Idle);
}

// Counts game starts, so a test can tell a new game from a revived one that plays on.
struct RevivedStarts : yolkrise::IAnalyticsGameData {
  int gamesCounted = 0;
  void CountGameStart() override { ++gamesCounted; }
};

class BoostedRevive : public GameFlowDeath {
 protected:
  // The tune callback is handed to the world while the fixture is constructed, so the feature is
  // already on when SetUp starts the game.
  BoostedRevive() : GameFlowDeath([](yolkrise::SharedAppConfig& c) { c.EnableFeatures.BoostedRevive = true; }) {}
};

TEST_F(BoostedRevive, AStartAfterARevivePlaysOnWithFeverModeAndCountsNoNewGame) {
  RevivedStarts analytics;
  yolkrise::AnalyticsGameDataService::Register(&analytics);
  BuyRemoveAds();
  PlayToGameOver();
  // The first tap counted one game. The count must still be 1 after the tap that follows the
  // revive.
  ASSERT_EQ(analytics.gamesCounted, 1);
  PlayerDeathFlow::HandleReviveButtonPressed();  // free after the purchase
  ASSERT_TRUE(GameFlowManager::DidReviveInCurrentGame());
  flow.Step(2);
  flow.Tap();
  EXPECT_EQ(GameStateUtility::State, GameState::InGame);
  EXPECT_EQ(analytics.gamesCounted, 1);
  // Nothing in this test charges or activates fever mode, so it can only come from the boosted
  // start.
  EXPECT_TRUE(yolkrise::FeverModeUtility::IsFeverModeActive());
  yolkrise::AnalyticsGameDataService::Register(nullptr);
}

// One outcome of pressing skip: what the advert layer is asked for, whether the level advances and
// whether a coin animation is left for the next scene.
struct Skip {
  const char* name;
  bool removeAds;
  ScriptedAds::Answer answer;
  const char* offered;     // empty: no advert
  bool advances;
  bool pendingCoinAnimation;
};

class GameFlowSkipLevel : public GameFlowDeath, public ::testing::WithParamInterface<Skip> {};

TEST_P(GameFlowSkipLevel, FromTheGameOver) {
  const Skip& c = GetParam();
  ScriptedAds ads;
  ads.answer = c.answer;
  if (c.removeAds) BuyRemoveAds();
  PlayToGameOver();
  int cooldowns = 0;
  // The callback runs once when the skip succeeds and not at all when the level is merely
  // restarted.
  LevelEndFlow::HandleSkipLevelButtonPressed([&] { ++cooldowns; });
  // Looking at the first character tells an empty text from a request: an empty one means that an
  // empty list is expected.
  EXPECT_EQ(ads.shown, (c.offered[0] ? std::vector<std::string>{c.offered} : std::vector<std::string>{}));
  EXPECT_EQ(cooldowns, c.advances ? 1 : 0);
  // Read before the loads, and true only when an advert was watched; a skip that came with the
  // purchase leaves no animation pending.
  EXPECT_EQ(GameFlowManager::PendingCoinRewardAnimation(), c.pendingCoinAnimation);
  ASSERT_TRUE(flow.WaitForLevelLoads(2));
  // Classic levels count from 1 here, so a skip leads to level 2 and a failed one stays on 1.
  EXPECT_EQ(yolkrise::LevelProgressionService::CurrentClassicLevel(), c.advances ? 2 : 1);
  // A skip keeps the score the failed run had at its death.
  EXPECT_EQ(yolkrise::ScoreUtility::CurrentScore(), c.advances ? 40 : 0);
}

// The purchase case sets the advert answer to Fail on purpose: the skip still advances, which
// shows that no advert decides it.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameFlowSkipLevel,
    ::testing::Values(Skip{"RemoveAdsSkipsWithoutAnAdvert", true, ScriptedAds::Answer::Fail, "", true, false},
                      Skip{"AWatchedAdvertSkips", false, ScriptedAds::Answer::Reward, "rv:skip_level", true, true},
                      Skip{"AFailedAdvertRestartsTheLevel", false, ScriptedAds::Answer::Fail, "rv:skip_level", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Registers itself for as long as it lives, so a test only has to keep one in scope, and reports
// every next level as a mini-game.
struct NextLevelIsAMiniGame : yolkrise::IMiniGameManager {
  NextLevelIsAMiniGame() { yolkrise::MiniGameService::Register(this); }
  ~NextLevelIsAMiniGame() override { yolkrise::MiniGameService::Register(nullptr); }
  bool IsNextLevelMinigame() const override { return true; }
  void SetDidFinishMinigameForCurrentWorld(bool) override {}
  void HandleWillSkipLevel(std::int32_t) override {}
};

TEST_F(GameFlowDeath, ARestartBeforeAMiniGameLevelLoadsTheMiniGameScene) {
  // Has to outlive the wait for the loads, because the choice of scene depends on the registered
  // manager.
  const NextLevelIsAMiniGame miniGames;
  PlayToGameOver();
  flow.Tap();
  ASSERT_TRUE(flow.WaitForLevelLoads(2));
  EXPECT_EQ(flow.LoadedScenes(), (std::vector<std::string>{"EmptyScene", "MiniGameScene"}));
}

// The run pays for a defeated enemy, and a backend credit arrives meanwhile: the failed run's
// restart takes back only what the run paid.
TEST_F(GameFlowDeath, AMiniGameDeathKeepsItsScoreAndItsRestartTakesBackOnlyTheRunsOwnCoins) {
  yolkrise::testing::TestWallet wallet;
  wallet.coins = 10;
  // The type is set before the tap because starting the run notes the coin count of 10 that the
  // next check reads.
  GameFlowManager::SetGameType(GameType::MiniGame);  // as the mini-game scene does when it is made
  flow.Tap();
  ASSERT_EQ(GameFlowManager::MiniGameStartCoinCount(), 10);
  const std::int32_t reward = yolkrise::SharedAppConfig::LocalConfig()->GameConfig.MiniGameEnemyKillCoinReward;
  // With a reward of 0 the restart would have nothing to take back and the coin checks below would
  // prove nothing.
  ASSERT_GT(reward, 0);
  GameFlowManager::HandleEnemyDeathForMiniGameIfNeeded({});
  vantrel::redeem_credits::CoinCreditRedeemer::RedeemCoin(7);
  // The run's reward and the credit of 7 must both be in the wallet before the death, so that the
  // restart has to tell them apart.
  ASSERT_TRUE(flow.StepUntil([&] { return wallet.coins == 10 + 7 + reward; }, 3.0)) << "the reward's coins fly in one by one";
  yolkrise::ScoreUtility::AddToCurrentScore(40);
  ASSERT_TRUE(flow.StepUntil([] { return GameStateUtility::IsInDeathState(); }, 4.0));
  EXPECT_EQ(yolkrise::ScoreUtility::CurrentScore(), 40);  // kept, and nothing recorded
  EXPECT_EQ(yolkrise::ScoreUtility::HighScore(), 0);
  ASSERT_TRUE(flow.StepUntil([this] { return flow.Shown() == UIType::GameOver; }, 2.0));
  flow.Tap();
  // Only the reward is taken off again. Going back to the starting count of 10 would have lost the
  // credit of 7 as well.
  EXPECT_EQ(wallet.coins, 10 + 7) << "the credit stays";
  EXPECT_EQ(GameFlowManager::MiniGameDefeatedEnemyCount(), 0);
  EXPECT_EQ(GameFlowManager::EncounteredEnemyCount(), 0);
  ASSERT_TRUE(flow.WaitForLevelLoads(2));
}

class GameFlowDeathWithoutRevivePoint : public GameFlowDeath {
 protected:
  // The same ground and wall without the revive point, so the bird dies with no position to come
  // back to.
  GameFlowDeathWithoutRevivePoint() : GameFlowDeath(Objects({level::kGround, level::kWall})) {}
};

TEST_F(GameFlowDeathWithoutRevivePoint, TheReviveControlRestartsTheLevelWithoutAnAdvert) {
  ScriptedAds ads;
  // The advert would grant its reward if asked, so the missing revive comes from the missing
  // position and not from a failed video.
  ads.answer = ScriptedAds::Answer::Reward;
  PlayToGameOver();
  PlayerDeathFlow::HandleReviveButtonPressed();
  EXPECT_TRUE(ads.shown.empty());
  EXPECT_FALSE(GameFlowManager::DidReviveInCurrentGame());
  ASSERT_TRUE(flow.WaitForLevelLoads(2));
  EXPECT_EQ(yolkrise::ScoreUtility::CurrentScore(), 0);
}

}  // namespace
