/*
 * A box collider described by its size alone; offset and trigger flag live in the base, whose
 * fields are visited before the size.
 */
#pragma once

#include "engine/physics/collider2d.hpp"

namespace engine {

class BoxCollider2D final : public Collider2D {
  ENGINE_COMPONENT("BoxCollider2D")

 public:
  Vec2 Size() const { return m_size; }
  void SetSize(Vec2 size);
  void Geometry(ColliderGeometry& out) const override;

  template <class V>
  friend void Fields(V& v, BoxCollider2D& c) {
    c.ColliderFields(v);
    v("Size", c.m_size);
  }

 private:
  Vec2 m_size{1.0f, 1.0f};
};

}  // namespace engine
