#pragma once

namespace engine {
struct Collision2D;
}

namespace yolkrise {

/// On which side of the receiving object a contact lies, from the normal of its first
/// contact point (pointing away from the other object).
class CollisionSideHelper {
 public:
  /// The object ran into something on its right: n.x < -0.87, not a flat contact, and the
  /// two colliders side by side (see IsCornerOfSurface).
  static bool HasCollidedRight(const engine::Collision2D& collision);
  /// n.x > 0.87, not a flat contact, and the two colliders side by side.
  static bool HasCollidedLeft(const engine::Collision2D& collision);
  /// n.y < 0: the other object is above.
  static bool HasCollidedTop(const engine::Collision2D& collision);
  /// n.y > 0: the other object is below.
  static bool HasCollidedBottom(const engine::Collision2D& collision);

 private:
  /// Exactly two contact points whose heights differ by less than 0.01: the contact lies
  /// along a horizontal edge and is never a side hit.
  static bool IsFlat(const engine::Collision2D& collision);
  /// One collider lies wholly above the other, give or take a hair. Box2D reports the corner
  /// of the next block along a flat run (two blocks meeting under a sliding body) with a
  /// sideways normal while the body is still a skin's width short of it; that corner is
  /// the top of the surface the body slides on, not a wall.
  static bool IsCornerOfSurface(const engine::Collision2D& collision);
};

}  // namespace yolkrise
