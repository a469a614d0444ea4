/*
 * Keeps the scenes, objects and components of the current world and drives them through a frame. A
 * new object enters the id table and the owning map and hangs under a parent or a scene;
 * activation wakes its components and queues their starts. Each frame runs input, starts, fixed
 * steps, updates, late updates, drawing and end-of-frame work, then frees what was destroyed.
 * Destroying has two stages, marking and flushing, so the plain pointers in the frame lists stay
 * usable in between. Queues hold ids and look them up again, because an object may be gone when
 * its turn comes.
 */
#include "engine/loop/world.hpp"

#include <algorithm>
#include <cassert>
#include <stdexcept>
#include <unordered_set>
#include <utility>

#include "engine/containers/spare_buffer.hpp"
#include "engine/log/log.hpp"
#include "engine/object/guarded_call.hpp"

namespace engine {

namespace {

// The objects one flush has torn down, also as a set once there are many: tearing down a
// whole scene (thousands of objects) asks for each one whether it went already, and a search
// of the list each time made that quadratic. The list only grows during a flush.
class FreedIndex {
 public:
  // Below 32 entries the list is searched; from there on the set first takes in what was added
  // since the last call. With 40 freed and m_indexed at 33, entries 33 to 39 are inserted. The
  // caller must pass the same list each time, or the count no longer fits it.
  bool Contains(const std::vector<GameObject*>& freed, const GameObject* object) {
    if (freed.size() < kSearchedUpTo) return std::find(freed.begin(), freed.end(), object) != freed.end();
    for (; m_indexed < freed.size(); ++m_indexed) m_set.insert(freed[m_indexed]);
    return m_set.count(object) != 0;
  }

