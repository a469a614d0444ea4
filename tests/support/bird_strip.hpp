#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/config/shared_app_config.hpp"
#include "engine/input/input_system.hpp"
#include "engine/loop/world.hpp"
#include "engine/math/vec.hpp"
#include "gameplay/collision/object_tag.hpp"
#include "tests/support/frame_stepping.hpp"
#include "tests/support/game_services.hpp"
#include "tests/support/persistent_sandbox.hpp"

namespace engine {
class Camera;
}

namespace yolkrise::testing {

/// A hand-built test level for the bird: the game manager's tree as the start scene has it
/// (persistence, reset manager, input, fever, score, the egg, bullet and burst pools, the
/// gameplay manager and the bird from the shipped prefabs and skins), the shipped
/// configuration, a main camera that follows the bird, and terrain blocks placed by the
/// test. Nothing of it is game content.
class BirdStrip final : public FrameStepping {
 public:
  /// `tune` may change the configuration before anything reads it.
  explicit BirdStrip(const std::function<void(SharedAppConfig&)>& tune = {});
  ~BirdStrip() override;
  BirdStrip(const BirdStrip&) = delete;
  BirdStrip& operator=(const BirdStrip&) = delete;

  /// A terrain block with its tag, drawn brown (spikes red).
  engine::GameObject& Block(std::string name, engine::Vec2 centre, engine::Vec2 size, ObjectTag tag = ObjectTag::TerrainStatic);
  /// Flat ground with its top at y = 0 from x = `from` to `to`.
  engine::GameObject& Ground(float from, float to);

  /// Runs start-up (every component of the game manager initialised, the bird's skin and
  /// the eggs' skins loaded) with the bird standing at `start`.
  void StartUp(engine::Vec2 start);
  /// The start control: the bird starts flying right.
  void StartGame();

  /// Holds or lifts the lay-egg control (a finger on the screen).
  void Hold();
  void Release();

  engine::World& World() { return *m_world; }
  engine::Camera& Camera() const;
  SharedAppConfig& Config() { return m_services.Config(); }
  double Now() const { return m_world->GetTime().TimeSinceStart(); }

 private:
  engine::World& SteppedWorld() override { return *m_world; }
  /// Keeps the camera on the bird.
  void BeforeFrame() override;

  PersistentSandbox m_sandbox;
  GameServices m_services;
  std::unique_ptr<engine::World> m_world;
  engine::InputSystem* m_input = nullptr;
  engine::Camera* m_camera = nullptr;
  bool m_holding = false;
};

}  // namespace yolkrise::testing
