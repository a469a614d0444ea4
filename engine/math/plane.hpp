#pragma once

#include "engine/math/vec.hpp"

namespace engine {

/// A plane by its unit normal and offset: the points p with Dot(normal, p) + distance == 0.
/// The normal side is the positive side.
struct Plane {
  Vec3 normal{0.0f, 0.0f, 1.0f};
  float distance = 0.0f;

  constexpr float GetDistanceToPoint(Vec3 p) const {
    return normal.x * p.x + normal.y * p.y + normal.z * p.z + distance;
  }
};

}  // namespace engine
