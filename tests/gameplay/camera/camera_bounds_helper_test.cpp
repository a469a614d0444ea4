/*
 * Checks the view rectangle worked out from an orthographic camera, the point and box tests built
 * on it, and the lookup of the main camera. The fixture gives each test a fresh world with one
 * tagged camera at (10, 2). The lookup goes through static state, which the fixture clears after
 * each test.
 */
#include <gtest/gtest.h>

#include "engine/loop/world.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"
#include "gameplay/camera/camera_bounds_helper.hpp"
#include "gameplay/camera/render_camera_component.hpp"

namespace {

using yolkrise::CameraBoundsHelper;

class CameraBoundsHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Screen::SetSize(1280, 720);
    engine::GameObject& object = world.CreateGameObject("Main Camera");
    object.SetTag("MainCamera");
    object.GetTransform().SetPosition({10.0f, 2.0f, -10.0f});
    camera = &object.AddComponent<engine::Camera>();
    camera->SetOrthographicSize(4.5f);
  }
  void TearDown() override {
    // The registered cameras and the screen size are static, so they would otherwise carry over
    // into the next test.
    yolkrise::RenderCameraComponent::Reset();
    engine::Screen::Reset();
  }

  engine::World world;
  engine::Camera* camera = nullptr;
};

TEST_F(CameraBoundsHelperTest, CornersAndPointsFollowTheView) {
  const engine::Vec3 lower = CameraBoundsHelper::CameraLowerBound(camera);
  const engine::Vec3 upper = CameraBoundsHelper::CameraUpperBound(camera);
  EXPECT_NEAR(lower.x, 2.0f, 1e-4f);  // half width 4.5 * 16/9 = 8
  EXPECT_NEAR(lower.y, -2.5f, 1e-4f);
  EXPECT_NEAR(upper.x, 18.0f, 1e-4f);
  EXPECT_NEAR(upper.y, 6.5f, 1e-4f);
  // A point on the top edge counts as inside; just above it does not.
  EXPECT_TRUE(CameraBoundsHelper::IsPointInsideCameraBounds(camera, {10.0f, 6.5f, 0.0f}));
  EXPECT_FALSE(CameraBoundsHelper::IsPointInsideCameraBounds(camera, {10.0f, 6.51f, 0.0f}));
  // The box's centre at 18.5 is already past the right edge at 18, so it is the box's extent that
  // makes it visible.
  EXPECT_TRUE(CameraBoundsHelper::IsSceneObjectVisibleInCamera(camera, engine::Bounds({18.5f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f})));
}

TEST_F(CameraBoundsHelperTest, AMissingCameraAnswersFalseAndZero) {
  EXPECT_EQ(CameraBoundsHelper::CameraLowerBound(nullptr), engine::Vec3{});
  EXPECT_EQ(CameraBoundsHelper::CameraUpperBound(nullptr), engine::Vec3{});
  EXPECT_FALSE(CameraBoundsHelper::IsPointInsideCameraBounds(nullptr, {}));
}

TEST_F(CameraBoundsHelperTest, TheMainCameraFallsBackToTheSceneCameraUntilARegistryStarts) {
  EXPECT_EQ(yolkrise::RenderCameraComponent::MainCamera(), camera);
  engine::Camera& other = world.CreateGameObject("Other").AddComponent<engine::Camera>();
  auto& registry = world.CreateGameObject("Cameras").AddComponent<yolkrise::RenderCameraComponent>();
  registry.SetTargetCameras(&other, &other);
  // The registered camera is expected to take over once this step has let the new component start.
  world.Step(1.0 / 60.0);
  EXPECT_EQ(yolkrise::RenderCameraComponent::MainCamera(), &other);
  world.Destroy(&other.GetGameObject());
  world.Step(1.0 / 60.0);
  // The registry still exists here, but its camera is gone, so the lookup must return to the
  // tagged scene camera.
  EXPECT_EQ(yolkrise::RenderCameraComponent::MainCamera(), camera);
}

}  // namespace
