/*
 * Builds a box outline centred on the origin before the offset: size (2, 1) gives corners at x ±1
 * and y ±0.5.
 */
#include "engine/physics/box_collider2d.hpp"

namespace engine {

void BoxCollider2D::SetSize(Vec2 size) {
  if (size == m_size) return;
  m_size = size;
  ShapeChanged();
}

void BoxCollider2D::Geometry(ColliderGeometry& out) const {
  const Vec2 h = m_size * 0.5f;
  const Vec2 corners[] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
  OffsetGeometry(out, ColliderGeometry::Kind::Polygon, corners);
}

}  // namespace engine
