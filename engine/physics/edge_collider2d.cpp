/*
 * Takes over the new chain and marks the shape changed every time, without comparing it with the
 * old points.
 */
#include "engine/physics/edge_collider2d.hpp"

namespace engine {

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
  m_points = std::move(points);
  ShapeChanged();
}

void EdgeCollider2D::Geometry(ColliderGeometry& out) const { OffsetGeometry(out, ColliderGeometry::Kind::Edges, m_points); }

}  // namespace engine
