/*
 * Looks up the physics belonging to a world or a component; ForComponent goes through Of and adds
 * the warning.
 */
#include "engine/physics/physics_system.hpp"

#include <fmt/format.h>

#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"

namespace engine {

PhysicsWorld* PhysicsSystem::Of(World& world) {
  PhysicsSystem* system = world.GetSystem<PhysicsSystem>();
  // Points into the system that owns it, so it must not outlive that system.
  return system ? &system->Physics() : nullptr;
}

PhysicsWorld* PhysicsSystem::ForComponent(const Component& component) {
  PhysicsWorld* physics = Of(component.GetGameObject().GetWorld());
  if (!physics) Log::Warning(fmt::format("{} has no physics system to join", component.Describe()));
  return physics;
}

}  // namespace engine
