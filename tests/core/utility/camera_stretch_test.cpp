/*
 * Checks that CameraStretch scales its object to the camera's width once, on its first frame, both
 * when set up in code and when loaded from scene data. The expected width is orthographic size
 * times screen aspect ratio divided by the stretch factor, and the height is taken as given.
 */
#include <gtest/gtest.h>

#include "core/register_components.hpp"
#include "core/utility/camera_stretch.hpp"
#include "engine/loop/world.hpp"
#include "engine/platform/screen.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/field_binder.hpp"
#include "engine/scene/scene_manager.hpp"
#include "tests/support/scene_files.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using vantrel::runtime::CameraStretch;

class CameraStretchTest : public ::testing::Test {
 protected:
  // The screen size is global, so it is restored for the tests that follow.
  ~CameraStretchTest() override { engine::Screen::Reset(); }
  engine::World m_world;
};

TEST_F(CameraStretchTest, SpansTheCameraWidthOnItsFirstFrameOnly) {
  // Gives an aspect ratio of 2, which keeps the expected width a round number.
  engine::Screen::SetSize(1000, 500);
  auto& camera = m_world.CreateGameObject("Camera").AddComponent<engine::Camera>();
  camera.SetOrthographicSize(5.0f);
  auto& stretch = m_world.CreateGameObject("Ground").AddComponent<CameraStretch>();
  stretch.TargetCamera = &camera;
  stretch.Height = 3.0f;
  m_world.Step(0.02);
  EXPECT_EQ(stretch.GetTransform().LocalScale(), (engine::Vec3{4.0f, 3.0f, 1.0f}));  // 5 x 2 / 2.5

  // A width computed afresh would be 10 x 2 / 2.5 = 8, so reading 4 shows that the later change is
  // ignored.
  camera.SetOrthographicSize(10.0f);
  m_world.Step(0.02);
  EXPECT_FLOAT_EQ(stretch.GetTransform().LocalScale().x, 4.0f);
}

TEST_F(CameraStretchTest, WithoutACameraTheWidthIsOne) {
  auto& stretch = m_world.CreateGameObject("Ground").AddComponent<CameraStretch>();
  m_world.Step(0.02);
  EXPECT_EQ(stretch.GetTransform().LocalScale(), (engine::Vec3{1.0f, 1.0f, 1.0f}));
}

TEST(CameraStretchScene, TakesItsCameraAndSizesFromSceneData) {
  yolkrise::testing::TempDir dir;
  // Makes resource lookups use the temporary folder, which is where LoadScene finds "Title".
  yolkrise::testing::ScopedResourcesRoot root(dir.Path());
  yolkrise::testing::WriteTextFile(dir.Path() / "scenes" / "Title.json", R"({"objects": [
    {"name": "Main Camera", "components": [{"type": "Camera"}]},
    {"name": "Ground", "components": [{"type": "CameraStretch", "fields": {
      "_TargetCamera": {"ref": "Main Camera", "component": "Camera"}, "Height": 2, "StrechFactor": 5}}]}]})");
  // Scene data names components by type, so both CameraStretch and Camera have to be registered
  // before the scene is loaded.
  engine::ComponentRegistry registry;
  yolkrise::core::RegisterComponents(registry);
  registry.Register<engine::Camera>();
  engine::World world;
  auto& scenes = world.AddSystem<engine::SceneManager>(world, registry);
  scenes.LoadScene("Title");
  world.Step(0.02);
  world.Step(0.02);
  auto* stretch = world.FindObjectOfType<CameraStretch>();
  ASSERT_NE(stretch, nullptr);
  // The factor of 5 cancels the size of 5, which leaves the aspect ratio, about 1.78.
  const float expectedWidth = 5.0f * (1280.0f / 720.0f) / 5.0f;  // default orthographic size and screen
  EXPECT_FLOAT_EQ(stretch->GetTransform().LocalScale().x, expectedWidth);
  EXPECT_FLOAT_EQ(stretch->GetTransform().LocalScale().y, 2.0f);
}

}  // namespace
