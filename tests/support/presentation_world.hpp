#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/camera/follow_camera_system.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/tween/tween_system.hpp"
#include "tests/support/quality_switches.hpp"
#include "tests/support/scene_files.hpp"
#include "tests/support/temp_dir.hpp"

namespace yolkrise::testing {

// A world for the look of a run: the drawing and gameplay components in the registry, a
// scene manager, tweens, follow cameras and physics, every quality switch on, and an assets folder
// of the test's own (`Write`) or the shipped one (`ShippedAssets`). Static theme, parallax
// and camera state is cleared before and after.
class PresentationWorld {
 public:
  enum class Assets { Temporary, Shipped };
  explicit PresentationWorld(Assets assets = Assets::Temporary);
  ~PresentationWorld();
  PresentationWorld(const PresentationWorld&) = delete;
  PresentationWorld& operator=(const PresentationWorld&) = delete;

  void Write(const std::string& relative, std::string_view text) const;
  void Step(int frames = 1, double dt = 1.0 / 60.0) {
    for (int i = 0; i < frames; ++i) world.Step(dt);
  }

 private:
  TempDir m_dir;
  ScopedResourcesRoot m_root;
  engine::ComponentRegistry m_registry;

 public:
  ScopedQualitySwitches quality;
  engine::LogCapture log;
  engine::World world;
  engine::SceneManager& scenes = world.AddSystem<engine::SceneManager>(world, m_registry);
  engine::TweenSystem& tweens = engine::TweenSystem::Install(world);
  engine::FollowCameraSystem& cameras = engine::FollowCameraSystem::Install(world);
  engine::PhysicsSystem& physics = world.AddSystem<engine::PhysicsSystem>();
};

}  // namespace yolkrise::testing
