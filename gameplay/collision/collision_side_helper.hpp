#pragma once

namespace engine {
struct Collision2D;
}

namespace yolkrise {

/// On which side of the receiving object a contact lies, from the normal of its first
/// contact point (pointing away from the other object).
class CollisionSideHelper {
 public:
  /// The object ran into something on its right: n.x < -0.87, and not a flat contact.
  static bool HasCollidedRight(const engine::Collision2D& collision);
  /// n.x > 0.87, and not a flat contact.
  static bool HasCollidedLeft(const engine::Collision2D& collision);
  /// n.y < 0: the other object is above.
  static bool HasCollidedTop(const engine::Collision2D& collision);
  /// n.y > 0: the other object is below.
  static bool HasCollidedBottom(const engine::Collision2D& collision);

 private:
  /// Exactly two contact points whose heights differ by less than 0.01: the contact lies
  /// along a horizontal edge and is never a side hit.
  static bool IsFlat(const engine::Collision2D& collision);
};

}  // namespace yolkrise
