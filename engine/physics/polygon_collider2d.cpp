/*
 * Stores a polygon's points and hands them out as collider geometry.
 */
#include "engine/physics/polygon_collider2d.hpp"

namespace engine {

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
  m_points = std::move(points);
  // Comes after the store, so that `Geometry` called from here gives the new points.
  ShapeChanged();
}

void PolygonCollider2D::Geometry(ColliderGeometry& out) const {
  OffsetGeometry(out, ColliderGeometry::Kind::Polygon, m_points);
}

}  // namespace engine
