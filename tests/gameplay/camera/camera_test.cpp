/*
 * Runs a small camera rig, loaded from a prefab text, through zooms, framing shifts, shakes and a
 * revive, and checks a trail component on its own. The tests call the controller, which passes the
 * work to the camera manager, and read the result from the follow camera at the end of that chain.
 * The manager has to be started before it accepts anything, and time moves in steps of fixed
 * length so that durations can be counted exactly.
 */
#include <gtest/gtest.h>

#include "engine/camera/follow_camera.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/scene/instantiate.hpp"
#include "gameplay/camera/camera_manager_component.hpp"
#include "gameplay/camera/trail_renderer_component.hpp"
#include "gameplay/camera/virtual_camera_controller.hpp"
#include "gameplay/reset/reset_manager_component.hpp"
#include "gameplay/reset/reset_manager_facade.hpp"
#include "tests/support/presentation_world.hpp"

namespace {

using engine::GameObject;
using yolkrise::CameraManagerComponent;
using yolkrise::VirtualCameraController;

// The camera rig of a game scene: the main camera, the follow camera on the bird, the camera
// manager and the controller the game flow drives.
constexpr const char* kRig = R"({"name": "Rig", "children": [
  {"name": "Bird"},
  {"name": "Main", "tag": "MainCamera", "components": [{"type": "Camera"}]},
  {"name": "Follow", "components": [{"type": "FollowCamera", "fields": {"Follow": {"ref": "Bird"},
     "OutputCamera": {"ref": "Main"}, "OrthographicSize": 10.5, "ScreenX": 0.5, "Damping": {"x": 1, "y": 1}}}]},
  {"name": "Manager", "components": [{"type": "CameraManagerComponent", "fields": {"VirtualCamera": {"ref": "Follow"}}}]},
  {"name": "Controller", "components": [{"type": "VirtualCameraController", "fields": {"VirtualCamera": {"ref": "Manager"},
     "ShakeTime": 0.5, "SmoothTime": 0.2}}]}]})";

class CameraRig : public ::testing::Test {
 protected:
  CameraRig() {
    // The prefab text has to be written before it is instantiated by the same name, and the parts
    // are then looked up in the resulting rig.
    m_world.Write("Rig.json", kRig);
    m_rig = engine::InstantiatePrefab("Rig");
    m_controller = Part("Controller").GetComponent<VirtualCameraController>();
    // Counts the stop events, so that the shake tests can tell a single event from a repeated one.
    m_controller->VirtualCameraDidStoppedShakingEventHandler.Add([this] { ++m_stops; });
  }
  GameObject& Part(const char* name) { return m_rig->GetTransform().Find(name)->GetGameObject(); }
  CameraManagerComponent& Manager() { return *Part("Manager").GetComponent<CameraManagerComponent>(); }
  engine::FollowCamera& Follow() { return *Part("Follow").GetComponent<engine::FollowCamera>(); }
  // Start-up of the manager, as the game manager runs it.
  CameraManagerComponent& Started() {
    CameraManagerComponent& manager = Manager();
    manager.StartRoutine(manager.InitialiseComponent());
    return manager;
  }
  // Steps of 0.02 seconds, so 50 of them make one second.
  void Steps(int fixedSteps) { m_world.Step(fixedSteps, 0.02); }

  yolkrise::testing::PresentationWorld m_world;
  GameObject* m_rig = nullptr;
  VirtualCameraController* m_controller = nullptr;
  int m_stops = 0;
};

TEST_F(CameraRig, AZoomInGoesFromZoomedOutToZoomedInInOneSecondOfPhysicsSteps) {
  CameraManagerComponent& manager = Started();
  m_controller->ZoomIn(true);
  Steps(25);
  // Halfway through the second the size is halfway between 10.5 and 7.5, which is 9.
  EXPECT_NEAR(Follow().OrthographicSize(), 9.0f, 1e-4f);
  Steps(25);
  EXPECT_FLOAT_EQ(Follow().OrthographicSize(), 7.5f);
  EXPECT_FLOAT_EQ(manager.ZoomProgress(), 1.0f);
  EXPECT_FLOAT_EQ(Part("Main").GetComponent<engine::Camera>()->OrthographicSize(), 7.5f);
  // Steps after the end must not carry the zoom beyond its target.
  Steps(10);
  EXPECT_FLOAT_EQ(Follow().OrthographicSize(), 7.5f);
}

