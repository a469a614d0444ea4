#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/transform.hpp"

namespace engine {

class ObjectHost;
class World;

/// A node of a scene: a name, tag, layer, active flag and transform, owning its components.
/// Created and destroyed through the `World`, which it reaches through `host` (the same
/// world, seen through the calls the objects make on it).
class GameObject final : public Object {
 public:
  GameObject(World& world, ObjectHost& host, std::string name);
  ~GameObject() override;

  const std::string& Name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }
  const std::string& Tag() const { return m_tag; }
  void SetTag(std::string tag) { m_tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return m_tag == tag; }
  int Layer() const { return m_layer; }
  void SetLayer(int layer) { m_layer = layer; }

  Transform& GetTransform() { return m_transform; }
  const Transform& GetTransform() const { return m_transform; }
  World& GetWorld() const { return *m_world; }
  int SceneHandle() const { return m_scene; }

  bool ActiveSelf() const { return m_activeSelf; }
  bool ActiveInHierarchy() const;
  /// Activating or deactivating cascades `OnEnable`/`OnDisable` down the hierarchy;
  /// deactivating stops the routines of the components below.
  void SetActive(bool active);

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    AddComponentInstance(std::move(owned));
    return ref;
  }
  Component& AddComponentInstance(std::unique_ptr<Component> component);

  template <class T>
  T* GetComponent() const {
    for (const auto& c : m_components)
      if (!c->IsPendingDestroy())
        if (auto* t = As<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    AppendComponents<T>(out);
    return out;
  }
  /// Depth first in hierarchy order, this object first; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (const Transform* child : m_transform.Children())
      if (auto* t = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  /// The same into a caller's list (cleared first), so that a list kept for the purpose
  /// is filled again without allocating.
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    out.clear();
    CollectInChildren<T>(out, includeInactive);
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &m_transform; t; t = t->Parent())
      if (auto* found = t->GetGameObject().GetComponent<T>()) return found;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }
  /// Takes a value no object had before whenever a component is added (0 until then): the
  /// same value later says that no component was added since.
  std::uint64_t ComponentsStamp() const { return m_componentsStamp; }

 private:
  friend class World;
  friend class Transform;
  friend class Component;

  // The component as a T, or null. Where nothing can derive from T a type check stands for
  // the cast (the same answer): asked for every component of every object a search looks
  // through, the cast would search each one's bases.
  template <class T>
  static T* As(Component* c) {
    if constexpr (std::is_final_v<T>)
      return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
    else
      return dynamic_cast<T*>(c);
  }
  template <class T>
  void AppendComponents(std::vector<T*>& out) const {
    for (const auto& c : m_components)
      if (!c->IsPendingDestroy())
        if (auto* t = As<T>(c.get())) out.push_back(t);
  }
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    AppendComponents<T>(out);
    for (const Transform* child : m_transform.Children())
      child->GetGameObject().CollectInChildren<T>(out, includeInactive);
  }
  void BeforeReparent();
  void AfterReparent(bool wasActiveInHierarchy);
  int RootSiblingIndex() const;

  World* m_world;
  ObjectHost* m_host;
  std::string m_name;
  std::string m_tag = "Untagged";
  int m_layer = 0;
  bool m_activeSelf = true;
  int m_scene = 0;
  Transform m_transform;
  std::vector<std::unique_ptr<Component>> m_components;
  std::uint64_t m_componentsStamp = 0;
};

template <class T>
T* Component::GetComponent() const {
  return m_gameObject->GetComponent<T>();
}

}  // namespace engine
