#pragma once

#include "engine/object/object.hpp"

namespace engine {

Object* FindObjectById(InstanceId id);

/// Non-owning handle to an engine object. Looks the object up on every use and reads
/// as missing (null) once the object is destroyed or waiting to be destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : m_id(object ? object->GetInstanceId() : 0) {}  // NOLINT: handles convert like pointers
  Ref(T& object) : m_id(object.GetInstanceId()) {}                 // NOLINT

  T* Get() const {
    if (m_id == 0) return nullptr;
    Object* found = FindObjectById(m_id);
    if (!found || found->IsPendingDestroy()) return nullptr;
    // A handle is made only from a T, and an id is never given to another object: the object
    // found is that T. Only a T reached from `Object` through a virtual base (or not at all)
    // needs the run-time cast.
    if constexpr (requires(Object* o) { static_cast<T*>(o); })
      return static_cast<T*>(found);
    else
      return dynamic_cast<T*>(found);
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }

  InstanceId Id() const { return m_id; }
  void Reset() { m_id = 0; }
  bool operator==(const Ref& other) const { return m_id == other.m_id; }

 private:
  InstanceId m_id = 0;
};

}  // namespace engine
