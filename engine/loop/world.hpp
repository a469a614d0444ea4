#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/loop/object_table.hpp"
#include "engine/loop/system.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/object_host.hpp"
#include "engine/routine/routine_scheduler.hpp"
#include "engine/time/time.hpp"

namespace engine {

struct SceneInfo {
  int handle = 0;
  std::string name;
  std::vector<GameObject*> roots;  // hierarchy order
};

/// Owns every object, scene, routine and system of a running game and steps frames.
/// One world exists at a time (tests make one per test); `Ref` handles resolve through it.
///
/// Frame order: input → starts → fixed steps (FixedUpdate, physics and contacts, fixed
/// waiters; repeated per accumulated step) → Update → post-update systems (tweens) →
/// routines → LateUpdate → post-late-update systems (cameras) → render → end-of-frame
/// routines → end-of-frame systems and posted actions (scene activation) → deferred destroys.
class World final : public ObjectHost {
 public:
  /// The scene that holds objects kept across scene changes.
  static constexpr int kKeptScene = -1;

  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World* TryCurrent();
  static World& Current();

  Time& GetTime() { return m_time; }
  const Time& GetTime() const { return m_time; }
  RoutineScheduler& Routines() override { return m_routines; }

  // ---- scenes
  int CreateScene(std::string name);
  int ActiveScene() const { return m_activeScene; }
  void SetActiveScene(int handle);
  const SceneInfo* FindScene(int handle) const;
  const SceneInfo* FindSceneByName(std::string_view name) const;
  /// Loaded scenes in load order, the kept scene excluded.
  std::vector<const SceneInfo*> LoadedScenes() const;
  /// Destroys the scene's objects (at the end of this frame) and forgets the scene.
  void UnloadScene(int handle);

  // ---- objects
  /// A new active object in the active scene, or under `parent` (and in its scene).
  GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
  /// Marks an object (with its children) or a component for destruction at the end of
  /// the frame; from now on `Ref`s to it read as missing.
  void Destroy(Object* object);
  void DontDestroyOnLoad(GameObject& object);
  /// Runs the deferred destruction now rather than at the end of the frame: a single scene
  /// load tears the old scene down before the new one wakes.
  void FlushPendingDestroys() { FlushDestroys(); }
  Object* FindObject(InstanceId id) const override;
  /// The first active object with this name (hierarchy order, every loaded scene).
  GameObject* FindGameObject(std::string_view name) const;
  /// The first active object with this tag (hierarchy order, every loaded scene).
  GameObject* FindGameObjectWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    T* found = nullptr;
    ForEachRoot([&](GameObject& root) {
      if (!found) found = root.GetComponentInChildren<T>(includeInactive);
    });
    return found;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    ForEachRoot([&](GameObject& root) {
      for (T* t : root.GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    });
    return out;
  }
  std::size_t LiveObjectCount() const { return m_gameObjects.size(); }

  /// While a construction batch is open, new objects and components are not woken;
  /// closing the outermost batch wakes them in creation order. Scene and prefab
  /// building use this so that `Awake` sees the whole tree with its fields set.
  void BeginConstruction();
  void EndConstruction();

  // ---- frames
  void Step(double unscaledDelta);
  /// Runs an action at the end of this frame, before deferred destruction.
  void PostEndOfFrame(std::function<void()> action);

  // ---- application events
  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focused);
  /// Calls `OnApplicationQuit`, then destroys every object.
  void Quit();
  bool IsQuitting() const { return m_quitting; }

  // ---- systems
  template <class T, class... Args>
  T& AddSystem(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    const std::type_info& type = typeid(T);
    auto it = std::find_if(m_systemsByType.begin(), m_systemsByType.end(),
                           [&](const auto& entry) { return *entry.first == type; });
    if (it == m_systemsByType.end())
      m_systemsByType.emplace_back(&type, owned.get());
    else
      it->second = owned.get();  // the newest system of a type answers for it
    m_systems.push_back(std::move(owned));
    return ref;
  }
  /// Looked up many times per frame (every physics query asks for its system): a short list
  /// is searched faster than a hash of the type's name is made. Within one binary a type has
  /// one type_info, so its address is compared first and the names only when that fails.
  template <class T>
  T* GetSystem() const {
    const std::type_info& type = typeid(T);
    for (const auto& [t, system] : m_systemsByType)
      if (t == &type) return static_cast<T*>(system);
    for (const auto& [t, system] : m_systemsByType)
      if (*t == type) return static_cast<T*>(system);
    return nullptr;
  }

  // ---- used by GameObject and Component
  void RegisterComponent(Component& component) override;
  void ActivateSubtree(GameObject& object) override;
  void DeactivateSubtree(GameObject& object) override;
  void ActivateComponent(Component& component) override;
  void DeactivateComponent(Component& component) override;
  void AddRoot(GameObject& object) override;
  void RemoveRoot(GameObject& object) override;
  int RootIndex(const GameObject& object) const override;
  void SetSceneOfSubtree(GameObject& object, int scene) override;

 private:
  void ForEachRoot(const std::function<void(GameObject&)>& fn) const;
  // By index: a hook may add a system, which then runs from the next hook on.
  template <class Fn>
  void ForEachSystem(Fn&& fn) {
    for (std::size_t i = 0; i < m_systems.size(); ++i) fn(*m_systems[i]);
  }
  GameObject* FindFirstActive(const std::function<bool(const GameObject&)>& match) const;
  void ForEachLiveComponent(const std::function<void(Component&)>& fn);
  SceneInfo* MutableScene(int handle);
  void RunPendingStarts();
  void RunList(std::vector<Component*>& list, unsigned flag, void (Component::*hook)());
  void FlushDestroys();
  void TearDownObject(GameObject& object, std::vector<GameObject*>& freed);
  // Walks the children an object has now, or the items pushed on a snapshot stack from
  // `base` on; hooks may change the lists meanwhile. Nested walks share the stacks, so that
  // (de)activating or tearing down a subtree allocates nothing once they have grown.
  template <class Fn>
  void ForEachChild(GameObject& object, Fn fn);
  template <class T, class Fn>
  static void ForEachSnapshot(std::vector<T*>& stack, std::size_t base, Fn fn);
  void DestroyAllNow();
  void MarkPending(GameObject& object);

  Time m_time;
  RoutineScheduler m_routines;
  ObjectTable m_registry;
  std::unordered_map<InstanceId, std::unique_ptr<GameObject>> m_gameObjects;
  std::vector<SceneInfo> m_scenes;
  int m_nextSceneHandle = 1;
  int m_activeScene = 0;
  std::vector<InstanceId> m_destroyQueue;
  std::vector<InstanceId> m_spareDestroyBatch;
  std::vector<GameObject*> m_spareFreedObjects;
  std::vector<Component*> m_spareFreedComponents;
  std::vector<Transform*> m_childSnapshots;
  std::vector<Component*> m_componentSnapshots;
  std::vector<InstanceId> m_pendingStart;
  std::vector<Component*> m_updateList;
  std::vector<Component*> m_fixedList;
  std::vector<Component*> m_lateList;
  int m_constructionDepth = 0;
  std::vector<InstanceId> m_constructed;
  std::vector<std::function<void()>> m_endOfFrameActions;
  std::vector<std::unique_ptr<System>> m_systems;
  std::vector<std::pair<const std::type_info*, System*>> m_systemsByType;
  bool m_quitting = false;
  bool m_tornDown = false;

  friend class Object;
};

}  // namespace engine
