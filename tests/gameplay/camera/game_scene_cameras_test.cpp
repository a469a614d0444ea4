// The cameras of the shipped game: the follow camera and its manager kept with the game
// manager, the game scene's main camera, camera controller and camera registry, and the
// theme background's own camera.
#include <gtest/gtest.h>

#include "engine/camera/follow_camera.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene_manager.hpp"
#include "gameplay/camera/camera_manager_component.hpp"
#include "gameplay/camera/render_camera_component.hpp"
#include "gameplay/camera/virtual_camera_controller.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/input/input_manager_component.hpp"
#include "gameplay/input/input_utility.hpp"
#include "gameplay/parallax/parallax_background_manager_component.hpp"
#include "gameplay/player/player_controller.hpp"
#include "gameplay/themes/level_theme_service.hpp"
#include "tests/support/game_session.hpp"

namespace {

using yolkrise::GameFlowManager;
using yolkrise::RenderCameraComponent;

TEST(GameSceneCameras, TheGameSceneWiresItsCamerasAndTheStartSlidesTheFramingToPlay) {
  yolkrise::testing::GameSession game;
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  game.Step();

  // The registry holds the scene's main camera; the background of the level's theme has
  // made its own camera the parallax camera.
  engine::GameObject* mainObject = game.World().FindGameObject("Main Camera");
  ASSERT_NE(mainObject, nullptr);
  const engine::Camera* main = mainObject->GetComponent<engine::Camera>();
  EXPECT_EQ(RenderCameraComponent::MainCamera(), main);
  EXPECT_EQ(RenderCameraComponent::UiCamera(), main);
  const yolkrise::ParallaxBackgroundManagerComponent* background = yolkrise::LevelThemeService::GetParallax();
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(RenderCameraComponent::ParallaxCamera(), background->GetGameObject().GetComponentInChildren<engine::Camera>());
  EXPECT_LT(RenderCameraComponent::ParallaxCamera()->Depth(), main->Depth());  // drawn first, behind the level

  // The scene's camera controller drives the kept camera manager, whose follow camera
  // frames the bird.
  yolkrise::VirtualCameraController* controller = GameFlowManager::CameraController();
  ASSERT_NE(controller, nullptr);
  auto* manager = game.World().FindObjectOfType<yolkrise::CameraManagerComponent>();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(controller->VirtualCamera(), manager);
  EXPECT_FLOAT_EQ(manager->ScreenX(), 0.5f);

  ASSERT_TRUE(game.StepUntil([] { return yolkrise::InputUtility::IsInputEnabled(); }, 5.0));
  GameFlowManager::HandleStartButtonPressed(true);
  game.StepUntil([&] { return !controller->ShouldUpdateScreenX; }, 5.0);
  EXPECT_FALSE(controller->ShouldUpdateScreenX);
  EXPECT_NEAR(manager->ScreenX(), 0.275f, 1e-3f);
  // The view follows the flying bird.
  const float bird = GameFlowManager::Player()->GetTransform().Position().x;
  EXPECT_GT(bird, 10.0f);
  EXPECT_NEAR(mainObject->GetTransform().Position().x, bird, 8.0f);
}

}  // namespace

namespace {

// The other scenes of a level bring their own main camera and controller for the one kept
// follow camera, so no second follow camera fights it for the view.
class OtherLevelScenes : public ::testing::TestWithParam<const char*> {};

TEST_P(OtherLevelScenes, TheirCamerasDriveTheKeptFollowCamera) {
  yolkrise::testing::GameSession game;
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  engine::SceneManager::Find()->LoadScene(GetParam());
  ASSERT_TRUE(game.StepUntilScene(GetParam(), 5.0));
  game.Step();

  EXPECT_EQ(game.World().FindObjectsOfType<engine::FollowCamera>(true).size(), 1u);
  const engine::GameObject* mainObject = game.World().FindGameObject("Main Camera");
  ASSERT_NE(mainObject, nullptr);
  EXPECT_EQ(RenderCameraComponent::MainCamera(), mainObject->GetComponent<engine::Camera>());
  ASSERT_NE(GameFlowManager::CameraController(), nullptr);
  EXPECT_EQ(GameFlowManager::CameraController()->VirtualCamera(),
            game.World().FindObjectOfType<yolkrise::CameraManagerComponent>());
}

INSTANTIATE_TEST_SUITE_P(Scenes, OtherLevelScenes, ::testing::Values("EndlessScene", "MiniGameScene"));

}  // namespace
