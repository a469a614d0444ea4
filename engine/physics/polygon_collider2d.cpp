#include "engine/physics/polygon_collider2d.hpp"

namespace engine {

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
  m_points = std::move(points);
  ShapeChanged();
}

ColliderGeometry PolygonCollider2D::Geometry() const { return OffsetGeometry(ColliderGeometry::Kind::Polygon, m_points); }

}  // namespace engine
