#include <gtest/gtest.h>

#include "core/utility/camera_stretch.hpp"
#include "engine/loop/world.hpp"
#include "engine/platform/screen.hpp"

namespace {

using vantrel::runtime::CameraStretch;

class CameraStretchTest : public ::testing::Test {
 protected:
  ~CameraStretchTest() override { engine::Screen::Reset(); }
  engine::World m_world;
};

TEST_F(CameraStretchTest, SpansTheCameraWidthOnItsFirstFrameOnly) {
  engine::Screen::SetSize(1000, 500);
  auto& camera = m_world.CreateGameObject("Camera").AddComponent<engine::Camera>();
  camera.SetOrthographicSize(5.0f);
  auto& stretch = m_world.CreateGameObject("Ground").AddComponent<CameraStretch>();
  stretch.TargetCamera = &camera;
  stretch.Height = 3.0f;
  m_world.Step(0.02);
  EXPECT_EQ(stretch.GetTransform().LocalScale(), (engine::Vec3{4.0f, 3.0f, 1.0f}));  // 5 x 2 / 2.5

  camera.SetOrthographicSize(10.0f);
  m_world.Step(0.02);
  EXPECT_FLOAT_EQ(stretch.GetTransform().LocalScale().x, 4.0f);
}

TEST_F(CameraStretchTest, WithoutACameraTheWidthIsOne) {
  auto& stretch = m_world.CreateGameObject("Ground").AddComponent<CameraStretch>();
  m_world.Step(0.02);
  EXPECT_EQ(stretch.GetTransform().LocalScale(), (engine::Vec3{1.0f, 1.0f, 1.0f}));
}

}  // namespace