 private:
  static constexpr std::size_t kSearchedUpTo = 32;
  std::unordered_set<const GameObject*> m_set;
  std::size_t m_indexed = 0;
};

// The flush under way (one world at a time); a flush started from a hook of another has its own.
thread_local FreedIndex* t_freedIndex = nullptr;

}  // namespace

World::World() : m_routines(m_time, [](const Component& owner) { return owner.Describe(); }) {
  assert(!TryCurrentHost() && "one world at a time");
  SetCurrentHost(this);
  // Room for the subtrees a game switches on and off (a level piece with its blocks), so
  // that walking them allocates nothing during play.
  m_childSnapshots.reserve(256);
  m_componentSnapshots.reserve(256);
  // The kept scene sits in the same list under its own fixed handle, so searches for loaded scenes
  // have to skip it.
  m_scenes.push_back(SceneInfo{kKeptScene, "DontDestroyOnLoad", {}});
  m_activeScene = CreateScene("Untitled");
}

World::~World() {
  // Objects go while the routines and systems still exist and this world is still the current one,
  // since their hooks may ask for them. After Quit this is already done.
  if (!m_tornDown) DestroyAllNow();
  m_routines.StopAll();
  m_systems.clear();
  if (TryCurrentHost() == this) SetCurrentHost(nullptr);
}

// The current host is always a world: only a world makes itself the current one.
World* World::TryCurrent() { return static_cast<World*>(TryCurrentHost()); }

World& World::Current() {
  World* world = TryCurrent();
  if (!world) throw std::logic_error("no engine world exists");
  return *world;
}

// ---------------------------------------------------------------- scenes

int World::CreateScene(std::string name) {
  const int handle = m_nextSceneHandle++;
  m_scenes.push_back(SceneInfo{handle, std::move(name), {}});
  return handle;
}

void World::SetActiveScene(int handle) {
  // An unknown handle or the kept scene is ignored without a report, so the active scene stays one
  // that new roots can join.
  if (handle != kKeptScene && FindScene(handle)) m_activeScene = handle;
}

SceneInfo* World::MutableScene(int handle) {
  for (auto& s : m_scenes)
    if (s.handle == handle) return &s;
  return nullptr;
}

const SceneInfo* World::FindScene(int handle) const {
  for (const auto& s : m_scenes)
    if (s.handle == handle) return &s;
  return nullptr;
}

const SceneInfo* World::FindSceneByName(std::string_view name) const {
  for (const auto& s : m_scenes)
    if (s.handle != kKeptScene && s.name == name) return &s;
  return nullptr;
}

// The pointers lead into m_scenes: creating or unloading a scene may invalidate them.
std::vector<const SceneInfo*> World::LoadedScenes() const {
  std::vector<const SceneInfo*> out;
  for (const auto& s : m_scenes)
    if (s.handle != kKeptScene) out.push_back(&s);
  return out;
}

void World::UnloadScene(int handle) {
  SceneInfo* scene = MutableScene(handle);
  if (!scene || handle == kKeptScene) return;
  const auto roots = scene->roots;
  // Destroy only marks and queues, so the objects outlive their scene entry until the next flush.
  // RemoveRoot then finds no scene for them and does nothing.
  for (GameObject* root : roots) Destroy(root);
  scene->roots.clear();
  m_scenes.erase(std::remove_if(m_scenes.begin(), m_scenes.end(), [&](const SceneInfo& s) { return s.handle == handle; }),
                 m_scenes.end());
  // A new root needs a scene to join, so the first one still loaded takes over, or an empty one is
  // made.
  if (m_activeScene == handle) {
    const auto loaded = LoadedScenes();
    m_activeScene = loaded.empty() ? CreateScene("Untitled") : loaded.front()->handle;
  }
}

// ---------------------------------------------------------------- objects

GameObject& World::CreateGameObject(std::string name, Transform* parent) {
  auto owned = std::make_unique<GameObject>(*this, *this, std::move(name));
  GameObject& object = *owned;
  // The table holds a plain pointer and m_gameObjects the ownership; FlushDestroys has to clear
  // both, the table first.
  m_registry.Insert(object.GetInstanceId(), &object);
  m_gameObjects.emplace(object.GetInstanceId(), std::move(owned));
  if (parent) {
    // A child takes its parent's scene, whichever scene is active, and is not listed among the
    // roots.
    object.m_scene = parent->GetGameObject().m_scene;
    object.m_transform.m_parent = parent;
    parent->m_children.push_back(&object.m_transform);
  } else {
    object.m_scene = m_activeScene;
    AddRoot(object);
  }
  if (m_constructionDepth > 0) m_constructed.push_back(object.GetInstanceId());
  return object;
}

// Outside a construction batch, Awake and OnEnable may run before this returns; inside one, only
// the owner's id is noted.
void World::RegisterComponent(Component& component) {
  m_registry.Insert(component.GetInstanceId(), &component);
  if (m_constructionDepth > 0) {
    // Woken when the batch closes, also when the object itself existed before the batch.
    const InstanceId owner = component.GetGameObject().GetInstanceId();
    // Only the last entry is compared, so an owner can be listed twice (A, B, A). The second pass
    // changes nothing, as m_awoken and m_live stop repeated hooks.
    if (m_constructed.empty() || m_constructed.back() != owner) m_constructed.push_back(owner);
    return;
  }
  ActivateComponent(component);
}

Object* World::FindObject(InstanceId id) const {
  return m_registry.Find(id);
}

GameObject* World::FindGameObject(std::string_view name) const {
  return FindFirstActive([&](const GameObject& o) { return o.Name() == name; });
}

GameObject* World::FindGameObjectWithTag(std::string_view tag) const {
  return FindFirstActive([&](const GameObject& o) { return o.CompareTag(tag); });
}

GameObject* World::FindFirstActive(const std::function<bool(const GameObject&)>& match) const {
  GameObject* found = nullptr;
  std::function<void(GameObject&)> visit = [&](GameObject& o) {
    // An inactive or doomed object ends its whole branch: children are visited only through an
    // active parent, and after it. Once something is found, the remaining visits return at once.
    if (found || !o.ActiveInHierarchy() || o.IsPendingDestroy()) return;
    if (match(o)) {
      found = &o;
      return;
    }
    for (Transform* child : o.GetTransform().Children()) visit(child->GetGameObject());
  };
  ForEachRoot(visit);
  return found;
}

void World::ForEachRoot(const std::function<void(GameObject&)>& fn) const {
  // Loaded scenes first, then the kept objects, each in hierarchy order.
  for (const auto& s : m_scenes) {
    if (s.handle == kKeptScene) continue;
    // A copy is walked because fn may add or remove roots. The scene list itself is not copied, so
    // fn must not create or unload a scene.
    for (GameObject* root : std::vector<GameObject*>(s.roots))
      if (!root->IsPendingDestroy()) fn(*root);
  }
  for (const auto& s : m_scenes) {
    if (s.handle != kKeptScene) continue;
    for (GameObject* root : std::vector<GameObject*>(s.roots))
      if (!root->IsPendingDestroy()) fn(*root);
  }
}

void World::AddRoot(GameObject& object) {
  if (SceneInfo* s = MutableScene(object.m_scene)) s->roots.push_back(&object);
}

void World::RemoveRoot(GameObject& object) {
  if (SceneInfo* s = MutableScene(object.m_scene))
    s->roots.erase(std::remove(s->roots.begin(), s->roots.end(), &object), s->roots.end());
}

int World::RootIndex(const GameObject& object) const {
  if (const SceneInfo* s = FindScene(object.m_scene)) {
    auto it = std::find(s->roots.begin(), s->roots.end(), &object);
    if (it != s->roots.end()) return static_cast<int>(it - s->roots.begin());
  }
  // An object that is not a root, or whose scene is gone, also gives 0.
  return 0;
}

void World::SetSceneOfSubtree(GameObject& object, int scene) {
  object.m_scene = scene;
  for (Transform* child : object.GetTransform().Children()) SetSceneOfSubtree(child->GetGameObject(), scene);
}

void World::DontDestroyOnLoad(GameObject& object) {
  // The whole tree moves, even when a child is passed in, because only roots are listed in a
  // scene.
  GameObject* root = &object.GetTransform().Root().GetGameObject();
  if (root->m_scene == kKeptScene) return;
  // RemoveRoot and AddRoot find the list through m_scene: the root must leave the old list before
  // the handle changes and join the new one after.
  RemoveRoot(*root);
  SetSceneOfSubtree(*root, kKeptScene);
  AddRoot(*root);
}

// Marks the whole subtree at once, so searches and frame hooks skip it from now on although
// nothing is freed before the flush.
void World::MarkPending(GameObject& object) {
  object.m_pendingDestroy = true;
  for (auto& c : object.m_components) {
    c->m_pendingDestroy = true;
    // Like its frame hooks, a doomed component's routines do not run again.
    m_routines.StopAllOf(*c);
  }
  for (Transform* child : object.GetTransform().Children()) MarkPending(child->GetGameObject());
}

void World::Destroy(Object* object) {
  if (!object || object->IsPendingDestroy()) return;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    MarkPending(*go);
  } else {
    object->m_pendingDestroy = true;
    // Only components own routines.
    if (auto* component = dynamic_cast<Component*>(object)) m_routines.StopAllOf(*component);
  }
  // One id is enough for a whole subtree, as TearDownObject walks down to the children. The
  // pending check above keeps an object from being queued twice.
  m_destroyQueue.push_back(object->GetInstanceId());
}

