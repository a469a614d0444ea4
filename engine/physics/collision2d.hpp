#pragma once

#include <array>

#include "engine/math/vec.hpp"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct ContactPoint2D {
  Vec2 point{};
  /// Unit normal pointing away from the other collider, towards the receiving one.
  Vec2 normal{};
  /// Negative when the shapes overlap.
  float separation = 0.0f;
};

/// A contact as one of its two participants sees it: `ownCollider` is the receiver's
/// collider, `otherCollider` the one it touches. The contact points' normals point away
/// from the other collider. An exit report carries no contact points.
/// @warning The pointers are valid only during the callback that receives the report.
struct Collision2D {
  Collider2D* ownCollider = nullptr;
  Collider2D* otherCollider = nullptr;
  Rigidbody2D* ownRigidbody = nullptr;
  Rigidbody2D* otherRigidbody = nullptr;
  int contactCount = 0;
  std::array<ContactPoint2D, 2> contacts{};

  GameObject& OtherGameObject() const;
};

}  // namespace engine
