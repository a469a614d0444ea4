#pragma once

#include <memory>

#include "app/launch_options.hpp"
#include "app/persistent_storage.hpp"
#include "engine/scene/component_registry.hpp"

namespace engine {
class EventPump;
class RenderSystem;
class World;
}  // namespace engine

namespace yolkrise::app {

/// The scene the application opens first: the game context and the game manager.
inline constexpr const char* kStartScene = "StartScene";

/// The game as the application runs it: the data folder, the component registry, the world
/// with its systems (a window when one is asked for and can be opened, else headless) and
/// the start scene asked for. Frames are up to the owner; the world quits when this ends.
class GameSession {
 public:
  /// `demoEggs`: a headless run starts its first game from the title after a moment and holds
  /// the lay-egg control for a moment of it.
  GameSession(const LaunchOptions& options, bool demoEggs);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  engine::World& World() { return *m_world; }
  /// The window's events; null headless.
  engine::EventPump* Events() const { return m_events; }
  /// Drawing: the window's, or headless only when a screenshot is asked for; else null.
  engine::RenderSystem* Render() const { return m_render; }

 private:
  const PersistentStorage m_storage;  // outlives the world, which saves into it
  engine::ComponentRegistry m_registry;  // outlives the world, which builds from it
  std::unique_ptr<engine::World> m_world;
  engine::EventPump* m_events = nullptr;
  engine::RenderSystem* m_render = nullptr;
};

}  // namespace yolkrise::app
