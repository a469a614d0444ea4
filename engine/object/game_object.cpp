/*
 * Keeps a game object's active state, components and place among the roots in step with the host.
 * An object counts as active only if it and every ancestor have their own flag set, and the host
 * is told only when that combined answer changes. `Transform::SetParent` calls `BeforeReparent`
 * and `AfterReparent` around the move.
 */
#include "engine/object/game_object.hpp"

#include <atomic>

#include "engine/object/object_host.hpp"

namespace engine {

GameObject::GameObject(World& world, ObjectHost& host, std::string name)
    : m_world(&world), m_host(&host), m_name(std::move(name)), m_transform(*this) {}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const {
  for (const Transform* t = &m_transform; t; t = t->Parent())
    if (!t->GetGameObject().m_activeSelf) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (m_activeSelf == active) return;
  const bool parentActive = !m_transform.Parent() || m_transform.Parent()->GetGameObject().ActiveInHierarchy();
  m_activeSelf = active;
  // Under an inactive parent the flag is only remembered; the subtree was inactive and stays so.
  if (!parentActive || IsPendingDestroy()) return;
  if (active)
    m_host->ActivateSubtree(*this);
  else
    m_host->DeactivateSubtree(*this);
}

Component& GameObject::AddComponentInstance(std::unique_ptr<Component> component) {
  static std::atomic<std::uint64_t> s_lastStamp{0};  // unique across worlds and threads
  Component& ref = *component;
  ref.m_gameObject = this;
  m_components.push_back(std::move(component));
  // `fetch_add` returns the old value, so the first stamp is 1 and 0 remains for objects without
  // additions.
  m_componentsStamp = s_lastStamp.fetch_add(1, std::memory_order_relaxed) + 1;
  m_host->RegisterComponent(ref);
  return ref;
}

void GameObject::BeforeReparent() {
  // Has to run while the old parent is still set, as that tells whether this is a root.
  if (!m_transform.Parent()) m_host->RemoveRoot(*this);
}

void GameObject::AfterReparent(bool wasActiveInHierarchy) {
  if (Transform* parent = m_transform.Parent()) {
    m_host->SetSceneOfSubtree(*this, parent->GetGameObject().m_scene);
  } else {
    m_host->AddRoot(*this);
  }
  const bool now = ActiveInHierarchy();
  // Moving from an active parent to an inactive one gives true before and false now, so the
  // subtree is deactivated.
  if (now == wasActiveInHierarchy || IsPendingDestroy()) return;
  if (now)
    m_host->ActivateSubtree(*this);
  else
    m_host->DeactivateSubtree(*this);
}

int GameObject::RootSiblingIndex() const { return m_host->RootIndex(*this); }

}  // namespace engine
