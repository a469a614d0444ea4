#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/world.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/prefab.hpp"
#include "engine/scene/scene_expansion.hpp"

namespace engine {

struct SceneLink;

/// One batch of objects built from scene data: a scene's objects, a prefab instance or a
/// copy of an existing tree. Everything is created inside one construction batch of the
/// world; `Finish` sets the components' fields, resolves the links once the whole tree
/// exists, logs every one that does not resolve (the field stays empty) and only then
/// wakes the new objects, so `Awake` sees its fields set.
class SceneBuild {
 public:
  SceneBuild(World& world, const ComponentRegistry& registry);
  ~SceneBuild();
  SceneBuild(const SceneBuild&) = delete;
  SceneBuild& operator=(const SceneBuild&) = delete;

  /// The objects of scene data (`{"objects": [...]}`) as top-level objects of the active
  /// scene; `file` names the data in reports. The build keeps the data until it ends: the
  /// objects' fields are read where they are written.
  std::vector<GameObject*> AddScene(std::shared_ptr<const serialization::Json> scene, const std::string& file);
  /// The same over a copy of `scene`.
  std::vector<GameObject*> AddScene(const serialization::Json& scene, const std::string& file);
  /// A prefab instance named "<root name>(Clone)" under `parent` (the active scene's top when
  /// none); null when the prefab has nothing to build.
  GameObject* AddPrefab(const Prefab& prefab, Transform* parent);
  /// A copy of `original` and its children named "<name>(Clone)": components with their
  /// field tables, links into the copied tree pointing at the copy, links outside unchanged.
  GameObject* AddClone(const GameObject& original, Transform* parent);

  void Finish();

 private:
  struct Scope {
    GameObject* root = nullptr;        // a prefab's root
    std::vector<GameObject*> roots;    // a scene's top-level objects
    bool isScene = false;
  };
  struct PendingComponent;  // a component waiting for its fields (its JSON data)

  GameObject& Create(const ExpandedObject& node, Transform* parent, int scope, const std::string& parentPath);
  void AddComponents(GameObject& object, const ExpandedObject& node, int scope, const std::string& objectPath);
  serialization::Json Snapshot(const GameObject& object, const std::string& objectPath);
  void Resolve(const SceneLink& link);
  GameObject* FindInScope(int scope, const std::string& path) const;
  void Problem(int scope, const std::string& objectPath, const std::string& field, const std::string& text);

  World& m_world;
  const ComponentRegistry& m_registry;
  SceneExpansion m_expansion;
  std::vector<Scope> m_scopes;
  std::vector<PendingComponent> m_pending;
  std::map<InstanceId, InstanceId> m_copies;  // original id → copy id, for `AddClone`
  std::vector<std::string> m_problems;
  bool m_finished = false;
};

}  // namespace engine
