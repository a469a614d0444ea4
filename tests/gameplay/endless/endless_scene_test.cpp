// The challenge scene as the game opens it from the title: a daily challenge played until its
// goal is announced, with a death on either side of the goal.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/observing/observer_hub.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "engine/loop/world.hpp"
#include "engine/math/random.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/scene/scene_manager.hpp"
#include "gameplay/endless/endless_scene_manager.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/flow/level_end_flow.hpp"
#include "gameplay/screens/base_ui_controller.hpp"
#include "gameplay/input/input_manager_component.hpp"
#include "gameplay/input/input_utility.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "gameplay/player/player_controller.hpp"
#include "tests/support/game_session.hpp"

namespace {

using yolkrise::EndlessSceneManager;
using yolkrise::GameFlowManager;
using yolkrise::testing::GameSession;

// Draws a level whose first pieces the bird flies into for half a second without a death.
constexpr std::uint32_t kSeed = 4;

// The scene-change overlay uncovers the loaded scene; the player's presses count once its
// exit has ended.
bool StepUntilUncovered(GameSession& game) {
  return game.StepUntil([] { return yolkrise::InputUtility::IsInputEnabled(); }, 1.0);
}

TEST(ChallengeScene, PlaysOnUntilTheGoalThenADeathCarriesTheBirdToTheLevelEnd) {
  // The challenge's pieces are drawn at random; these first pieces let the bird fly on.
  engine::Random::InitState(1);
  GameSession game;
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  GameFlowManager::SetGameType(yolkrise::GameType::DailyChallenge);
  engine::Random::InitState(kSeed);  // the same pieces on every run
  engine::SceneManager::Find()->LoadScene("EndlessScene");
  ASSERT_TRUE(game.StepUntilScene("EndlessScene", 2.0));
  ASSERT_TRUE(StepUntilUncovered(game));
  auto* scene = dynamic_cast<EndlessSceneManager*>(GameFlowManager::GameScene());
  ASSERT_NE(scene, nullptr);
  const yolkrise::EndlessLevelGenerator* generator = scene->LevelGenerator();
  int live = 0;
  for (const auto& piece : generator->LevelPieceQueue()) live += piece ? 1 : 0;
  EXPECT_EQ(live, 10);
  EXPECT_TRUE(yolkrise::BuddyRescueLevelEndCage::IsKeyRequirement);
  EXPECT_EQ(yolkrise::BuddyRescueLevelEndCage::CurrentKeyRequirement, yolkrise::SaveFileAccessor::NumberOfKeysRequired());

  // The run: the bird flies into the level (not far: it lays no eggs); a death before the
  // goal ends it on the game over.
  GameFlowManager::HandleStartButtonPressed(false);
  game.Step(30);
  EXPECT_EQ(yolkrise::GameStateUtility::State, yolkrise::GameState::InGame);
  const float travelled = GameFlowManager::Player()->GetTransform().Position().x;
  EXPECT_GT(travelled, 2.0f);
  scene->HandlePlayerDeath();
  EXPECT_EQ(scene->CurrentUIType(), yolkrise::UIType::GameOver);

  // The goal, announced twice, places one level end after the last piece laid.
  const float end = generator->NextPiecePosition();
  vantrel::observing::ObserverHub::NotifyObservers(yolkrise::BuddyRescueKeyRequirementMetEvent{});
  vantrel::observing::ObserverHub::NotifyObservers(yolkrise::BuddyRescueKeyRequirementMetEvent{});
  EXPECT_TRUE(scene->IsGoalReached());
  EXPECT_EQ(generator->NextPiecePosition(), end);
  EXPECT_EQ(generator->LevelEndPosition().x, end);
  EXPECT_EQ(generator->LevelEndPosition().y, 4.0f);

  // After the goal a death carries the bird there behind the transition.
  scene->HandlePlayerDeath();
  game.Step(static_cast<int>(EndlessSceneManager::kCarryCoverSeconds / GameSession::kFrame) + 2);
  const engine::Vec3 bird = GameFlowManager::Player()->GetTransform().Position();
  EXPECT_NEAR(bird.x, end, 0.5f);
  EXPECT_NEAR(bird.y, 4.0f, 0.5f);
  // The daily challenge here plays for no buddy, which the game over's cage reports in a
  // development build; nothing else may warn.
  int warnings = 0;
  for (const auto& line : game.log.Lines())
    if (line.level >= engine::LogLevel::Warning && line.text != "SKIN NOT FOUND!") ++warnings;
  EXPECT_EQ(warnings, 0);
}

// A challenge whose goal was announced ends at its level end, whether the bird flies in or
// dies and is carried there: the game is won, the rescue cage opens, and the classic
// progression does not move.
struct GoalRun {
  const char* name;
  bool diesAfterTheGoal;
};

class ChallengeGoalTest : public ::testing::TestWithParam<GoalRun> {};

TEST_P(ChallengeGoalTest, TheLevelEndWinsTheChallengeAndOpensTheCage) {
  engine::Random::InitState(1);
  GameSession game;
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  GameFlowManager::SetGameType(yolkrise::GameType::DailyChallenge);
  engine::Random::InitState(kSeed);
  engine::SceneManager::Find()->LoadScene("EndlessScene");
  ASSERT_TRUE(game.StepUntilScene("EndlessScene", 2.0));
  ASSERT_TRUE(StepUntilUncovered(game));
  auto* scene = dynamic_cast<EndlessSceneManager*>(GameFlowManager::GameScene());
  ASSERT_NE(scene, nullptr);
  const std::int32_t finished = yolkrise::LevelProgressionService::TotalLevelsFinished();
  GameFlowManager::HandleStartButtonPressed(false);
  game.Step(30);
  vantrel::observing::ObserverHub::NotifyObservers(yolkrise::BuddyRescueKeyRequirementMetEvent{});
  ASSERT_TRUE(scene->IsGoalReached());

  yolkrise::PlayerController& bird = *GameFlowManager::Player();
  if (GetParam().diesAfterTheGoal) {
    bird.HandlePlayerDeath();  // as a spike would: the flow's death, the shake, the scene's carry
    EXPECT_EQ(yolkrise::GameStateUtility::State, yolkrise::GameState::Death);
  } else {
    const engine::Vec3 end = scene->LevelGenerator()->LevelEndPosition();
    bird.Body.Get()->SetPosition({end.x, end.y});
  }
  EXPECT_TRUE(game.StepUntil([] { return yolkrise::GameStateUtility::IsInWinState(); }, 5.0));
  EXPECT_NE(scene->CurrentUIType(), yolkrise::UIType::GameOver);
  auto* cage = engine::World::Current().FindObjectOfType<yolkrise::BuddyRescueLevelEndCage>();
  ASSERT_NE(cage, nullptr);
  EXPECT_FALSE(cage->DidStartAnimation());  // the cage waits a second after the win
  EXPECT_TRUE(game.StepUntil([cage] { return cage->DidStartAnimation(); }, 1.5));
  EXPECT_EQ(yolkrise::LevelProgressionService::TotalLevelsFinished(), finished);
  // The level-end screen follows, and its continue takes the player home: a scene without it
  // kept the heads-up display and left the player at the open cage with no way on.
  ASSERT_TRUE(game.StepUntil([scene] { return scene->CurrentUIType() == yolkrise::UIType::LevelEnd; }, 5.0));
  ASSERT_NE(scene->LevelEndUIController(), nullptr);
  EXPECT_TRUE(scene->LevelEndUIController()->GetGameObject().ActiveInHierarchy());
  yolkrise::LevelEndFlow::HandleNextLevelButtonPressed();
  EXPECT_TRUE(game.StepUntil([&] { return game.ActiveSceneName() == "GameScene"; }, 20.0)) << "in " << game.ActiveSceneName();
  EXPECT_EQ(yolkrise::LevelProgressionService::TotalLevelsFinished(), finished);
  for (const auto& line : game.log.Lines())
    EXPECT_LT(line.level, engine::LogLevel::Warning) << line.text;
}

INSTANTIATE_TEST_SUITE_P(ChallengeScene, ChallengeGoalTest,
                         ::testing::Values(GoalRun{"FliesIn", false}, GoalRun{"DiesAndIsCarried", true}),
                         [](const ::testing::TestParamInfo<GoalRun>& info) { return info.param.name; });

}  // namespace
