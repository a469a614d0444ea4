/*
 * Steps a world holding a target, a plain camera and a follow camera, then reads from the plain
 * camera where the view ended up. The target moves during a step through its velocity or is placed
 * between steps, and the installed system carries the follow camera's result over to the plain
 * one. Nothing reaches the view until the world is stepped, so each check comes after a step that
 * follows the change it tests. Settings and positions last through a test, which makes the order
 * of its blocks matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/camera/follow_camera.hpp"
#include "engine/camera/follow_camera_system.hpp"
#include "engine/loop/world.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"

namespace {

using engine::Vec2;
using engine::Vec3;

// StepSeconds truncates its frame count, and this length keeps that harmless: 0.25 seconds divide
// into exactly 16 steps and 0.5 into 32.
constexpr double kFrame = 1.0 / 64;  // exact in binary

// Moves its object by a velocity in LateUpdate, as a bird driven late in the frame would.
class Mover : public engine::Component {
  ENGINE_COMPONENT("Mover")
 public:
  Vec3 velocity{};

 protected:
  // Scales by the world's own frame time, so the distance covered depends on the time stepped and
  // not on the number of frames.
  void LateUpdate() override {
    const auto dt = static_cast<float>(GetGameObject().GetWorld().GetTime().DeltaTime());
    GetTransform().Translate(velocity * dt);
  }
};

class FollowCameraTest : public ::testing::Test {
 protected:
  // Screen is reset first because its state is not part of the world and the view's aspect depends
  // on it. The mover starts with zero velocity, so the target rests until a test moves it.
  void SetUp() override {
    engine::Screen::Reset();
    engine::FollowCameraSystem::Install(world);
    engine::GameObject& eye = world.CreateGameObject("Main Camera");
    eye.SetTag("MainCamera");
    camera = &eye.AddComponent<engine::Camera>();
    target = &world.CreateGameObject("Bird").GetTransform();
    mover = &target->GetGameObject().AddComponent<Mover>();
    vcamObject = &world.CreateGameObject("Virtual Camera");
    vcam = &vcamObject->AddComponent<engine::FollowCamera>();
    vcam->SetFollow(target);
    vcam->SetOrthographicSize(7.5f);
  }
  void StepSeconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) world.Step(kFrame);
  }
  // Viewport coordinates run from 0 to 1 across the view, with 0.5 at its centre.
  Vec3 TargetInViewport() const { return camera->WorldToViewportPoint(target->Position()); }

  engine::World world;
  engine::Camera* camera = nullptr;
  engine::Transform* target = nullptr;
  Mover* mover = nullptr;
  engine::GameObject* vcamObject = nullptr;
  engine::FollowCamera* vcam = nullptr;
};

TEST_F(FollowCameraTest, HoldsTheTargetAtItsScreenXOnceTheDampingHasSettled) {
  vcam->SetScreenX(0.275f);
  vcam->SetDamping({0.5f, 0.5f});
  world.Step(kFrame);
  EXPECT_NEAR(TargetInViewport().x, 0.275f, 1e-4f);  // the first frame jumps
  EXPECT_EQ(camera->OrthographicSize(), 7.5f);
  EXPECT_EQ(camera->GetTransform().Position().z, -10.0f);
  mover->velocity = {12, 4, 0};
  StepSeconds(1.0);
  EXPECT_GT(std::fabs(TargetInViewport().x - 0.275f), 0.02f);  // lagging behind while it flies
  // The target has to stop before the settled position is checked, since a damped camera trails
  // for as long as it flies.
  mover->velocity = {};
  StepSeconds(1.0);
  EXPECT_NEAR(TargetInViewport().x, 0.275f, 1e-3f);
  EXPECT_NEAR(TargetInViewport().y, 0.5f, 1e-3f);
}

TEST_F(FollowCameraTest, ScreenXIsClampedIntoTheView) {
  vcam->SetScreenX(1.4f);
  EXPECT_EQ(vcam->ScreenX(), 1.0f);
  vcam->SetScreenX(-0.2f);
  EXPECT_EQ(vcam->ScreenX(), 0.0f);
}

TEST_F(FollowCameraTest, LookAheadLeadsAMovingTargetAndFollowsTheSameFrame) {
  vcam->SetDamping({0.0f, 0.0f});
  mover->velocity = {10, 0, 0};
  // At 10 units a second the target covers 0.156 units a frame, about 0.006 of the 26.7-unit view
  // width. A camera reading the position from before this frame's move would miss the tolerance
  // below by far.
  StepSeconds(0.5);
  // Without damping the camera frames where the bird is at the end of this frame's LateUpdate.
  EXPECT_NEAR(TargetInViewport().x, 0.5f, 1e-4f);
  vcam->SetLookAheadTime(0.3f);
  StepSeconds(0.5);
  // Three tenths of a second ahead at 10 units a second: the view centre leads by 3 units.
  EXPECT_NEAR(camera->GetTransform().Position().x - target->Position().x, 3.0f, 1e-3f);
}

TEST_F(FollowCameraTest, SwitchingTheCameraOffAndOnSnapsInsteadOfGliding) {
  vcam->SetDamping({1.0f, 1.0f});
  // This step uses up the jump of the first frame. Without it the camera would go straight to the
  // new position and there would be no glide to compare with.
  world.Step(kFrame);
  target->SetPosition({40, 10, 0});
  world.Step(kFrame);
  EXPECT_LT(camera->GetTransform().Position().x, 5.0f);  // gliding
  // No step runs between the two calls, so the switch itself must make the camera forget where it
  // was gliding from.
  vcamObject->SetActive(false);
  vcamObject->SetActive(true);
  world.Step(kFrame);
  EXPECT_NEAR(camera->GetTransform().Position().x, 40.0f, 1e-4f);
  EXPECT_NEAR(camera->GetTransform().Position().y, 10.0f, 1e-4f);
}

TEST_F(FollowCameraTest, ConfinementKeepsTheViewInsideTheLevelBounds) {
  // Half the view's width at size 7.5 on a 1280 by 720 screen, about 13.33 units. The view centre
  // must stay this far from the left and right bounds.
  const float halfWidth = 7.5f * 1280.0f / 720.0f;
  engine::Transform& level = world.CreateGameObject("LevelBounds").GetTransform();
  vcam->SetDamping({0.0f, 0.0f});
  vcam->SetBoundingShape(&level, {{0, -2}, {200, -2}, {200, 30}, {0, 30}});
  // Centred on the target, the view would reach past the left and lower bounds. The centre is held
  // at x 13.33 and y 5.5 instead, which puts the lower left corner at (0, -2).
  target->SetPosition({3, 0, 0});
  world.Step(kFrame);
  EXPECT_NEAR(camera->ViewportToWorldPoint({0, 0, 0}).x, 0.0f, 1e-3f);
  EXPECT_NEAR(camera->ViewportToWorldPoint({0, 0, 0}).y, -2.0f, 1e-3f);
  target->SetPosition({100, 10, 0});
  world.Step(kFrame);
  EXPECT_NEAR(camera->GetTransform().Position().x, 100.0f, 1e-3f);  // free inside
  // The rightmost centre allowed is 200 - 13.33 = 186.67, so the target at 199 is no longer
  // centred.
  target->SetPosition({199, 10, 0});
  world.Step(kFrame);
  EXPECT_NEAR(camera->GetTransform().Position().x, 200.0f - halfWidth, 1e-3f);
  // Taken as a baseline, so the checks below count the rebuilds caused by each change and not
  // those of the earlier steps.
  const auto builds = vcam->Confiner().RegionBuilds();
  // The bounds now span x 50 to 250 and the centre may go as far as 236.67, so the unmoved target
  // at 199 can be centred again.
  level.SetPosition({50, 0, 0});  // the bounds move with their object
  world.Step(kFrame);
  EXPECT_NEAR(camera->GetTransform().Position().x, 199.0f, 1e-3f);
  EXPECT_EQ(vcam->Confiner().RegionBuilds(), builds + 1);
  // At size 10.5 the lowest centre allowed is y 8.5. A region kept from size 7.5 would allow 5.5
  // and show 3 units below the bounds.
  target->SetPosition({199, 0, 0});
  vcam->SetOrthographicSize(10.5f);  // a zoom rebuilds the region for the larger view
  world.Step(kFrame);
  EXPECT_NEAR(camera->ViewportToWorldPoint({0, 0, 0}).y, -2.0f, 1e-3f);
  EXPECT_EQ(vcam->Confiner().RegionBuilds(), builds + 2);
}

TEST_F(FollowCameraTest, NoiseShakesWithinItsGainAndStopsWhenTheGainsAreZero) {
  vcam->SetDamping({0.0f, 0.0f});
  vcam->SetNoiseAmplitude({0.4f, 0.2f});
  vcam->SetNoiseSeed(5);
  StepSeconds(0.25);
  // An amplitude without gains does not shake: the camera still sits exactly on the follow
  // position.
  EXPECT_EQ(camera->GetTransform().Position().XY(), vcam->FollowPosition().XY());
  // Gain multiplies amplitude, so the limits checked in the loop are 0.4 * 5 = 2 units across and
  // 0.2 * 5 = 1 unit up or down.
  vcam->SetAmplitudeGain(5.0f);
  vcam->SetFrequencyGain(1.0f);
  float largest = 0.0f;
  for (int i = 0; i < 64; ++i) {
    world.Step(kFrame);
    const Vec2 offset = camera->GetTransform().Position().XY() - vcam->FollowPosition().XY();
    EXPECT_LE(std::fabs(offset.x), 2.0f + 1e-4f);
    EXPECT_LE(std::fabs(offset.y), 1.0f + 1e-4f);
    largest = std::fmax(largest, std::fabs(offset.x));
  }
  // The limits above would also hold for a camera that never moved, so this asks for a shake that
  // can be seen.
  EXPECT_GT(largest, 0.2f);
  EXPECT_EQ(vcam->FollowPosition().XY(), (Vec2{0, 0}));  // the shake never builds up
  vcam->SetAmplitudeGain(0.0f);
  vcam->SetFrequencyGain(0.0f);
  world.Step(kFrame);
  EXPECT_EQ(camera->GetTransform().Position().XY(), (Vec2{0, 0}));
}

TEST_F(FollowCameraTest, TheCameraEnabledLastDrivesTheView) {
  engine::GameObject& other = world.CreateGameObject("Overview Camera");
  auto& overview = other.AddComponent<engine::FollowCamera>();
  overview.SetOrthographicSize(20.0f);
  world.Step(kFrame);
  EXPECT_EQ(camera->OrthographicSize(), 20.0f);
  // Switching off the later camera hands the view back to the one from SetUp, which stayed enabled
  // all along, so its size of 7.5 returns.
  other.SetActive(false);
  world.Step(kFrame);
  EXPECT_EQ(camera->OrthographicSize(), 7.5f);
}

}  // namespace
