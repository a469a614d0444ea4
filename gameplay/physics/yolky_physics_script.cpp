#include "gameplay/physics/yolky_physics_script.hpp"

#include "core/logging/log_utility.hpp"
#include "engine/loop/world.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "gameplay/physics/physics_script_registry.hpp"

namespace yolkrise {

using engine::Vec2;

bool YolkyPhysicsScript::IsSimulated() const {
  const engine::Rigidbody2D* body = m_rigidbody.Get();
  return body && body->Simulated();
}

void YolkyPhysicsScript::SetIsSimulated(bool simulated) {
  if (engine::Rigidbody2D* body = m_rigidbody.Get()) body->SetSimulated(simulated);
}

void YolkyPhysicsScript::Start() {
  m_contactFilter = engine::ContactFilter2D{};
  m_contactFilter.useTriggers = false;
  m_contactFilter.useLayerMask = true;
  m_contactFilter.layerMask = engine::Physics2D::GetLayerCollisionMask(GetGameObject().Layer());
  m_groundNormal = {0.0f, 1.0f};
  engine::Collider2D* collider = m_collider.Get();
  if (!m_rigidbody) vantrel::runtime::LogUtility::Error("{0} has no rigid body to move", Describe());
  PhysicsScriptRegistry::AddPhysicsToList(collider ? &collider->GetGameObject() : nullptr, this);
}

void YolkyPhysicsScript::OnDestroy() {
  if (engine::Collider2D* collider = m_collider.Get())
    PhysicsScriptRegistry::RemovePhysicsFromList(&collider->GetGameObject());
}

void YolkyPhysicsScript::FixedUpdate() {
  if (!m_isEnabled) return;
  const float dt = static_cast<float>(GetGameObject().GetWorld().GetTime().DeltaTime());
  // Looked up once for the whole step: neither move can remove it.
  engine::Rigidbody2D* body = m_rigidbody.Get();
  if (m_gravityEnabled) {
    // The body's world is the one world there is: its gravity is the global one, read without
    // looking the physics up again for every egg.
    const engine::PhysicsWorld* physics = body ? body->Physics() : nullptr;
    m_velocity += (physics ? physics->Gravity() : engine::Physics2D::Gravity()) * (m_gravityModifier * dt);
    m_velocity.y = engine::math::Clamp(m_velocity.y, -MaxVerticalSpeed, MaxVerticalSpeed);
  }
  m_grounded = false;
  m_velocity.x = m_targetVelocity.x;
  // Both moves use the displacement of the velocity as it is now, whatever the first move
  // does to the velocity.
  const Vec2 d = m_velocity * dt;
  if (body) {
    const engine::Collider2D* collider = m_collider.Get();
    // The vertical leg starts where the horizontal one ends, but the body is moved once, at
    // the end: each move of a body makes Box2D check, and often redo, its place in the broad
    // phase.
    Vec2 position = body->Position();
    // The ground normal's components swapped, signs kept: (1, 0) on flat ground.
    bool moved = ApplyMovement(collider, position, Vec2{m_groundNormal.y, m_groundNormal.x} * d.x, false);
    moved |= ApplyMovement(collider, position, Vec2{0.0f, 1.0f} * d.y, true);
    if (moved) body->SetPosition(position);
  }
  m_debugVelocityX = m_velocity.x;
  m_debugVelocityY = m_velocity.y;
  m_debugNormalX = m_groundNormal.x;
  m_debugNormalY = m_groundNormal.y;
}

bool YolkyPhysicsScript::ApplyMovement(const engine::Collider2D* collider, Vec2& position, Vec2 move, bool vertical) {
  float distance = move.Length();
  if (collider && !collider->IsTrigger() && distance >= MinMoveDistance && !m_unobstructable) {
    const int count = collider->CastFrom(position, move, m_contactFilter, m_hitBuffer, distance + ShellRadius);
    float carried = 0.0f;
    bool groundFound = false;
    for (int i = 0; i < count; ++i) {
      const engine::RaycastHit2D& hit = m_hitBuffer[i];
      Vec2 n = hit.normal.Normalized();
      if (n.y > m_minGroundNormalY) {
        m_grounded = true;
        if (vertical) {
          // Terrain under the body sets the carried speed to 0 at this point of the walk; a
          // body with a script sets it again from its own vertical speed.
          const YolkyPhysicsScript* other =
              PhysicsScriptRegistry::GetPhysicsWithObjectKey(hit.collider ? &hit.collider->GetGameObject() : nullptr);
          if (!other)
            carried = 0.0f;
          else
            carried = groundFound ? std::max(carried, other->m_velocity.y) : other->m_velocity.y;
          m_groundNormal = n;
          groundFound = true;
          n.x = 0.0f;
        }
      }
      const float p = Vec2::Dot(m_velocity, n);
      if (p < 0.0f) m_velocity -= n * p;  // the part going into the surface is lost
      const float modified = hit.distance - ShellRadius;
      if (modified < distance) distance = modified;
    }
    if (vertical && groundFound) m_velocity += Vec2{0.0f, carried};
  }
  if (distance < MinMoveDistance) return false;
  position += move.Normalized() * distance;
  return true;
}

}  // namespace yolkrise