// ---------------------------------------------------------------- lifecycle

void World::ActivateComponent(Component& c) {
  // A component of an inactive object is not even woken; ActivateSubtree comes back for it once
  // the object is active.
  if (c.IsPendingDestroy() || !c.m_gameObject->ActiveInHierarchy()) return;
  if (!c.m_awoken) {
    // Set before the call, so an Awake that leads back here does not run a second time.
    c.m_awoken = true;
    GuardedCall(c, "Awake", [&] { c.Awake(); });
  }
  // Everything is checked again because Awake may have disabled the component, destroyed it or
  // switched its object off.
  if (c.m_enabled && !c.m_live && !c.IsPendingDestroy() && c.m_gameObject->ActiveInHierarchy()) {
    c.m_live = true;
    GuardedCall(c, "OnEnable", [&] { c.OnEnable(); });
    // Switching off and on again before the first Start must not queue it twice.
    if (!c.m_started && !c.m_startQueued) {
      c.m_startQueued = true;
      m_pendingStart.push_back(c.GetInstanceId());
    }
  }
}

void World::DeactivateComponent(Component& c) {
  // OnDisable answers an OnEnable: a component that was never live gets none, and clearing the
  // flag first stops a nested call.
  if (!c.m_live) return;
  c.m_live = false;
  GuardedCall(c, "OnDisable", [&] { c.OnDisable(); });
}

