#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/loop/system.hpp"
#include "engine/loop/world.hpp"
#include "engine/scene/scene_load_operation.hpp"

namespace engine {

class ComponentRegistry;

/// Loads the scenes of the assets (`scenes/<Name>.json`) into the world, alone or beside
/// the loaded ones, at once or in the background; scene switches are applied between
/// frames, at the end of a frame. Objects marked `World::DontDestroyOnLoad` survive every
/// single load. Add one to the world: `world.AddSystem<SceneManager>(world, registry)`;
/// the registry must outlive the world.
class SceneManager : public System {
 public:
  using SceneLoadedHandler = std::function<void(const SceneInfo& scene, LoadSceneMode mode)>;

  SceneManager(World& world, const ComponentRegistry& registry) : m_world(world), m_registry(registry) {}

  /// The scene manager of the current world, or none.
  static SceneManager* Find();

  const ComponentRegistry& Registry() const { return m_registry; }

  /// Whether the assets hold the data of a scene of that name.
  static bool HasScene(std::string_view name);

  /// Loads the scene at the end of this frame; its objects start on the next frame.
  void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  /// Starts loading the scene in the background. A scene with no data is logged and
  /// answered with an operation that is done and failed. Activations happen in the order
  /// the loads were asked for: a load held back keeps the later ones waiting.
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name,
                                                     LoadSceneMode mode = LoadSceneMode::Single);

  const SceneInfo* ActiveScene() const { return m_world.FindScene(m_world.ActiveScene()); }
  void SetActiveScene(int handle) { m_world.SetActiveScene(handle); }

  /// Called after a loaded scene's objects exist (woken and enabled) and before their first
  /// frame. Answers an id for `UnsubscribeSceneLoaded`.
  int SubscribeSceneLoaded(SceneLoadedHandler handler);
  void UnsubscribeSceneLoaded(int id);

  void OnEndOfFrame() override;

 private:
  void Advance(SceneLoadOperation& operation);
  void Activate(SceneLoadOperation& operation);

  World& m_world;
  const ComponentRegistry& m_registry;
  std::deque<std::shared_ptr<SceneLoadOperation>> m_operations;
  std::vector<std::pair<int, SceneLoadedHandler>> m_sceneLoaded;
  int m_nextHandlerId = 1;
};

}  // namespace engine
