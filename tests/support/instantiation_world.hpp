#pragma once

#include "core/startup/game_manager_component.hpp"
#include "engine/loop/world.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/scene_manager.hpp"
#include "tests/support/scene_files.hpp"
#include "tests/support/temp_dir.hpp"

namespace yolkrise::testing {

// A world that makes objects from addressable prefabs: a shipped-assets folder of its own
// (write "catalogue.json" and the prefabs into `assets`), a scene manager, and the game
// manager as the asset instantiator's context. Frames are stepped at 60 a second.
class InstantiationWorld {
 public:
  InstantiationWorld() = default;
  ~InstantiationWorld();
  InstantiationWorld(const InstantiationWorld&) = delete;
  InstantiationWorld& operator=(const InstantiationWorld&) = delete;

  void Step(int frames = 1);

  TempDir assets;
  ScopedResourcesRoot root{assets.Path()};
  engine::ComponentRegistry registry;
  engine::World world;
  engine::SceneManager& scenes = world.AddSystem<engine::SceneManager>(world, registry);
  vantrel::runtime::GameManagerComponent& manager =
      world.CreateGameObject("GameManager").AddComponent<vantrel::runtime::GameManagerComponent>();
};

}  // namespace yolkrise::testing
