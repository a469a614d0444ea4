#pragma once

#include <functional>
#include <memory>

#include "core/config/shared_app_config.hpp"
#include "engine/loop/world.hpp"
#include "engine/scene/component_registry.hpp"
#include "tests/support/shipped_player_skins.hpp"

namespace yolkrise::testing {

/// What a test world that runs the game's start-up installs before its world exists, and
/// takes down once the world is gone: the shipped configuration as the test tunes it, the
/// bird's skins, the game flow's registration with the game manager, and a registry of every
/// folder's components. Declare it before the world it serves.
class GameServices {
 public:
  /// `resetStatics` clears the facades the test world uses, before and after it.
  GameServices(const std::function<void(SharedAppConfig&)>& tune, void (*resetStatics)());
  ~GameServices();
  GameServices(const GameServices&) = delete;
  GameServices& operator=(const GameServices&) = delete;

  engine::ComponentRegistry& Registry() { return m_registry; }
  SharedAppConfig& Config() { return *m_config; }
  /// A world with the platform parts the game runs on: scenes, scripted input, physics.
  std::unique_ptr<engine::World> MakeWorld();

 private:
  void (*m_resetStatics)();
  std::shared_ptr<SharedAppConfig> m_config;
  bool m_logWasEnabled;
  ShippedPlayerSkins m_skins;
  engine::ComponentRegistry m_registry;
};

}  // namespace yolkrise::testing
