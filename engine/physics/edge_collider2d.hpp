/*
 * Holds the chain's points in local space before the offset and hands them to the base as edges.
 */
#pragma once

#include <vector>

#include "engine/physics/collider2d.hpp"

namespace engine {

/// An open chain of two-sided segments.
class EdgeCollider2D final : public Collider2D {
  ENGINE_COMPONENT("EdgeCollider2D")

 public:
  const std::vector<Vec2>& Points() const { return m_points; }
  void SetPoints(std::vector<Vec2> points);
  void Geometry(ColliderGeometry& out) const override;

  template <class V>
  friend void Fields(V& v, EdgeCollider2D& c) {
    c.ColliderFields(v);
    v("Points", c.m_points);
  }

 private:
  // Starts as one flat segment, one unit long and centred on the origin.
  std::vector<Vec2> m_points{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

}  // namespace engine