template <class T, class Fn>
void World::ForEachSnapshot(std::vector<T*>& stack, std::size_t base, Fn fn) {
  // The destructor cuts the stack back even when fn throws. With 3 entries from an outer walk, a
  // nested one uses index 3 onward and leaves 3 behind; its capacity stays for the next walk.
  struct Pop {
    std::vector<T*>& stack;
    std::size_t base;
    ~Pop() { stack.resize(base); }
  } pop{stack, base};
  // By index: a nested walk pushes above this one and may move the stack.
  const std::size_t end = stack.size();
  for (std::size_t i = base; i < end; ++i) fn(*stack[i]);
}

template <class Fn>
void World::ForEachChild(GameObject& object, Fn fn) {
  const std::size_t base = m_childSnapshots.size();
  const std::vector<Transform*>& children = object.GetTransform().Children();
  // Copied because fn may attach or detach children, which would upset a walk over the live list.
  m_childSnapshots.insert(m_childSnapshots.end(), children.begin(), children.end());
  ForEachSnapshot(m_childSnapshots, base, [&](Transform& child) { fn(child.GetGameObject()); });
}

void World::ActivateSubtree(GameObject& object) {
  if (!object.ActiveInHierarchy() || object.IsPendingDestroy()) return;
  // Hooks may add components and children: the ones there now are woken.
  const std::size_t base = m_componentSnapshots.size();
  for (const auto& c : object.m_components)
    if (!c->IsPendingDestroy()) m_componentSnapshots.push_back(c.get());
  // An object's own components wake before its children; DeactivateSubtree goes the other way,
  // children first.
  ForEachSnapshot(m_componentSnapshots, base, [&](Component& c) { ActivateComponent(c); });
  ForEachChild(object, [&](GameObject& child) { ActivateSubtree(child); });
}

void World::DeactivateSubtree(GameObject& object) {
  ForEachChild(object, [&](GameObject& child) {
    // A child switched off by itself was not active in the hierarchy, so its branch is left alone.
    if (child.ActiveSelf()) DeactivateSubtree(child);
  });
  for (auto& c : object.m_components) {
    m_routines.StopAllOf(*c);
    DeactivateComponent(*c);
  }
}

void World::BeginConstruction() { ++m_constructionDepth; }

void World::EndConstruction() {
  // An end without a begin is ignored. With batches nested two deep, only the second end, which
  // brings the depth to 0, wakes the objects.
  if (m_constructionDepth == 0) return;
  if (--m_constructionDepth > 0) return;
  std::vector<InstanceId> batch;
  // Taken out first, so an Awake that opens a batch of its own fills a fresh list and leaves this
  // one undisturbed.
  batch.swap(m_constructed);
  for (InstanceId id : batch) {
    auto it = m_gameObjects.find(id);
    if (it == m_gameObjects.end() || it->second->IsPendingDestroy()) continue;
    GameObject& object = *it->second;
    const auto components = object.GetComponents<Component>();
    for (Component* c : components) ActivateComponent(*c);
  }
}

