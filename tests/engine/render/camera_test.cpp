/*
 * Checks an orthographic camera's conversions between world, viewport and screen, its visibility
 * tests and the choice of the main camera. The expected numbers follow from one setup: a camera at
 * (10, 2, -10) looking along +z with a half height of 5. On the default 1280 by 720 screen it sees
 * x from about 1.11 to 18.89 and y from -3 to 7. The screen size is shared state, so it is reset
 * before each test.
 */
#include <gtest/gtest.h>

#include "engine/loop/world.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"

namespace {

using namespace engine;

constexpr float kHalfWidth = 5.0f * 1280.0f / 720.0f;  // size 5 on the default 16:9 screen

void ExpectNear(Vec3 got, Vec3 want) {
  EXPECT_NEAR(got.x, want.x, 1e-3f);
  EXPECT_NEAR(got.y, want.y, 1e-3f);
  EXPECT_NEAR(got.z, want.z, 1e-3f);
}

// The camera's object is left without a tag, which the test of the main camera relies on. The
// world owns the camera, so the pointer is good until its object is destroyed.
class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::Reset();
    GameObject& eye = world.CreateGameObject("Main Camera");
    eye.GetTransform().SetPosition({10.0f, 2.0f, -10.0f});
    camera = &eye.AddComponent<Camera>();
    camera->SetOrthographicSize(5.0f);
  }
  World world;
  Camera* camera = nullptr;
};

