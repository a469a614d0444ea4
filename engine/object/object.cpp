/*
 * Numbers objects from one atomic counter and looks ids up through the current host.
 */
#include "engine/object/object.hpp"

#include <atomic>

#include "engine/object/object_host.hpp"
#include "engine/object/ref.hpp"

namespace engine {

namespace {
// Starts at 1 because 0 means no object.
std::atomic<InstanceId> g_nextId{1};
}

Object::Object() : m_id(g_nextId.fetch_add(1)) {}
Object::~Object() = default;

Object* FindObjectById(InstanceId id) {
  ObjectHost* host = ObjectHost::TryCurrentHost();
  return host ? host->FindObject(id) : nullptr;
}

}  // namespace engine
