// When the next level is a mini-game, and the mini-game scene as the game opens it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/config/shared_app_config.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "engine/scene/resources.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/level_pieces/level_piece_library.hpp"
#include "gameplay/level_info/level_info_service.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "gameplay/mini_games/mini_game_scene_manager.hpp"
#include "gameplay/facades/mini_game_service.hpp"
#include "gameplay/mini_games/minigame_tutorial_helper.hpp"
#include "gameplay/player/player_controller.hpp"
#include "tests/support/game_session.hpp"

namespace {

using yolkrise::LevelProgressionService;
using yolkrise::MiniGameService;
using yolkrise::testing::GameSession;

// Each world of ten levels has its mini-game at its fifth level; once every level is
// finished, every fifth level played is one.
TEST(MiniGames, TheFifthLevelOfEachWorldAndEveryFifthAfterTheLastIsAMiniGame) {
  GameSession game;
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  const int total = yolkrise::LevelInfoService::TotalLevels();
  ASSERT_EQ(total, 20);
  struct Case {
    int level;     // the current classic level; above the total once every level is finished
    int finished;  // levels finished in total
    bool miniGame;
  };
  // In play order: once every level is finished there is no going back.
  const std::vector<Case> cases = {
      {4, 3, false}, {5, 4, true}, {10, 9, false}, {15, 14, true}, {16, 15, false},
      {total + 1, 9, true}, {total + 1, 10, false}, {total + 1, 14, true}, {total + 1, 20, false},
  };
  for (const Case& c : cases) {
    LevelProgressionService::SetCurrentClassicLevel(c.level);
    LevelProgressionService::SetTotalLevelsFinished(c.finished);
    EXPECT_EQ(MiniGameService::IsNextLevelMinigame(), c.miniGame) << "level " << c.level << ", finished " << c.finished;
  }
  // Switched off in the configuration, there is none, and a stored launch flag is ignored.
  MiniGameService::SetIsMinigameInitialSceneOnNextLaunch(true);
  yolkrise::SharedAppConfig::LocalConfig()->EnableFeatures.MiniGames = false;
  EXPECT_FALSE(MiniGameService::IsNextLevelMinigame());
  EXPECT_FALSE(MiniGameService::IsMinigameInitialSceneOnNextLaunch());
}

TEST(MiniGames, SkippingPastTheWorldsLastLevelForgetsItsWonMiniGame) {
  GameSession game;
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  MiniGameService::SetDidFinishMinigameForCurrentWorld(true);
  EXPECT_TRUE(yolkrise::SaveFileAccessor::DidFinishMinigameInCurrentWorld());
  MiniGameService::HandleWillSkipLevel(10);  // still the first world's
  EXPECT_TRUE(yolkrise::SaveFileAccessor::DidFinishMinigameInCurrentWorld());
  MiniGameService::HandleWillSkipLevel(11);
  EXPECT_FALSE(yolkrise::SaveFileAccessor::DidFinishMinigameInCurrentWorld());
}

// A launch that must open the mini-game of level 5, a "random" level of four library pieces.
class MiniGameLaunch : public ::testing::Test {
 protected:
  MiniGameLaunch()
      : game([] {
          LevelProgressionService::SetCurrentClassicLevel(5);
          yolkrise::SharedAppConfig::LocalConfig()->GameConfig.MiniGameLevelPiecesCount = 4;
        }) {
    MiniGameService::SetIsMinigameInitialSceneOnNextLaunch(true);
  }
  yolkrise::MiniGameSceneManager* Scene() const {
    return dynamic_cast<yolkrise::MiniGameSceneManager*>(yolkrise::GameFlowManager::GameScene());
  }

  GameSession game;
};

TEST_F(MiniGameLaunch, OpensTheMiniGameSceneWithTheConfiguredNumberOfLibraryPieces) {
  ASSERT_TRUE(game.StepUntilScene("MiniGameScene", 10.0));
  yolkrise::MiniGameSceneManager* scene = Scene();
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(yolkrise::GameFlowManager::CurrentGameType(), yolkrise::GameType::MiniGame);
  const auto& pieces = scene->LevelPiecesGenerator()->CurrentLevelPieceSeries->LevelPieceIDs;
  ASSERT_EQ(pieces.size(), 4u);
  const auto library = engine::Resources::Load<yolkrise::LevelPieceLibrary>("LevelPieceLibrary");
  ASSERT_NE(library, nullptr);
  const auto& names = library->LevelPieceNames;
  for (const std::string& id : pieces) EXPECT_NE(std::find(names.begin(), names.end(), id), names.end()) << id;
  EXPECT_EQ(game.log.CountAtLeast(engine::LogLevel::Warning), 0);

  // Leaving the scene gives the normal game type back.
  engine::SceneManager::Find()->LoadScene("EmptyScene");
  ASSERT_TRUE(game.StepUntilScene("EmptyScene", 2.0));
  EXPECT_EQ(yolkrise::GameFlowManager::CurrentGameType(), yolkrise::GameType::Normal);
}

// The title's tap to start is off during the exercise: the press that stacks the eggs
// neither starts the run nor is swallowed by a start.
TEST_F(MiniGameLaunch, TheFirstMiniGameTeachesStackingBeforeTheRunStarts) {
  ASSERT_TRUE(game.StepUntilScene("MiniGameScene", 10.0));
  yolkrise::MinigameTutorialHelper* tutorial = yolkrise::MinigameTutorialHelper::Instance();
  ASSERT_NE(tutorial, nullptr);
  ASSERT_TRUE(tutorial->IsActive());
  ASSERT_EQ(tutorial->RequiredEggCount(), 3);
  const yolkrise::PlayerController& bird = *yolkrise::GameFlowManager::Player();

  // Let go at two eggs: both go and the exercise starts over.
  game.Input().BeginTouch(0, {640.0f, 360.0f});
  ASSERT_TRUE(game.StepUntil([&] { return bird.CurrentEggs().size() == 2; }, 3.0));
  game.Input().EndTouch(0);
  // An egg whose look is still loading breaks once it has loaded.
  EXPECT_TRUE(game.StepUntil([&] { return bird.CurrentEggs().empty(); }, 1.0));
  EXPECT_TRUE(tutorial->IsActive());
  EXPECT_EQ(yolkrise::GameStateUtility::State, yolkrise::GameState::Idle);

  // Holding on to three starts the run, and the tutorial is done for good.
  game.Input().BeginTouch(0, {640.0f, 360.0f});
  ASSERT_TRUE(game.StepUntil([&] { return !tutorial->IsActive(); }, 3.0));
  EXPECT_EQ(tutorial->CurrentEggCount(), 3);
  EXPECT_EQ(yolkrise::GameStateUtility::State, yolkrise::GameState::InGame);
  EXPECT_TRUE(yolkrise::MinigameTutorialHelper::DidUserCompleteMinigameTutorial());
  game.Input().EndTouch(0);
}

}  // namespace