TEST_F(CameraRig, AZoomOutDuringAZoomInWins) {
  Started();
  m_controller->ZoomIn(true);
  Steps(10);
  m_controller->ZoomIn(false);
  // Zooming out takes effect at once, without a step in between.
  EXPECT_FLOAT_EQ(Follow().OrthographicSize(), 10.5f);
  // These 1.2 seconds are longer than a whole zoom in, so a zoom still running from before would
  // show up in the size.
  Steps(60);
  EXPECT_FLOAT_EQ(Follow().OrthographicSize(), 10.5f);
}

TEST_F(CameraRig, TheFramingIsClampedAndIgnoredBeforeStartUp) {
  CameraManagerComponent& manager = Manager();
  // Before start-up the manager drops the value: its own stays 0 and the follow camera keeps the
  // 0.5 from the prefab.
  manager.SetScreenX(0.3f);
  EXPECT_EQ(manager.ScreenX(), 0.0f);
  EXPECT_EQ(Follow().ScreenX(), 0.5f);
  Started();
  // Values outside 0 to 1 are moved to the nearer end, so 1.4 is stored as 1 and -0.2 as 0, while
  // 0.275 passes unchanged.
  for (const auto& [written, stored] : {std::pair{1.4f, 1.0f}, std::pair{-0.2f, 0.0f}, std::pair{0.275f, 0.275f}}) {
    m_controller->SetScreenX(written);
    EXPECT_FLOAT_EQ(manager.ScreenX(), stored) << written;
  }
  m_controller->SetLookAheadTime(0.4f);
  EXPECT_FLOAT_EQ(manager.LookAheadTime(), 0.4f);
  EXPECT_FLOAT_EQ(Follow().LookAheadTime(), 0.4f);
}

TEST_F(CameraRig, AFramingShiftSlidesTheScreenPositionAndEndsOnArrival) {
  CameraManagerComponent& manager = Started();
  m_controller->ScreenXRuntimeValue = 0.275f;
  m_controller->ShouldUpdateScreenX = true;
  // A tenth of a second is less than the rig's smooth time of 0.2, so the position must still lie
  // strictly between start and target.
  Steps(5);
  EXPECT_LT(manager.ScreenX(), 0.5f);
  EXPECT_GT(manager.ScreenX(), 0.275f);
  Steps(100);
  EXPECT_NEAR(manager.ScreenX(), 0.275f, 1e-6f);
  // The controller clears the request itself on arrival; the test never sets it back.
  EXPECT_FALSE(m_controller->ShouldUpdateScreenX);
}

TEST_F(CameraRig, AShakeRaisesItsEventOnceWhenItEnds) {
  Started();
  m_controller->StartShakingCameraOverTime();
  EXPECT_FLOAT_EQ(Follow().AmplitudeGain(), 5.0f);
  EXPECT_FLOAT_EQ(Follow().FrequencyGain(), 1.0f);
  // The rig's shake time of 0.5 seconds is 30 frames: after 29 the shake still runs, and after 31
  // it has ended.
  m_world.Step(29, 1.0 / 60.0);
  EXPECT_EQ(m_stops, 0);
  m_world.Step(2, 1.0 / 60.0);
  EXPECT_EQ(m_stops, 1);
  EXPECT_EQ(Follow().AmplitudeGain(), 0.0f);
  EXPECT_EQ(Follow().FrequencyGain(), 0.0f);
  // Another second without a shake must not raise the event again.
  m_world.Step(60, 1.0 / 60.0);
  EXPECT_EQ(m_stops, 1);
}

