#pragma once

#include "engine/physics/collider2d.hpp"

namespace engine {

class CircleCollider2D final : public Collider2D {
  ENGINE_COMPONENT("CircleCollider2D")

 public:
  float Radius() const { return m_radius; }
  void SetRadius(float radius);
  ColliderGeometry Geometry() const override;

 private:
  float m_radius = 0.5f;
};

}  // namespace engine