void World::RunPendingStarts() {
  // A Start may activate further components; the loop goes on until none is waiting, so theirs run
  // in this same call.
  while (!m_pendingStart.empty()) {
    std::vector<InstanceId> batch;
    batch.swap(m_pendingStart);
    for (InstanceId id : batch) {
      // Only components are queued, and an id is never handed out again: what the id
      // still finds is that component, so no cast has to search its bases.
      Object* object = FindObject(id);
      if (!object) continue;
      auto* c = static_cast<Component*>(object);
      // Cleared even when the start is skipped: a component switched off before its turn is then
      // queued again by its next activation.
      c->m_startQueued = false;
      if (c->m_started || !c->m_live || c->IsPendingDestroy()) continue;
      c->m_started = true;
      GuardedCall(*c, "Start", [&] { c->Start(); });
      // Joining the lists only after Start means no frame hook comes before it. Switching off
      // later does not take the component out; RunList passes over it.
      if (!c->m_inLists) {
        c->m_inLists = true;
        if (c->m_wants & Component::kWantsUpdate) m_updateList.push_back(c);
        if (c->m_wants & Component::kWantsFixedUpdate) m_fixedList.push_back(c);
        if (c->m_wants & Component::kWantsLateUpdate) m_lateList.push_back(c);
      }
    }
  }
}

void World::RunList(std::vector<Component*>& list, unsigned flag, void (Component::*hook)()) {
  // Index loop over the size at entry: components started during the pass join next phase.
  const std::size_t n = list.size();
  bool dropped = false;
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    // A bit in m_idle skips the hook but keeps the place in the list, while a bit missing from
    // m_wants leads to removal below.
    if (!c->m_live || c->IsPendingDestroy() || (c->m_idle & flag)) continue;
    GuardedCall(*c, "Frame hook", [&] { (c->*hook)(); });
    // Only noted here: erasing inside the loop would shift the later entries and pass one over.
    if (!(c->m_wants & flag)) dropped = true;
  }
  if (dropped) {
    list.erase(std::remove_if(list.begin(), list.end(), [flag](Component* c) { return !(c->m_wants & flag); }),
               list.end());
  }
}

void World::ForEachLiveComponent(const std::function<void(Component&)>& fn) {
  // Ids are gathered before the first call, since fn may destroy or switch off components; each is
  // looked up and checked again at its turn.
  std::vector<InstanceId> ids;
  ForEachRoot([&](GameObject& root) {
    for (Component* c : root.GetComponentsInChildren<Component>(false)) ids.push_back(c->GetInstanceId());
  });
  for (InstanceId id : ids)  // components' ids, as queued starts are: what they find is the component
    if (Object* object = FindObject(id))
      if (auto* c = static_cast<Component*>(object); c->m_live && !c->IsPendingDestroy()) fn(*c);
}

void World::SendApplicationPause(bool paused) {
  ForEachLiveComponent([&](Component& c) { GuardedCall(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); }); });
}

void World::SendApplicationFocus(bool focused) {
  ForEachLiveComponent([&](Component& c) { GuardedCall(c, "OnApplicationFocus", [&] { c.OnApplicationFocus(focused); }); });
}

void World::Quit() {
  if (m_quitting) return;
  // Set first, so a quit hook that calls Quit again returns at once and no further Step runs.
  m_quitting = true;
  ForEachLiveComponent([&](Component& c) { GuardedCall(c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); }); });
  DestroyAllNow();
}

void World::DestroyAllNow() {
  // The kept scene is in this list too, so its objects go as well.
  for (const auto& s : m_scenes)
    for (GameObject* root : s.roots) Destroy(root);
  FlushDestroys();
  m_tornDown = true;
}

// ---------------------------------------------------------------- destruction