TEST_F(CameraTest, ConversionsBetweenWorldViewportAndScreen) {
  enum class Kind { WorldToViewport, ViewportToWorld, WorldToScreen, ScreenToWorld };
  struct Case {
    Kind kind;
    Vec3 in, out;
  };
  // The z of a viewport or screen point is the distance in front of the camera: world z 5 lies 5 +
  // 10 = 15 away, and distance 0 is world z -10. Viewport and screen both start at the lower left.
  // In the third case y = 12 is 10 above the centre, one full view height, so it maps to 0.5 + 1 =
  // 1.5.
  const Case cases[] = {
      {Kind::WorldToViewport, {10, 2, 0}, {0.5f, 0.5f, 10}},
      {Kind::WorldToViewport, {10 - kHalfWidth, -3, 0}, {0, 0, 10}},
      {Kind::WorldToViewport, {10 + 2 * kHalfWidth, 12, 5}, {1.5f, 1.5f, 15}},
      {Kind::ViewportToWorld, {1, 1, 10}, {10 + kHalfWidth, 7, 0}},
      {Kind::ViewportToWorld, {0.25f, 0.75f, 0}, {10 - kHalfWidth / 2, 4.5f, -10}},
      {Kind::WorldToScreen, {10, 2, 0}, {640, 360, 10}},
      {Kind::WorldToScreen, {10 + kHalfWidth, -3, 0}, {1280, 0, 10}},
      {Kind::ScreenToWorld, {0, 0, 10}, {10 - kHalfWidth, -3, 0}},
      {Kind::ScreenToWorld, {1280, 720, 5}, {10 + kHalfWidth, 7, -5}},
      {Kind::ScreenToWorld, {320, 540, 10}, {10 - kHalfWidth / 2, 4.5f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << static_cast<int>(c.kind) << " in " << c.in.x << "," << c.in.y);
    switch (c.kind) {
      case Kind::WorldToViewport: ExpectNear(camera->WorldToViewportPoint(c.in), c.out); break;
      case Kind::ViewportToWorld: ExpectNear(camera->ViewportToWorldPoint(c.in), c.out); break;
      case Kind::WorldToScreen: ExpectNear(camera->WorldToScreenPoint(c.in), c.out); break;
      case Kind::ScreenToWorld: ExpectNear(camera->ScreenToWorldPoint(c.in), c.out); break;
    }
  }
}

TEST_F(CameraTest, ViewportRectAndScreenSizeShapeTheView) {
  // The right half of the screen is 640 by 720 pixels. The height of the view stays the same and
  // the width follows the narrower shape, so the half width is 5 * 640 / 720, about 4.44. The
  // camera's centre then falls at pixel 640 + 320 = 960.
  camera->SetViewportRect({0.5f, 0.0f, 0.5f, 1.0f});
  EXPECT_EQ(camera->PixelRect(), (Rect{640, 0, 640, 720}));
  EXPECT_NEAR(camera->HalfWidth(), kHalfWidth / 2, 1e-4f);
  ExpectNear(camera->WorldToScreenPoint({10, 2, 0}), {960, 360, 10});
  ExpectNear(camera->ScreenToWorldPoint({640, 0, 10}), {10 - kHalfWidth / 2, -3, 0});

  Screen::SetSize(1000, 1000);
  // Half of the new width gives 500 by 1000 pixels, so 5 * 0.5 = 2.5. The camera must notice the
  // new size without being told.
  EXPECT_NEAR(camera->HalfWidth(), 2.5f, 1e-4f);
  Screen::Reset();
}

TEST_F(CameraTest, FrustumCountsThePlanesThemselvesAsInside) {
  // The corners come from the camera's own conversion, so rounding there must not push them out of
  // view.
  const Vec3 lower = camera->ViewportToWorldPoint({0, 0, 10});
  const Vec3 upper = camera->ViewportToWorldPoint({1, 1, 10});
  struct Case {
    Vec3 point;
    bool visible;
  };
  const Case points[] = {
      {lower, true},
      {upper, true},
      {{10, 2, 0}, true},
      {{upper.x + 0.01f, 2, 0}, false},
      {{10, lower.y - 0.01f, 0}, false},
      {{10, 2, -10}, false},      // at the camera, nearer than the near plane
      {{10, 2, -9.7f}, true},     // on the near plane
      {{10, 2, 991}, false},      // beyond the far plane
  };
  for (const Case& c : points) {
    SCOPED_TRACE(::testing::Message() << c.point.x << "," << c.point.y << "," << c.point.z);
    EXPECT_EQ(camera->IsPointVisible(c.point), c.visible);
  }
  struct BoxCase {
    Bounds box;
    bool visible;
  };
  // The second argument of Bounds is half the size. A box centred 1 left of the edge with a half
  // width of 1 ends exactly on it and counts as visible; moved 0.01 further it does not.
  const BoxCase boxes[] = {
      {Bounds({lower.x - 1, 2, 0}, {1, 1, 0}), true},       // touches the left edge from outside
      {Bounds({lower.x - 1.01f, 2, 0}, {1, 1, 0}), false},  // just clear of it
      {Bounds({10, upper.y + 3, 0}, {1, 3, 0}), true},
      {Bounds({10, 2, 0}, {100, 100, 0}), true},           // larger than the view
      {Bounds({10, 2, -20}, {1, 1, 1}), false},             // behind the camera
  };
  for (const BoxCase& c : boxes) {
    SCOPED_TRACE(::testing::Message() << "box at " << c.box.center.x << "," << c.box.center.y);
    EXPECT_EQ(camera->IsVisible(c.box), c.visible);
  }
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  EXPECT_EQ(Camera::Main(), nullptr);
  camera->GetGameObject().SetTag("MainCamera");
  EXPECT_EQ(Camera::Main(), camera);

  GameObject& other = world.CreateGameObject("Second");
  other.SetTag("MainCamera");
  auto& second = other.AddComponent<Camera>();
  // The lower depth puts this camera ahead in AllCameras, but it does not make it the main one.
  second.SetDepth(-3.0f);
  EXPECT_EQ(Camera::Main(), camera);
  EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{&second, camera}));

  camera->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), &second);
  // Deactivating the object rules its camera out just as disabling the component did for the first
  // one.
  other.SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr);
  // Enabled again first, so that a null Main afterwards can come from the destruction alone. It
  // must show at once, with no step in between. The second camera still exists, but its inactive
  // object keeps it off the list.
  camera->SetEnabled(true);
  world.Destroy(&camera->GetGameObject());
  EXPECT_EQ(Camera::Main(), nullptr);
  EXPECT_TRUE(Camera::AllCameras().empty());
}

}  // namespace
