#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/prefab.hpp"
#include "engine/serialization/json_fwd.hpp"

namespace engine {

enum class LoadSceneMode {
  Single,    // replaces every loaded scene; the kept objects stay
  Additive,  // joins the loaded scenes
};

/// A scene being loaded in the background (`SceneManager::LoadSceneAsync`). The data is
/// read one file per frame; the objects are made when the scene is activated, between
/// frames, once the load is done and `SetAllowSceneActivation(true)` was asked for.
class SceneLoadOperation {
 public:
  SceneLoadOperation(std::string sceneName, LoadSceneMode mode) : m_name(std::move(sceneName)), m_mode(mode) {}

  const std::string& SceneName() const { return m_name; }
  LoadSceneMode Mode() const { return m_mode; }
  /// From 0 to 0.9 while the data loads, 0.9 while only the activation is left, 1 when done.
  float Progress() const { return m_progress; }
  bool IsDone() const { return m_done; }
  /// True once done when the scene could not be loaded (its data is missing or unreadable).
  bool Failed() const { return m_failed; }
  bool AllowSceneActivation() const { return m_allowActivation; }
  void SetAllowSceneActivation(bool allow) { m_allowActivation = allow; }
  /// The loaded scene's handle once done (0 before, or when it failed).
  int SceneHandle() const { return m_sceneHandle; }

 private:
  friend class SceneManager;

  bool DataLoaded() const { return m_data != nullptr && m_pendingPrefabs.empty(); }
  void QueuePrefabsOf(const serialization::Json& node);

  std::string m_name;
  LoadSceneMode m_mode;
  float m_progress = 0.0f;
  bool m_done = false;
  bool m_failed = false;
  bool m_allowActivation = true;
  bool m_loadAtOnce = false;  // `LoadScene`: everything at the end of this frame
  int m_sceneHandle = 0;

  std::shared_ptr<const serialization::Json> m_data;  // the scene file, once read
  std::vector<std::string> m_pendingPrefabs;
  std::set<std::string> m_seenPrefabs;
  std::vector<std::shared_ptr<Prefab>> m_heldPrefabs;  // kept loaded until the scene is built
  int m_filesLoaded = 0;
};

}  // namespace engine
