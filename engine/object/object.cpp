#include "engine/object/object.hpp"

#include <atomic>

#include "engine/loop/world.hpp"
#include "engine/object/ref.hpp"

namespace engine {

namespace {
std::atomic<InstanceId> g_nextId{1};
}

Object::Object() : m_id(g_nextId.fetch_add(1)) {}
Object::~Object() = default;

Object* FindObjectById(InstanceId id) {
  World* world = World::TryCurrent();
  return world ? world->FindObject(id) : nullptr;
}

}  // namespace engine
