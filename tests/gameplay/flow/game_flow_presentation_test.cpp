/*
 * Checks that starting a run plays the scene's speed particles only when the quality switches
 * allow them, and that it moves the camera framing. Each pass builds a new strip world, adds a
 * scene and a camera by hand, starts the game and finally stops the particles. Both have to be
 * known to the game flow before the start, as the start reaches them through it.
 */
#include <gtest/gtest.h>

#include "core/effects/particles_component.hpp"
#include "gameplay/camera/virtual_camera_controller.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/flow/i_game_scene.hpp"
#include "tests/support/bird_strip.hpp"
#include "tests/support/quality_switches.hpp"

namespace {

using yolkrise::GameFlowManager;

// The part of a game scene the start of a run reaches: its speed particles.
class SpeedScene : public engine::Component, public yolkrise::IGameScene {
  ENGINE_COMPONENT("SpeedScene")
 public:
  void HandleStartButtonPressed() override {}
  yolkrise::ParticlesComponent* SpeedParticles() const override { return Particles.Get(); }
  engine::Ref<yolkrise::ParticlesComponent> Particles;
};

TEST(GameFlowPresentation, TheStartOfARunPlaysTheSpeedParticlesAsQualityAllowsAndSlidesTheFramingToPlay) {
  for (const bool allowed : {true, false}) {
    SCOPED_TRACE(allowed);
    // Declared before the strip, so the switches outlast the world that reads them.
    yolkrise::testing::ScopedQualitySwitches quality;
    quality.Set().ShowSpeedParticles = allowed;
    yolkrise::testing::BirdStrip strip;
    strip.Ground(-10.0f, 100.0f);
    strip.StartUp({0.0f, 0.46f});
    engine::GameObject& sceneObject = strip.World().CreateGameObject("Scene");
    auto& scene = sceneObject.AddComponent<SpeedScene>();
    scene.Particles = &sceneObject.AddComponent<yolkrise::ParticlesComponent>();
    scene.Particles->Duration = 0.0f;  // plays until stopped
    GameFlowManager::SetGameScene(&scene);
    // The camera controller registers itself with the game flow when it is made.
    auto& camera = strip.World().CreateGameObject("Camera").AddComponent<yolkrise::VirtualCameraController>();
    ASSERT_EQ(GameFlowManager::CameraController(), &camera);

    strip.StartGame();
    strip.Step();
    // Read a frame after the start; in the second pass the particles must have stayed off.
    EXPECT_EQ(scene.Particles->IsEmitting(), allowed);
    EXPECT_TRUE(camera.ShouldUpdateScreenX);
    EXPECT_FLOAT_EQ(camera.ScreenXRuntimeValue, 0.275f);
    // Also called in the pass where nothing was playing, so stopping has to cope with idle
    // particles.
    GameFlowManager::StopSpeedParticles();
    EXPECT_FALSE(scene.Particles->IsEmitting());
  }
}

}  // namespace
