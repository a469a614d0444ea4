/*
 * Holds the one current host pointer, null until set and not owned here.
 */
#include "engine/object/object_host.hpp"

namespace engine {

namespace {
ObjectHost* g_currentHost = nullptr;
}  // namespace

ObjectHost* ObjectHost::TryCurrentHost() { return g_currentHost; }

void ObjectHost::SetCurrentHost(ObjectHost* host) { g_currentHost = host; }

}  // namespace engine
