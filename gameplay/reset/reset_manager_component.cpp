/*
 * Collects the reset parts of game objects and calls them back at three moments: before a scene
 * reload, after a level scene has loaded and after a revive. Adding and removing both look the
 * parts up on the object afresh and then change the lists. The first and last moments are asked
 * for from outside, while the scene load arrives through a subscription made in
 * `InitialiseComponent` and ended in `OnDestroy`.
 */
#include "gameplay/reset/reset_manager_component.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/loop/world.hpp"
#include "engine/object/game_object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "gameplay/reset/reset_manager_facade.hpp"

namespace yolkrise {

namespace {

template <class Part>
engine::Component* OwnerOf(Part* part) {
  // The reset interfaces do not derive from `Component`, so the way back to the carrier is a cast
  // across the object's bases, resolved at run time.
  return dynamic_cast<engine::Component*>(part);
}

// Components waiting for destruction count too: an object that unregisters from its own
// `OnDestroy` must still find the parts it registered.
template <class Part>
Part* FindOn(const engine::GameObject& object) {
  for (const auto& component : object.Components())
    if (auto* part = dynamic_cast<Part*>(component.get())) return part;
  return nullptr;
}

template <class Part>
Part* FindInTree(const engine::GameObject& object) {
  // Searches depth first, the object before its children. With children A and B, a part on a child
  // of A is found before one on B itself.
  if (Part* part = FindOn<Part>(object)) return part;
  for (const engine::Transform* child : object.GetTransform().Children())
    if (Part* part = FindInTree<Part>(child->GetGameObject())) return part;
  return nullptr;
}

template <class Entry, class Part>
bool Holds(const std::vector<Entry>& list, Part* part) {
  return std::any_of(list.begin(), list.end(), [&](const Entry& e) { return e.part == part; });
}

template <class Entry, class Part>
void RemoveFirst(std::vector<Entry>& list, Part* part) {
  // Takes out one entry at most, and a part that is not in the list changes nothing.
  auto it = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.part == part; });
  if (it != list.end()) list.erase(it);
}

// Runs `call` on every entry of a snapshot, in list order; entries whose component has gone
// are dropped instead. An exception from one entry ends the walk and reaches the caller.
template <class Entry, class Call>
void ResetAll(std::vector<Entry>& list, Call call) {
  std::erase_if(list, [](const Entry& e) { return !e.owner; });
  // The walk runs on a copy because a reset may add or remove entries, which could invalidate
  // iterators into `list`. A part added meanwhile waits for the next reset; one removed meanwhile
  // is still called if its owner lives.
  const std::vector<Entry> snapshot = list;
  // The owner is tested again here, since an earlier call in this same walk may have destroyed it.
  for (const Entry& entry : snapshot)
    if (entry.owner) call(*entry.part);
}

}  // namespace

engine::Routine ResetManagerComponent::InitialiseComponent() {
  ResetManagerFacade::Register(this);
  // Zero means not subscribed, so a second initialisation does not subscribe twice.
  if (engine::SceneManager* scenes = engine::SceneManager::Find(); scenes && m_sceneLoadedSubscription == 0) {
    // The callback holds a `Ref` instead of `this`, so a scene event that comes after the manager
    // has gone finds null and does nothing.
    engine::Ref<ResetManagerComponent> self(this);
    m_sceneLoadedSubscription = scenes->SubscribeSceneLoaded([self](const engine::SceneInfo& scene, engine::LoadSceneMode mode) {
      if (ResetManagerComponent* manager = self.Get()) manager->OnSceneLoaded(scene, mode);
    });
  }
  co_return;
}

void ResetManagerComponent::OnDestroy() {
  if (m_sceneLoadedSubscription == 0) return;
  if (engine::SceneManager* scenes = engine::SceneManager::Find()) scenes->UnsubscribeSceneLoaded(m_sceneLoadedSubscription);
  m_sceneLoadedSubscription = 0;
}

// Either of the callers lets the exception pass before it has touched a list, so a failed lookup
// leaves the lists unchanged.
ResetComponentSet ResetManagerComponent::FindResetComponents(engine::GameObject& object) {
  ResetComponentSet set;
  set.BeforeSceneReload = FindOn<IResetBeforeSceneReload>(object);
  set.AfterSceneReload = FindOn<IResetAfterSceneReload>(object);
  set.AfterRevive = FindInTree<IResetAfterRevive>(object);
  if (!set.BeforeSceneReload && !set.AfterSceneReload && !set.AfterRevive)
    throw std::logic_error("Object of class " + object.Name() +
                           " does not implement any of the IResetManagerResetComponent interface!");
  return set;
}

// An object with all three parts that is added twice has one entry in each reload list and two in
// the revive list, and so is reset twice after a revive. One removal then leaves a single revive
// entry.
void ResetManagerComponent::AddComponentToReset(engine::GameObject& object) {
  const ResetComponentSet set = FindResetComponents(object);
  if (set.BeforeSceneReload && !Holds(m_beforeReload, set.BeforeSceneReload))
    m_beforeReload.push_back({OwnerOf(set.BeforeSceneReload), set.BeforeSceneReload});
  if (set.AfterSceneReload && !Holds(m_afterReload, set.AfterSceneReload))
    m_afterReload.push_back({OwnerOf(set.AfterSceneReload), set.AfterSceneReload});
  if (set.AfterRevive) m_afterRevive.push_back({OwnerOf(set.AfterRevive), set.AfterRevive});
}

void ResetManagerComponent::RemoveComponentToReset(engine::GameObject& object) {
  const ResetComponentSet set = FindResetComponents(object);
  if (set.BeforeSceneReload) RemoveFirst(m_beforeReload, set.BeforeSceneReload);
  if (set.AfterSceneReload) RemoveFirst(m_afterReload, set.AfterSceneReload);
  if (set.AfterRevive) RemoveFirst(m_afterRevive, set.AfterRevive);
}

void ResetManagerComponent::ResetComponentsBeforeSceneReload() {
  ResetAll(m_beforeReload, [](IResetBeforeSceneReload& part) { part.ResetBeforeSceneReload(); });
}

void ResetManagerComponent::ResetComponentsAfterSceneReload() {
  ResetAll(m_afterReload, [](IResetAfterSceneReload& part) { part.ResetAfterSceneReload(); });
}

void ResetManagerComponent::ResetAfterPlayerRevive() {
  ResetAll(m_afterRevive, [](IResetAfterRevive& part) { part.ResetAfterReviveCompleted(); });
}

// The load mode is ignored, so only the scene's name decides; other scenes leave the list alone.
void ResetManagerComponent::OnSceneLoaded(const engine::SceneInfo& scene, engine::LoadSceneMode /*mode*/) {
  if (scene.name == "GameScene" || scene.name == "MiniGameScene") ResetComponentsAfterSceneReload();
}

}  // namespace yolkrise
