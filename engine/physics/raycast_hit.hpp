#pragma once

#include "engine/math/vec.hpp"

namespace engine {

class Collider2D;

/// One result of a ray or collider cast.
/// @warning `collider` stays valid until the end of the frame of the query (destruction is
/// deferred to then); do not keep it longer.
struct RaycastHit2D {
  Collider2D* collider = nullptr;
  /// Where the cast touched the hit collider's surface.
  Vec2 point{};
  /// Unit surface normal of the hit collider at `point`, pointing away from it.
  Vec2 normal{};
  /// Travel along the (unit) cast direction until contact; 0 for a start inside or touching.
  float distance = 0.0f;
  /// `distance` over the cast's length.
  float fraction = 0.0f;
  /// For a collider cast: where the cast collider's body origin is at contact.
  Vec2 centroid{};
};

}  // namespace engine
