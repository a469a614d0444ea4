#include "engine/physics/box_collider2d.hpp"

namespace engine {

void BoxCollider2D::SetSize(Vec2 size) {
  if (size == m_size) return;
  m_size = size;
  ShapeChanged();
}

ColliderGeometry BoxCollider2D::Geometry() const {
  const Vec2 h = m_size * 0.5f;
  return OffsetGeometry(ColliderGeometry::Kind::Polygon, {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}});
}

}  // namespace engine
