#include "engine/physics/rigidbody2d.hpp"

#include "engine/object/game_object.hpp"
#include "engine/physics/box2d_bridge.hpp"
#include "engine/physics/physics_system.hpp"

namespace engine {

namespace {
// Kinematic bodies barely yield to the dynamic bodies that hit them (their own motion is
// restored after each step anyway), so those bounce off as from a wall.
constexpr float kKinematicMass = 1e6f;
}  // namespace

void Rigidbody2D::OnEnable() {
  if (PhysicsWorld* physics = PhysicsSystem::ForComponent(*this)) physics->AddBody(*this);
}

void Rigidbody2D::OnDisable() {
  if (m_physics) m_physics->RemoveBody(*this);
}

void Rigidbody2D::ApplyTypeToBody() {
  const b2BodyType type = m_type == RigidbodyType2D::Static ? b2_staticBody : b2_dynamicBody;
  if (m_body->GetType() != type) m_body->SetType(type);
  m_body->SetGravityScale(m_type == RigidbodyType2D::Dynamic ? m_gravityScale : 0.0f);
  m_body->SetSleepingAllowed(m_type == RigidbodyType2D::Dynamic);
  m_body->SetFixedRotation(HasConstraint(m_constraints, RigidbodyConstraints2D::FreezeRotation));
  if (m_type != RigidbodyType2D::Static) m_body->SetAwake(true);
  ApplyMass();
}

void Rigidbody2D::ApplyMass() {
  if (!m_body || m_type == RigidbodyType2D::Static) return;
  if (m_type == RigidbodyType2D::Dynamic) {
    m_body->ResetMassData();
    if (m_body->GetMass() > 0.0f) return;
  }
  // A kinematic body, or a dynamic one without colliders (Box2D 2.4.1 would give it no mass,
  // so no weight). Centre of mass at the origin, so that integration keeps the position exact.
  const float m = m_type == RigidbodyType2D::Kinematic ? kKinematicMass : 1.0f;
  b2MassData mass;
  mass.mass = m;
  mass.center.SetZero();
  mass.I = m;
  m_body->SetMassData(&mass);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  if (type == m_type) return;
  m_type = type;
  if (m_body) ApplyTypeToBody();
}

void Rigidbody2D::SetSimulated(bool simulated) {
  m_simulated = simulated;
  if (!m_body) return;
  m_body->SetEnabled(simulated);
  m_physics->MarkFixturesChanged();
}

// A transform that other code moved since the last sync is where the body will be: the next
// step picks it up, and reads in between (a script moving the body) must not undo the move.
Vec2 Rigidbody2D::Position() const {
  const Vec2 placed = GetTransform().Position().XY();
  return m_body && placed == m_syncedPosition ? FromB2(m_body->GetPosition()) : placed;
}

void Rigidbody2D::SetPosition(Vec2 position) {
  Transform& t = GetTransform();
  t.SetPosition(Vec3(position, t.Position().z));
  if (!m_body) return;
  // Only fixtures in the cast list need the allowance: a body switched off or without
  // fixtures has none there (parked pooled bodies are put every step), and switching it on or
  // giving it a fixture makes the list again.
  if (m_body->IsEnabled() && m_body->GetFixtureList())
    m_physics->NoteBodyMovedVertically(position.y - m_body->GetPosition().y);
  m_body->SetTransform(ToB2(position), m_body->GetAngle());
  m_syncedPosition = t.Position().XY();
}

float Rigidbody2D::Rotation() const {
  const float placed = GetTransform().Rotation();
  return m_body && placed == m_syncedRotation ? m_body->GetAngle() * math::kRadToDeg : placed;
}

void Rigidbody2D::SetRotation(float degrees) {
  Transform& t = GetTransform();
  t.SetRotation(degrees);
  if (!m_body) return;
  m_physics->MarkCastOrderStale();
  m_body->SetTransform(ToB2(Position()), degrees * math::kDegToRad);
  m_syncedRotation = t.Rotation();
}

Vec2 Rigidbody2D::Velocity() const {
  if (m_type == RigidbodyType2D::Static) return {};
  return m_body ? FromB2(m_body->GetLinearVelocity()) : m_velocity;
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
  m_velocity = velocity;
  if (m_body && m_type != RigidbodyType2D::Static) m_body->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::AngularVelocity() const {
  if (m_type == RigidbodyType2D::Static) return 0.0f;
  return m_body ? m_body->GetAngularVelocity() * math::kRadToDeg : m_angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  m_angularVelocity = degreesPerSecond;
  if (m_body && m_type != RigidbodyType2D::Static) m_body->SetAngularVelocity(degreesPerSecond * math::kDegToRad);
}

void Rigidbody2D::SetGravityScale(float scale) {
  m_gravityScale = scale;
  if (m_body && m_type == RigidbodyType2D::Dynamic) m_body->SetGravityScale(scale);
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints) {
  m_constraints = constraints;
  if (!m_body) return;
  m_body->SetFixedRotation(HasConstraint(constraints, RigidbodyConstraints2D::FreezeRotation));
  ApplyMass();
}

void Rigidbody2D::AddImpulse(Vec2 impulse) {
  if (m_physics) m_physics->ApplyPendingChanges();  // the colliders give the mass
  if (m_body && m_type == RigidbodyType2D::Dynamic) m_body->ApplyLinearImpulseToCenter(ToB2(impulse), true);
}

void Rigidbody2D::AddAngularImpulse(float impulse) {
  if (m_physics) m_physics->ApplyPendingChanges();
  if (m_body && m_type == RigidbodyType2D::Dynamic) m_body->ApplyAngularImpulse(impulse, true);
}

}  // namespace engine
