/*
 * Takes scene loads from request to built objects, driven by one call at the end of each frame. A
 * request only joins a queue; at frame end the queued loads read their files, then those ready at
 * the front are activated in request order. Activation builds the objects, marks the load done and
 * calls the subscribed handlers. The caller shares the operation with the queue and reads progress
 * and outcome from it.
 */
#include "engine/scene/scene_manager.hpp"

#include <algorithm>
#include <exception>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/log/log.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scene_build.hpp"

namespace engine {

namespace {
std::string ScenePath(std::string_view name) { return "scenes/" + std::string(name); }
constexpr float kLoadedProgress = 0.9f;
}  // namespace

SceneManager* SceneManager::Find() {
  World* world = World::TryCurrent();
  return world ? world->GetSystem<SceneManager>() : nullptr;
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  // A missing scene yields an operation that never joined the queue, so the flag has no effect on
  // it.
  if (auto operation = LoadSceneAsync(name, mode)) operation->m_loadAtOnce = true;
}

bool SceneManager::HasScene(std::string_view name) { return Resources::Exists(ScenePath(name)); }

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  auto operation = std::make_shared<SceneLoadOperation>(std::string(name), mode);
  if (!HasScene(name)) {
    Log::Error(fmt::format("Scene '{}' couldn't be loaded: there is no {}.json in {}", name, ScenePath(name),
                           Resources::Root().string()));
    operation->m_failed = true;
    operation->m_done = true;
    operation->m_progress = 1.0f;
    return operation;
  }
  m_operations.push_back(operation);
  return operation;
}

int SceneManager::SubscribeSceneLoaded(SceneLoadedHandler handler) {
  m_sceneLoaded.emplace_back(m_nextHandlerId, std::move(handler));
  return m_nextHandlerId++;
}

void SceneManager::UnsubscribeSceneLoaded(int id) {
  m_sceneLoaded.erase(std::remove_if(m_sceneLoaded.begin(), m_sceneLoaded.end(),
                                     [id](const auto& entry) { return entry.first == id; }),
                      m_sceneLoaded.end());
}

// Each step reads one file: the scene's data, then one pending prefab at a time. A failed read
// leaves done unset until OnEndOfFrame finds the load at the front.
void SceneManager::Advance(SceneLoadOperation& operation) {
  if (!operation.m_data) {
    operation.m_data = Resources::ReadSharedJson(ScenePath(operation.m_name));
    if (!operation.m_data) {
      operation.m_failed = true;
      return;
    }
    if (const auto objects = operation.m_data->find("objects"); objects != operation.m_data->end() && objects->is_array())
      for (const auto& node : *objects) operation.QueuePrefabsOf(node);
  } else if (!operation.m_pendingPrefabs.empty()) {
    const std::string path = operation.m_pendingPrefabs.front();
    operation.m_pendingPrefabs.erase(operation.m_pendingPrefabs.begin());
    // A missing prefab is left for the build to report with the object that names it.
    if (auto prefab = Resources::Exists(path) ? Resources::Load<Prefab>(path) : nullptr) {
      // Nested prefabs join the same list; paths already seen are skipped, so prefabs that name
      // each other can't keep the load going forever.
      operation.QueuePrefabsOf(prefab->Root());
      operation.m_heldPrefabs.push_back(std::move(prefab));
    }
  }
  ++operation.m_filesLoaded;
  // The total grows as prefabs turn up. The scene read with two pending gives 0.9 * 1 / 3 = 0.3;
  // if the first brings in four more, 0.9 * 2 / 7 is about 0.26 and the max keeps 0.3.
  const auto total = static_cast<float>(operation.m_filesLoaded + static_cast<int>(operation.m_pendingPrefabs.size()));
  // Exactly the loaded mark once the data is in: waiters compare with it, and the quotient
  // may round just below it (0.9 * 3 / 3).
  operation.m_progress = operation.DataLoaded() ? kLoadedProgress
                                                : std::max(operation.m_progress,
                                                           kLoadedProgress * static_cast<float>(operation.m_filesLoaded) / total);
}

void SceneManager::Activate(SceneLoadOperation& operation) {
  const int previous = m_world.ActiveScene();
  const int handle = m_world.CreateScene(operation.m_name);
  // New top-level objects go to the active scene, so the new scene is active while it is built.
  m_world.SetActiveScene(handle);
  if (operation.m_mode == LoadSceneMode::Single) {
    // Handles are gathered first so that nothing is unloaded while the list is walked.
    std::vector<int> old;
    for (const SceneInfo* scene : m_world.LoadedScenes())
      if (scene->handle != handle) old.push_back(scene->handle);
    for (int scene : old) m_world.UnloadScene(scene);
    m_world.FlushPendingDestroys();
  }
  {
    SceneBuild build(m_world, m_registry);
    build.AddScene(operation.m_data, Resources::FileName(ScenePath(operation.m_name)));
    // Finish and the handlers run with the earlier scene active again; a single load leaves the
    // new one active.
    if (operation.m_mode == LoadSceneMode::Additive) m_world.SetActiveScene(previous);
    build.Finish();
  }
  // The build has been destroyed by now, so the data it read from can be let go.
  operation.m_data.reset();
  operation.m_heldPrefabs.clear();
  operation.m_sceneHandle = handle;
  operation.m_progress = 1.0f;
  operation.m_done = true;

  const SceneInfo* loaded = m_world.FindScene(handle);
  if (!loaded) return;
  const SceneInfo scene = *loaded;  // handlers may load more scenes
  // The copy lets handlers subscribe or unsubscribe during the loop; one removed meanwhile is
  // still called this time.
  const auto handlers = m_sceneLoaded;
  for (const auto& [id, handler] : handlers) {
    try {
      handler(scene, operation.m_mode);
    } catch (const std::exception& e) {
      Log::Write(LogLevel::Exception, fmt::format("A scene-loaded handler of '{}' threw: {}", scene.name, e.what()));
    }
  }
}

void SceneManager::OnEndOfFrame() {
  for (const auto& operation : m_operations) {
    // Loads waiting behind a held-back one still read their data here.
    while (!operation->m_failed && !operation->DataLoaded()) {
      Advance(*operation);
      if (!operation->m_loadAtOnce) break;
    }
  }
  // Stops at the first load that isn't ready, even when later ones are. A load queued by a handler
  // has no data yet, so it waits for the next frame's end.
  while (!m_operations.empty()) {
    SceneLoadOperation& front = *m_operations.front();
    if (front.m_failed) {
      front.m_done = true;
      front.m_progress = 1.0f;
    } else if (front.DataLoaded() && (front.m_allowActivation || front.m_loadAtOnce)) {
      Activate(front);
    } else {
      break;
    }
    m_operations.pop_front();
  }
}

}  // namespace engine
