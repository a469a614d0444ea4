#pragma once

#include "engine/loop/system.hpp"
#include "engine/physics/physics_world.hpp"

namespace engine {

class Component;
class World;

/// Steps the 2D physics once per fixed step, after the components' `FixedUpdate`, and
/// delivers the contact callbacks. Add it to the world before creating bodies or colliders.
class PhysicsSystem final : public System {
 public:
  PhysicsWorld& Physics() { return m_physics; }
  void OnFixedStep(double dt) override { m_physics.Step(static_cast<float>(dt)); }

  /// The physics of `world`, or null when it has no physics system.
  static PhysicsWorld* Of(World& world);
  /// The physics a body or collider joins; logs and answers null when there is none.
  static PhysicsWorld* ForComponent(const Component& component);

 private:
  PhysicsWorld m_physics;
};

}  // namespace engine