void World::TearDownObject(GameObject& object, std::vector<GameObject*>& freed) {
  // A child destroyed on its own earlier in the same flush is not torn down twice.
  if (t_freedIndex ? t_freedIndex->Contains(freed, &object)
                   : std::find(freed.begin(), freed.end(), &object) != freed.end())
    return;
  // Children are torn down before their parent, whose components are still in place during the
  // children's hooks.
  ForEachChild(object, [&](GameObject& child) { TearDownObject(child, freed); });
  for (auto& c : object.m_components) {
    m_routines.StopAllOf(*c);
    DeactivateComponent(*c);
  }
  // A second loop, so OnDisable has reached every live component of the object before the first
  // OnDestroy. One that was never woken gets no OnDestroy.
  for (auto& c : object.m_components) {
    if (c->m_awoken) GuardedCall(*c, "OnDestroy", [&] { c->OnDestroy(); });
  }
  // Only listed: the object stays allocated until FlushDestroys has run the hooks of the whole
  // flush.
  freed.push_back(&object);
}

void World::FlushDestroys() {
  // The buffers of earlier flushes: destroying (a pool's egg, a coin) allocates nothing.
  std::vector<GameObject*> freedObjects = TakeSpare(m_spareFreedObjects);
  std::vector<Component*> freedComponents = TakeSpare(m_spareFreedComponents);
  struct KeepBuffers {
    World& world;
    std::vector<GameObject*>& objects;
    std::vector<Component*>& components;
    ~KeepBuffers() {
      GiveBack(world.m_spareFreedObjects, objects);
      GiveBack(world.m_spareFreedComponents, components);
    }
  } keep{*this, freedObjects, freedComponents};
  FreedIndex freedIndex;
  // Puts the outer flush's index back on leaving, because an index fits only the list it was built
  // from.
  struct Current {
    FreedIndex* outer;
    ~Current() { t_freedIndex = outer; }
  } current{std::exchange(t_freedIndex, &freedIndex)};
  // An OnDestroy hook may destroy more objects; they join the queue and go in this same flush,
  // before anything is deleted.
  while (!m_destroyQueue.empty()) {
    std::vector<InstanceId> batch = TakeSpare(m_spareDestroyBatch);
    batch.swap(m_destroyQueue);
    for (InstanceId id : batch) {
      Object* object = FindObject(id);
      if (!object) continue;
      if (auto* go = dynamic_cast<GameObject*>(object)) {
        TearDownObject(*go, freedObjects);
      } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (std::find(freedComponents.begin(), freedComponents.end(), c) != freedComponents.end()) continue;
        if (c->m_gameObject->IsPendingDestroy()) continue;  // goes with its object
        m_routines.StopAllOf(*c);
        DeactivateComponent(*c);
        if (c->m_awoken) GuardedCall(*c, "OnDestroy", [&] { c->OnDestroy(); });
        freedComponents.push_back(c);
      }
    }
    GiveBack(m_spareDestroyBatch, batch);
  }
  if (freedObjects.empty() && freedComponents.empty()) return;

  auto gone = [](Component* c) { return c->IsPendingDestroy(); };
  // The frame lists hold plain pointers and must lose the doomed components before those are
  // deleted below.
  for (auto* list : {&m_updateList, &m_fixedList, &m_lateList})
    list->erase(std::remove_if(list->begin(), list->end(), gone), list->end());

  for (Component* c : freedComponents) {
    // The id has to be read first: erasing the owning entry deletes the component.
    m_registry.Erase(c->GetInstanceId());
    auto& owned = c->m_gameObject->m_components;
    owned.erase(std::remove_if(owned.begin(), owned.end(), [c](const auto& p) { return p.get() == c; }), owned.end());
  }
  // Unhook every freed object from the hierarchy before any is deleted.
  for (GameObject* go : freedObjects) {
    // Only a surviving parent needs its child list mended; links between two doomed objects go
    // with them.
    if (go->GetTransform().Parent() && !go->GetTransform().Parent()->GetGameObject().IsPendingDestroy())
      go->GetTransform().DetachFromParent();
    else if (!go->GetTransform().Parent())
      RemoveRoot(*go);
  }
  // Every id is taken out before the first delete, so a lookup from a destructor finds nothing
  // rather than a neighbour already freed.
  for (GameObject* go : freedObjects) {
    for (auto& c : go->m_components) m_registry.Erase(c->GetInstanceId());
    m_registry.Erase(go->GetInstanceId());
  }
  for (GameObject* go : freedObjects) m_gameObjects.erase(go->GetInstanceId());
}

