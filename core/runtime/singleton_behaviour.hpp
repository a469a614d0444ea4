#pragma once

#include <cassert>

#include "core/runtime/type_name.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/loop/world.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"
#include "engine/threading/main_thread.hpp"

namespace vantrel::runtime {

/// One shared instance per component type T (T derives from `SingletonBehaviour<T>`).
/// The first instance created wins: a later one destroys its whole object when it
/// wakes, so a second copy of a long-lived manager that arrives with a reloaded scene
/// removes itself. The instance survives scene changes unless `_KeepAcrossScenes` is off.
///
/// Registration happens in `Awake`, which is sealed here; T does its own waking up in
/// `OnInstanceAwake`, which only the registered instance runs.
template <class T>
class SingletonBehaviour : public VantrelBehaviour {
 public:
  /// The registered instance; otherwise the first active T in the loaded scenes; otherwise
  /// a new object "SGL+_<full type name>" with a T on it. Main thread only, so nothing is
  /// locked: the new T wakes inside this call and may itself reach `Instance()`.
  static T* Instance() {
    assert(engine::IsMainThread() && "SingletonBehaviour::Instance is main-thread only");
    if (T* registered = s_instance.Get()) return registered;
    engine::World& world = engine::World::Current();
    if (T* found = world.FindObjectOfType<T>()) {
      s_instance = found;
      return found;
    }
    engine::GameObject& object = world.CreateGameObject("SGL+_" + FullTypeName<T>());
    T& created = object.AddComponent<T>();  // wakes at once and registers itself
    return &created;
  }

  bool KeepAcrossScenes() const { return m_keepAcrossScenes; }
  void SetKeepAcrossScenes(bool keep) { m_keepAcrossScenes = keep; }

  /// The base's part of a field table: the field table of a singleton placed in scene data
  /// starts with it, so that the data can keep the instance to its scene.
  template <class V>
  friend void SingletonFields(V& v, SingletonBehaviour& c) {
    v("_KeepAcrossScenes", c.m_keepAcrossScenes);
  }

 protected:
  virtual void OnInstanceAwake() {}
  /// True for the one registered instance, also while it is being destroyed.
  bool IsRegisteredInstance() const { return s_instance.Id() == GetInstanceId(); }

 private:
  void Awake() final {
    if (IsRegisteredInstance()) return;  // found through `Instance` before it woke
    engine::World& world = GetGameObject().GetWorld();
    if (s_instance) {
      world.Destroy(&GetGameObject());
      return;
    }
    s_instance = static_cast<T*>(this);
    OnInstanceAwake();
    if (m_keepAcrossScenes) world.DontDestroyOnLoad(GetGameObject());
  }

  bool m_keepAcrossScenes = true;  // "_KeepAcrossScenes"

  static inline engine::Ref<T> s_instance;
};

}  // namespace vantrel::runtime
