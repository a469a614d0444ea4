#pragma once

#include <string>
#include <string_view>

#include "engine/object/object.hpp"
#include "engine/routine/routine.hpp"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;

/// Declares the type name a component is known by in scene data and logs.
#define ENGINE_COMPONENT(TypeNameLiteral)                                 \
 public:                                                                  \
  static constexpr std::string_view kTypeName = TypeNameLiteral;          \
  std::string_view TypeName() const override { return kTypeName; }        \
                                                                          \
 private:

/// A behaviour attached to a game object. The world calls the hooks below through a
/// non-virtual driver that does the bookkeeping, so no override has to call its base.
///
/// Per-frame work is opt-in: `Update`, `FixedUpdate` and `LateUpdate` are called only on
/// components that override them (the base versions take the component off the list), and
/// so are the contact hooks (the base versions mark the component as not wanting them).
/// @warning An override must not call `Component::Update` (or the other hooks) itself.
class Component : public Object {
 public:
  virtual std::string_view TypeName() const { return "Component"; }

  GameObject& GetGameObject() const { return *m_gameObject; }
  Transform& GetTransform() const;
  const std::string& Name() const;
  /// "Name (TypeName)", as log lines show a component.
  std::string Describe() const;

  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  /// Starts a routine owned by this component; it runs at once up to its first wait.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines();
  bool IsRoutineRunning(RoutineHandle handle) const;

 protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() { m_wants &= ~kWantsFixedUpdate; }
  virtual void Update() { m_wants &= ~kWantsUpdate; }
  virtual void LateUpdate() { m_wants &= ~kWantsLateUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) { m_wants &= ~kWantsCollisionEnter; }
  virtual void OnCollisionStay2D(const Collision2D& /*collision*/) { m_wants &= ~kWantsCollisionStay; }
  virtual void OnCollisionExit2D(const Collision2D& /*collision*/) { m_wants &= ~kWantsCollisionExit; }
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) { m_wants &= ~kWantsTriggerEnter; }
  virtual void OnTriggerStay2D(Collider2D& /*other*/) { m_wants &= ~kWantsTriggerStay; }
  virtual void OnTriggerExit2D(Collider2D& /*other*/) { m_wants &= ~kWantsTriggerExit; }

  /// The per-frame hooks a component can pass on for a while. A component whose hook would
  /// do nothing until one of its own operations changes that (a stopped effect) says so, and
  /// the world steps over it in place, without the call, keeping its place in the order.
  enum class FrameHook : unsigned { Update = 1, FixedUpdate = 2, LateUpdate = 4 };
  void SetHookIdle(FrameHook hook, bool idle) {
    const auto bit = static_cast<unsigned>(hook);
    m_idle = idle ? (m_idle | bit) : (m_idle & ~bit);
  }

 private:
  friend class World;
  friend class GameObject;
  friend class ContactDispatch;

  static constexpr unsigned kWantsUpdate = 1;
  static constexpr unsigned kWantsFixedUpdate = 2;
  static constexpr unsigned kWantsLateUpdate = 4;
  static_assert(static_cast<unsigned>(FrameHook::Update) == kWantsUpdate &&
                static_cast<unsigned>(FrameHook::FixedUpdate) == kWantsFixedUpdate &&
                static_cast<unsigned>(FrameHook::LateUpdate) == kWantsLateUpdate);
  static constexpr unsigned kWantsCollisionEnter = 8;
  static constexpr unsigned kWantsCollisionStay = 16;
  static constexpr unsigned kWantsCollisionExit = 32;
  static constexpr unsigned kWantsTriggerEnter = 64;
  static constexpr unsigned kWantsTriggerStay = 128;
  static constexpr unsigned kWantsTriggerExit = 256;

  GameObject* m_gameObject = nullptr;
  bool m_enabled = true;
  bool m_awoken = false;
  bool m_live = false;  // OnEnable was called and OnDisable not since
  bool m_started = false;
  bool m_startQueued = false;
  bool m_inLists = false;
  unsigned m_wants = ~0u;
  unsigned m_idle = 0;  // FrameHook bits: hooks that would do nothing now
};

}  // namespace engine