// ---------------------------------------------------------------- frame

void World::PostEndOfFrame(std::function<void()> action) { m_endOfFrameActions.push_back(std::move(action)); }

void World::Step(double unscaledDelta) {
  if (m_quitting) return;
  if (unscaledDelta < 0.0) unscaledDelta = 0.0;
  Time& t = m_time;
  ++t.m_frameCount;
  t.m_unscaledDeltaTime = unscaledDelta;
  t.m_unscaledTime += unscaledDelta;
  // Capped first, then scaled: a frame of 0.5 with a maximum of 0.1 and a scale of 2 gives 0.2,
  // while unscaled time still advances by 0.5. The cap also limits how many fixed steps a slow
  // frame can cause.
  t.m_deltaTime = std::min(unscaledDelta, t.m_maximumDeltaTime) * t.m_timeScale;
  t.m_time += t.m_deltaTime;

  ForEachSystem([](System& s) { s.OnInput(); });
  RunPendingStarts();

  // Fixed steps: the epsilon absorbs the rounding of frame deltas such as 1/60.
  t.m_fixedAccumulator += t.m_deltaTime;
  // With a fixed step of 0.02 and 0.05 gathered, two steps run and 0.01 is carried into the next
  // frame.
  while (t.m_fixedAccumulator + 1e-9 >= t.m_fixedDeltaTime) {
    t.m_fixedAccumulator -= t.m_fixedDeltaTime;
    t.m_inFixedStep = true;
    t.m_fixedTime += t.m_fixedDeltaTime;
    RunList(m_fixedList, Component::kWantsFixedUpdate, &Component::FixedUpdate);
    ForEachSystem([&](System& s) { s.OnFixedStep(t.m_fixedDeltaTime); });
    m_routines.ResumeFixedWaiters();
    t.m_inFixedStep = false;
    // What a fixed step created is started before the next one, so it can take part in it.
    RunPendingStarts();
  }
  // The epsilon can let a step run slightly early and leave a tiny negative rest, which is
  // dropped.
  if (t.m_fixedAccumulator < 0.0) t.m_fixedAccumulator = 0.0;

  RunList(m_updateList, Component::kWantsUpdate, &Component::Update);
  ForEachSystem([](System& s) { s.OnPostUpdate(); });
  m_routines.ResumeFrameWaiters(t.m_frameCount);
  // Components started here still get LateUpdate in this frame, but their first Update comes in
  // the next.
  RunPendingStarts();
  RunList(m_lateList, Component::kWantsLateUpdate, &Component::LateUpdate);
  ForEachSystem([](System& s) { s.OnPostLateUpdate(); });
  ForEachSystem([](System& s) { s.OnRender(); });

  m_routines.ResumeEndOfFrameWaiters();
  ForEachSystem([](System& s) { s.OnEndOfFrame(); });
  std::vector<std::function<void()>> actions;
  // Swapped out first, so an action posted by another action waits for the next frame instead of
  // growing the list being walked.
  actions.swap(m_endOfFrameActions);
  for (auto& a : actions) a();
  // Last, so that whatever the hooks, routines and actions of this frame destroyed stays allocated
  // until they are through.
  FlushDestroys();
}

}  // namespace engine
