#include <gtest/gtest.h>

#include "engine/object/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/resources.hpp"
#include "gameplay/camera/render_camera_component.hpp"
#include "gameplay/parallax/parallax_background_manager_component.hpp"
#include "gameplay/themes/level_theme_service.hpp"
#include "gameplay/themes/theme_object_database.hpp"
#include "tests/support/presentation_world.hpp"

namespace {

using yolkrise::LevelThemeService;
using yolkrise::RenderCameraComponent;

// Each shipped theme's background brings the camera that draws it; it becomes the game's
// parallax camera on its first frame, and once the background is gone the scene's main
// camera stands in.
TEST(ParallaxCamera, TheLiveBackgroundsCameraIsTheParallaxCameraUntilTheBackgroundGoes) {
  yolkrise::testing::PresentationWorld world(yolkrise::testing::PresentationWorld::Assets::Shipped);
  RenderCameraComponent::Reset();
  engine::GameObject& mainObject = world.world.CreateGameObject("Main Camera");
  mainObject.SetTag("MainCamera");
  engine::Camera& main = mainObject.AddComponent<engine::Camera>();
  auto database = engine::Resources::Load<yolkrise::ThemeObjectDatabase>("Themes/ThemeDatabase");
  ASSERT_TRUE(database);

  for (const char* key : {"Theme1", "Theme2"}) {
    SCOPED_TRACE(key);
    LevelThemeService::UpdateTheme(database->Find(key));
    world.Step();
    const yolkrise::ParallaxBackgroundManagerComponent* parallax = LevelThemeService::GetParallax();
    ASSERT_NE(parallax, nullptr);
    const engine::Camera* own = parallax->GetGameObject().GetTransform().Find("ParallaxCamera")->GetGameObject().GetComponent<engine::Camera>();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(RenderCameraComponent::ParallaxCamera(), own);
    EXPECT_EQ(RenderCameraComponent::MainCamera(), &main);  // no registry in this scene
  }
  LevelThemeService::UnloadParallax();
  world.Step();
  EXPECT_EQ(RenderCameraComponent::ParallaxCamera(), &main);
  RenderCameraComponent::Reset();
}

}  // namespace
