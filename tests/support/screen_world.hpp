#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "core/config/shared_app_config.hpp"
#include "engine/input/input_system.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/math/vec.hpp"
#include "engine/render/render_system.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/tween/tween_system.hpp"
#include "tests/support/scene_files.hpp"

namespace engine {
class GameObject;
}

namespace yolkrise::testing {

/// A 1280 x 720 world for the game's screens: the components of every layer up to the
/// interface, the shipped assets and configuration (`config`, to tune), English texts,
/// tweens, input and a headless renderer.
/// Frames run on the virtual clock at 60 a second.
class ScreenWorld {
 public:
  ScreenWorld();
  /// Another screen size, and the Portuguese texts when asked.
  ScreenWorld(int width, int height, bool portuguese);
  ~ScreenWorld();
  ScreenWorld(const ScreenWorld&) = delete;
  ScreenWorld& operator=(const ScreenWorld&) = delete;

  /// A shipped prefab made in the world ("Prefabs/Screens/Gameplay"); throws when it is missing.
  engine::GameObject& Load(const std::string& prefab, bool active = true);
  void Step(int frames = 1);
  void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60.0 + 0.5)); }
  /// A finger down at the centre of the element and up a frame later.
  void Tap(const engine::GameObject& element);
  bool SaveScreenshot(const std::filesystem::path& file);

  /// An element below a screen's object, by its path ("Panel/Title"); none when missing.
  static engine::GameObject* Find(const engine::GameObject& root, const std::string& path);
  /// Whether the element is there and shown.
  static bool Shown(const engine::GameObject& root, const std::string& path);
  /// The text the element's text component shows; empty when it has none.
  static std::string TextOf(const engine::GameObject& root, const std::string& path);

 private:
  ScopedResourcesRoot m_root;

 public:
  std::shared_ptr<SharedAppConfig> config;

 private:
  engine::ComponentRegistry m_registry;

 public:
  engine::LogCapture log;
  engine::World world;
  engine::SceneManager& scenes = world.AddSystem<engine::SceneManager>(world, m_registry);
  engine::TweenSystem& tweens = engine::TweenSystem::Install(world);
  engine::InputSystem& input = world.AddSystem<engine::InputSystem>();
  engine::RenderSystem* render = nullptr;
};

}  // namespace yolkrise::testing
