#include "engine/physics/circle_collider2d.hpp"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
  if (radius == m_radius) return;
  m_radius = radius;
  ShapeChanged();
}

ColliderGeometry CircleCollider2D::Geometry() const {
  return OffsetGeometry(ColliderGeometry::Kind::Circle, {{0.0f, 0.0f}}, m_radius);
}

}  // namespace engine
