#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// Identity of an engine object. Never reused within a run; 0 means none.
using InstanceId = std::uint32_t;

/// Root of everything the world owns and hands out ids for (objects and components).
/// Code keeps `Ref<T>` handles or ids, never raw pointers across frames.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  InstanceId GetInstanceId() const { return m_id; }

  /// True from the moment `Destroy` was asked for; such an object reads as missing through `Ref`.
  bool IsPendingDestroy() const { return m_pendingDestroy; }

 protected:
  Object();

 private:
  friend class World;
  InstanceId m_id;
  bool m_pendingDestroy = false;
};

}  // namespace engine
