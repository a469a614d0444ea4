#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/persistence/save_file_accessor.hpp"
#include "engine/math/vec.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/flow/game_state_utility.hpp"
#include "gameplay/ghosts/player_revive_position_handler.hpp"
#include "gameplay/level_pieces/checkpoint_trigger.hpp"
#include "gameplay/player/player_controller.hpp"
#include "gameplay/score/score_utility.hpp"
#include "gameplay/stats/level_run_stats.hpp"
#include "tests/gameplay/flow/flow_level_objects.hpp"
#include "tests/support/flow_world.hpp"
#include "tests/support/scripted_ads.hpp"
#include "ui/stand_in/stand_in_game_ui.hpp"

namespace {

using yolkrise::GameFlowManager;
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
  for (const char* part : parts) joined += (joined.empty() ? "" : ",") + std::string(part);
  return joined;
}

int Count(const std::vector<std::string>& scenes, const std::string& name) {
  return static_cast<int>(std::count(scenes.begin(), scenes.end(), name));
}

class GameFlowDeath : public ::testing::Test {
 protected:
  GameFlowDeath() : flow(Objects({level::kGround, level::kRevivePoint, level::kWall})) {}
  void SetUp() override { flow.StartUp(); }

  // Taps start and runs into the wall; the game over shows once the death shake has ended.
  void PlayToGameOver() {
    ASSERT_EQ(flow.Screens()->Shown(), UIType::Title);
    flow.Tap();
    ASSERT_EQ(GameStateUtility::State, GameState::InGame);
    yolkrise::ScoreUtility::AddToCurrentScore(40);
    ASSERT_TRUE(flow.StepUntil([] { return GameStateUtility::IsInDeathState(); }, 4.0));
    const double diedAt = flow.World().GetTime().TimeSinceStart();
    EXPECT_EQ(flow.Screens()->Shown(), UIType::Gameplay);  // during the shake
    ASSERT_TRUE(flow.StepUntil([this] { return flow.Screens()->Shown() == UIType::GameOver; }, 2.0));
    EXPECT_GE(flow.World().GetTime().TimeSinceStart() - diedAt, 0.5 - 1e-6);  // the shake's time
    EXPECT_EQ(GameFlowManager::ScoreAtDeath(), 40);
  }

  FlowWorld flow;
};

TEST_F(GameFlowDeath, AGameOverRestartPassesThroughTheEmptySceneAndKeepsTheCheckpoint) {
  PlayToGameOver();
  EXPECT_NE(flow.Screens()->Text().find(yolkrise::StandInGameUI::kGameOverText), std::string::npos);
  EXPECT_NE(flow.Screens()->Text().find("score 40"), std::string::npos);
  // The level was left after its first checkpoint; the running index has moved on since.
  yolkrise::SaveFileAccessor::SetCurrentLevelCheckpointIndex(1);
  yolkrise::CheckpointTrigger::SetCurrentCheckpointIndex(4);

  flow.Tap();
  EXPECT_TRUE(GameFlowManager::CanShowDeathAds());
  EXPECT_EQ(GameFlowManager::PreviousGameType(), GameType::Normal);
  EXPECT_EQ(yolkrise::CheckpointTrigger::CurrentCheckpointIndex(), 1);
  EXPECT_TRUE(flow.LoadedScenes().empty());  // the transition plays first
  ASSERT_TRUE(flow.WaitForLevelLoads(2));
  EXPECT_EQ(flow.LoadedScenes(), (std::vector<std::string>{"EmptyScene", "GameScene"}));
  EXPECT_EQ(GameStateUtility::State, GameState::Idle);
  EXPECT_EQ(GameFlowManager::CurrentGameType(), GameType::Unset);
  EXPECT_FALSE(GameFlowManager::CanShowDeathAds());  // the level load took it
  EXPECT_EQ(GameFlowManager::AnalyticsGameData().Checkpoint, 1);
  EXPECT_EQ(yolkrise::ScoreUtility::CurrentScore(), 0);
  EXPECT_EQ(yolkrise::ScoreUtility::HighScore(), 40);
  flow.Step(2);
  EXPECT_FALSE(GameFlowManager::IsReloadingScene());
  EXPECT_EQ(flow.Screens()->Shown(), UIType::Title);
  EXPECT_NEAR(flow.BirdPosition().x, 0.0f, 1e-3f);

  // The level plays again.
  flow.Tap();
  EXPECT_EQ(GameStateUtility::State, GameState::InGame);
  EXPECT_TRUE(flow.StepUntil([] { return GameStateUtility::IsInDeathState(); }, 4.0));
}

TEST_F(GameFlowDeath, TwoRestartsInOneFrameReloadTheGameSceneOnce) {
  PlayToGameOver();
  GameFlowManager::HandleRestartButtonPressed();
  GameFlowManager::HandleRestartButtonPressed();
  ASSERT_TRUE(flow.WaitForLevelLoads(2));
  flow.StepSeconds(1.0);
  EXPECT_EQ(flow.LevelLoads(), 2);
  EXPECT_EQ(Count(flow.LoadedScenes(), "GameScene"), 1);
  EXPECT_EQ(Count(flow.LoadedScenes(), "EmptyScene"), 1);
}

}  // namespace
