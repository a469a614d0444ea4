/*
 * Describes a circle as a single centre point, which OffsetGeometry shifts by the offset, plus a
 * radius left unshifted.
 */
#include "engine/physics/circle_collider2d.hpp"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
  if (radius == m_radius) return;
  m_radius = radius;
  ShapeChanged();
}

void CircleCollider2D::Geometry(ColliderGeometry& out) const {
  const Vec2 centre[] = {{0.0f, 0.0f}};
  OffsetGeometry(out, ColliderGeometry::Kind::Circle, centre, m_radius);
}

}  // namespace engine