// A second shake that starts while the first runs keeps the camera shaking until it ends
// itself; the stop event comes once, after the last one.
TEST_F(CameraRig, OverlappingShakesStopOnceWithTheLastOfThem) {
  Started();
  m_controller->StartShakingCameraOverTime();
  m_world.Step(15, 1.0 / 60.0);
  m_controller->StartShakingCameraOverTime();
  EXPECT_EQ(m_controller->RunningShakes(), 2);
  // The second shake began at frame 15 and is due to end at frame 45. At frame 35 the first has
  // ended, yet the gain must hold and no event may come.
  m_world.Step(20, 1.0 / 60.0);  // the first shake is over
  EXPECT_EQ(m_stops, 0);
  EXPECT_FLOAT_EQ(Follow().AmplitudeGain(), 5.0f);
  // Frame 47 is past the end of both shakes.
  m_world.Step(12, 1.0 / 60.0);  // and the second
  EXPECT_EQ(m_stops, 1);
  EXPECT_EQ(Follow().AmplitudeGain(), 0.0f);
  EXPECT_EQ(m_controller->RunningShakes(), 0);
}

TEST_F(CameraRig, AShakeCutShortByDeactivationDoesNotHoldBackTheNextOne) {
  Started();
  m_controller->StartShakingCameraOverTime();
  // Switching the object off ends the shake before its time is up. If it stayed in the count, the
  // next shake would never be the last one and its stop event would not come.
  Part("Controller").SetActive(false);
  Part("Controller").SetActive(true);
  EXPECT_EQ(m_controller->RunningShakes(), 0);
  m_controller->StartShakingCameraOverTime();
  m_world.Step(31, 1.0 / 60.0);
  // Exactly one event in total: the shake that was cut short adds none of its own.
  EXPECT_EQ(m_stops, 1);
}

TEST_F(CameraRig, AfterAReviveTheCameraJumpsToTheBirdInsteadOfGliding) {
  GameObject& resets = m_world.world.CreateGameObject("Resets");
  auto& resetManager = resets.AddComponent<yolkrise::ResetManagerComponent>();
  resetManager.StartRoutine(resetManager.InitialiseComponent());
  Started();
  // One step with the bird at its start gives the camera a position to glide from.
  m_world.Step(1, 0.02);
  Part("Bird").GetTransform().SetPosition({100, 0, 0});
  m_world.Step(1, 0.02);
  EXPECT_LT(Follow().FollowPosition().x, 50.0f);  // gliding over a second
  yolkrise::ResetManagerFacade::ResetComponentsAfterRevive();
  // A single step after the reset is enough to land exactly on the bird, where the step before it
  // had covered less than half the way.
  m_world.Step(1, 0.02);
  EXPECT_FLOAT_EQ(Follow().FollowPosition().x, 100.0f);
  // The facade is static and would otherwise keep its reset manager after this test's world is
  // gone.
  yolkrise::ResetManagerFacade::Register(nullptr);
}

TEST(TrailRendererComponentAlone, TheTrailShowsOnlyWhenAskedAndAllowedByQuality) {
  yolkrise::testing::PresentationWorld world;
  GameObject& bird = world.world.CreateGameObject("Trail");
  auto& trail = bird.AddComponent<engine::TrailRenderer>();
  auto& component = bird.AddComponent<yolkrise::TrailRendererComponent>();
  ASSERT_EQ(component.Trail(), &trail);  // found on its own object
  component.Enable(true);
  EXPECT_TRUE(trail.Enabled());
  component.Enable(false);
  EXPECT_FALSE(trail.Enabled());
  world.quality.Set().ShowPlayerTrail = false;
  // The quality setting overrides the request, so asking for the trail leaves it off.
  component.Enable(true);
  EXPECT_FALSE(trail.Enabled());

  // The remaining settings reach the trail even while it is disabled.
  component.SetTime(0.7f);
  component.SetMinVertexDistance(0.2f);
  component.SetTrailStartColor({1, 0, 0, 1});
  component.SetTrailEndColor({0, 0, 1, 0});
  EXPECT_FLOAT_EQ(trail.Time(), 0.7f);
  EXPECT_FLOAT_EQ(trail.MinVertexDistance(), 0.2f);
  EXPECT_EQ(trail.StartColor(), (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(trail.EndColor(), (engine::Color{0, 0, 1, 0}));
}

}  // namespace
