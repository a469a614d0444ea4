/*
 * Starts a game through the start control on a ready strip and checks the game type, game state,
 * analytics and flight that follow. The fixture lays the ground, places the bird and puts one
 * recording object behind both the analytics service and the log manager. Start is pressed first
 * with input off and then with input on, so the counts of one at the end belong to the second
 * press alone.
 */
#include <gtest/gtest.h>

#include "core/facades/log_manager.hpp"
#include "gameplay/facades/analytics_game_data_service.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/input/input_manager_component.hpp"
#include "gameplay/input/input_utility.hpp"
#include "gameplay/levels/current_level_utility.hpp"
#include "gameplay/player/player_controller.hpp"
#include "tests/support/bird_strip.hpp"

namespace {

using yolkrise::GameFlowManager;
using yolkrise::GameStateUtility;
using yolkrise::GameType;

struct Analytics : yolkrise::IAnalyticsGameData, yolkrise::IGameEventLog {
  int gamesCounted = 0;
  int startsLogged = 0;
  void CountGameStart() override { ++gamesCounted; }
  void HandleGameStart() override { ++startsLogged; }
};

class GameStart : public ::testing::Test {
 protected:
  void SetUp() override {
    strip.Ground(-10.0f, 100.0f);
    strip.StartUp({3.0f, 0.46f});
    yolkrise::AnalyticsGameDataService::Register(&analytics);
    yolkrise::LogManager::Register(&analytics);
  }
  void TearDown() override { yolkrise::LogManager::Register(nullptr); }

  // Declared before the strip, so it is destroyed after it and outlives the objects that may still
  // report to it.
  Analytics analytics;
  yolkrise::testing::BirdStrip strip;
};

TEST_F(GameStart, TheLoadedLevelPlacesTheBirdAndTheStartControlStartsANormalGame) {
  EXPECT_EQ(strip.Player().InitialPosition(), (engine::Vec2{3.0f, 0.46f}));
  EXPECT_EQ(GameFlowManager::CurrentGameType(), GameType::Unset);

  // While input is disabled (until the screen transition ends) the start does nothing.
  yolkrise::InputUtility::EnableInput(false);
  GameFlowManager::HandleStartButtonPressed(true);
  EXPECT_EQ(GameStateUtility::State, yolkrise::GameState::Idle);
  EXPECT_EQ(analytics.gamesCounted, 0);

  yolkrise::InputUtility::EnableInput(true);
  GameFlowManager::HandleStartButtonPressed(true);
  // The type was Unset until here: pressing start is what chooses Normal, and the analytics
  // service has to agree.
  EXPECT_EQ(GameFlowManager::CurrentGameType(), GameType::Normal);
  EXPECT_EQ(yolkrise::AnalyticsGameDataService::CurrentGameType(), GameType::Normal);
  EXPECT_EQ(GameStateUtility::State, yolkrise::GameState::InGame);
  EXPECT_TRUE(GameFlowManager::DidPlayedLevelInCurrentSession());
  EXPECT_EQ(yolkrise::CurrentLevelUtility::PlayingLevel(), yolkrise::CurrentLevelUtility::CurrentLevel());
  EXPECT_EQ(analytics.gamesCounted, 1);
  EXPECT_EQ(analytics.startsLogged, 1);

  // Eggs are allowed a frame after the start; the bird flies right.
  EXPECT_FALSE(strip.Player().CanSpawnEggs);
  strip.StepSeconds(0.5);
  EXPECT_TRUE(strip.Player().CanSpawnEggs);
  // 2.5 units in half a second is a speed of 5, so from x 3 the bird should be near 5.5; 5.35 to
  // 5.65 passes.
  EXPECT_NEAR(strip.BirdPosition().x, 3.0f + 2.5f, 0.15f);
}

}  // namespace
