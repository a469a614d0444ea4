#pragma once

#include <vector>

#include "engine/physics/collider2d.hpp"

namespace engine {

/// A convex outline: concave points are closed to their convex hull.
class PolygonCollider2D final : public Collider2D {
  ENGINE_COMPONENT("PolygonCollider2D")

 public:
  const std::vector<Vec2>& Points() const { return m_points; }
  void SetPoints(std::vector<Vec2> points);
  void Geometry(ColliderGeometry& out) const override;

  template <class V>
  friend void Fields(V& v, PolygonCollider2D& c) {
    c.ColliderFields(v);
    v("Points", c.m_points);
  }

 private:
  std::vector<Vec2> m_points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
