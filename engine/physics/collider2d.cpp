/*
 * Keeps a collider's settings and passes changes on to the physics world it is registered with.
 * Shape and offset changes are only marked there, and the bounds and point queries apply pending
 * changes before they read the fixtures. While m_physics is null the setters just store their
 * value and casts return 0.
 */
#include "engine/physics/collider2d.hpp"

#include <algorithm>

#include "engine/object/game_object.hpp"
#include "engine/physics/box2d_bridge.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/physics/shape_query.hpp"

namespace engine {

void Collider2D::SetOffset(Vec2 offset) {
  if (offset == m_offset) return;
  m_offset = offset;
  ShapeChanged();
}

void Collider2D::SetIsTrigger(bool isTrigger) {
  if (isTrigger == m_isTrigger) return;
  m_isTrigger = isTrigger;
  // Flips the existing fixtures in place, so unlike an offset change this does not go through
  // ShapeChanged.
  for (b2Fixture* f : m_fixtures) f->SetSensor(isTrigger);
  if (m_physics) m_physics->MarkFixturesChanged();
}

void Collider2D::ShapeChanged() {
  if (m_physics) m_physics->MarkShapeChanged(*this);
}

void Collider2D::OffsetGeometry(ColliderGeometry& out, ColliderGeometry::Kind kind, std::span<const Vec2> points,
                                float radius) const {
  out.kind = kind;
  out.points.assign(points.begin(), points.end());
  for (Vec2& p : out.points) p += m_offset;
  out.radius = radius;
}

void Collider2D::OnEnable() {
  if (PhysicsWorld* physics = PhysicsSystem::ForComponent(*this)) physics->AddCollider(*this);
}

void Collider2D::OnDisable() {
  if (m_physics) m_physics->RemoveCollider(*this);
}

Bounds Collider2D::GetBounds() const {
  // Has to come before m_fixtures is read, because a pending shape change rebuilds what the loop
  // below walks.
  if (m_physics) m_physics->ApplyPendingChanges();
  if (m_fixtures.empty()) return Bounds(GetTransform().Position(), {});
  // Starts inside out, so the first fixture's box replaces both corners.
  b2Vec2 lo(b2_maxFloat, b2_maxFloat), hi(-b2_maxFloat, -b2_maxFloat);
  for (const b2Fixture* f : m_fixtures) {
    const b2AABB box = shape_query::Outline({f->GetShape(), 0, m_body->GetTransform()});
    lo = b2Min(lo, box.lowerBound);
    hi = b2Max(hi, box.upperBound);
  }
  return Bounds::FromMinMax(Vec3(FromB2(lo)), Vec3(FromB2(hi)));
}

bool Collider2D::OverlapPoint(Vec2 point) const {
  if (m_physics) m_physics->ApplyPendingChanges();
  // TestPoint looks at the shape alone, so the body's enabled state is checked separately. Without
  // fixtures the answer is false.
  return std::any_of(m_fixtures.begin(), m_fixtures.end(),
                     [&](const b2Fixture* f) { return f->GetBody()->IsEnabled() && f->TestPoint(ToB2(point)); });
}

int Collider2D::Cast(Vec2 direction, const ContactFilter2D& filter, std::span<RaycastHit2D> results,
                     float distance) const {
  return m_physics ? m_physics->Cast(*this, direction, distance, filter, results) : 0;
}

int Collider2D::CastFrom(Vec2 bodyPosition, Vec2 direction, const ContactFilter2D& filter,
                         std::span<RaycastHit2D> results, float distance) const {
  return m_physics ? m_physics->CastFrom(*this, bodyPosition, direction, distance, filter, results) : 0;
}

}  // namespace engine
