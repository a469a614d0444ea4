#pragma once

#include <cstdint>
#include <span>

#include "engine/math/vec.hpp"
#include "engine/physics/contact_filter.hpp"
#include "engine/physics/raycast_hit.hpp"

namespace engine {

class Collider2D;
class PhysicsWorld;

/// Global 2D physics settings and queries, on the physics of the current world. Without a
/// world or a physics system the settings read their defaults and queries find nothing.
class Physics2D {
 public:
  static constexpr Vec2 kDefaultGravity{0.0f, -9.81f};

  static PhysicsWorld* Current();

  static Vec2 Gravity();
  static void SetGravity(Vec2 gravity);
  /// Bit n set: objects on `layer` make contacts with objects on layer n.
  static std::uint32_t GetLayerCollisionMask(int layer);
  static void SetLayerCollisionMask(int layer, std::uint32_t mask);
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);
  /// Picks up transforms moved since the last step before a query.
  static void SyncTransforms();

  /// Every collider along the ray, nearest first, one hit each; one the ray starts in is
  /// hit at distance 0. Returns the number written.
  static int Raycast(Vec2 origin, Vec2 direction, float distance, const ContactFilter2D& filter,
                     std::span<RaycastHit2D> results);
  static int OverlapPoint(Vec2 point, const ContactFilter2D& filter, std::span<Collider2D*> results);
  static int OverlapCircle(Vec2 centre, float radius, const ContactFilter2D& filter, std::span<Collider2D*> results);
  static int OverlapBox(Vec2 centre, Vec2 size, float angleDegrees, const ContactFilter2D& filter,
                        std::span<Collider2D*> results);
};

}  // namespace engine
