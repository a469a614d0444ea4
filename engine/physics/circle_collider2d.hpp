/*
 * A circle collider that adds a radius to the base's offset and trigger flag, and starts with a
 * diameter of one unit.
 */
#pragma once

#include "engine/physics/collider2d.hpp"

namespace engine {

class CircleCollider2D final : public Collider2D {
  ENGINE_COMPONENT("CircleCollider2D")

 public:
  float Radius() const { return m_radius; }
  void SetRadius(float radius);
  void Geometry(ColliderGeometry& out) const override;

  template <class V>
  friend void Fields(V& v, CircleCollider2D& c) {
    c.ColliderFields(v);
    v("Radius", c.m_radius);
  }

 private:
  float m_radius = 0.5f;
};

}  // namespace engine
