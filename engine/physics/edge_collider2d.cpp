#include "engine/physics/edge_collider2d.hpp"

namespace engine {

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
  m_points = std::move(points);
  ShapeChanged();
}

ColliderGeometry EdgeCollider2D::Geometry() const { return OffsetGeometry(ColliderGeometry::Kind::Edges, m_points); }

}  // namespace engine
