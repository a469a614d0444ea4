#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/bounds.hpp"
#include "engine/math/vec.hpp"
#include "engine/object/component.hpp"
#include "engine/physics/contact_filter.hpp"
#include "engine/physics/raycast_hit.hpp"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

/// The outline of a collider in its object's local space, offset applied.
struct ColliderGeometry {
  enum class Kind { Polygon, Circle, Edges };
  Kind kind = Kind::Polygon;
  /// Polygon: the outline (its convex hull is used); circle: the centre; edges: the chain.
  std::vector<Vec2> points;
  float radius = 0.0f;
};

/// Base of the 2D colliders. A collider belongs to the nearest `Rigidbody2D` on its object
/// or above it; without one it is static terrain at its object's transform. Disabling the
/// collider (or its object) removes it from the world: its contacts end, and their exit
/// callbacks are delivered after the next physics step.
class Collider2D : public Component {
 public:
  Vec2 Offset() const { return m_offset; }
  void SetOffset(Vec2 offset);
  /// A trigger reports overlaps (OnTrigger*2D) and never blocks.
  bool IsTrigger() const { return m_isTrigger; }
  void SetIsTrigger(bool isTrigger);

  Rigidbody2D* AttachedRigidbody() const { return m_rigidbody; }
  /// World-space box around the collider; empty (centre at the transform) while it is not
  /// in the physics world.
  Bounds GetBounds() const;
  bool OverlapPoint(Vec2 point) const;

  /// Sweeps this collider's shape along `direction` over `distance` and writes what it would
  /// touch into `results`, nearest first, one hit per collider; colliders of its own body are
  /// skipped. Returns the number written (the nearest ones when there are more). A collider
  /// already touching or overlapping counts at distance 0 when the move goes into it.
  int Cast(Vec2 direction, const ContactFilter2D& filter, std::span<RaycastHit2D> results, float distance) const;
  /// `Cast` as if this collider's body stood at `bodyPosition` (its rotation kept), where a
  /// script that moves the body in several legs has not put it yet.
  int CastFrom(Vec2 bodyPosition, Vec2 direction, const ContactFilter2D& filter, std::span<RaycastHit2D> results,
               float distance) const;

  /// Writes the outline into `out`, reusing its storage: a collider attached again (a pooled
  /// egg, a level piece coming back) allocates nothing.
  virtual void Geometry(ColliderGeometry& out) const = 0;

 protected:
  Collider2D() = default;
  /// Subclasses call this when their shape changes; the body is rebuilt before the next
  /// query or step.
  void ShapeChanged();
  /// The scene-data fields every collider has, for the subclasses' field tables.
  template <class V>
  void ColliderFields(V& v) {
    v("Offset", m_offset);
    v("IsTrigger", m_isTrigger);
  }
  /// Geometry from points around the object's origin, shifted by the offset.
  void OffsetGeometry(ColliderGeometry& out, ColliderGeometry::Kind kind, std::span<const Vec2> points,
                      float radius = 0.0f) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class ContactDispatch;

  Vec2 m_offset{};
  bool m_isTrigger = false;

  PhysicsWorld* m_physics = nullptr;
  Rigidbody2D* m_rigidbody = nullptr;  // the body it is attached to, if any
  b2Body* m_body = nullptr;            // that body's Box2D body, or its own static one
  bool m_ownsBody = false;
  std::vector<b2Fixture*> m_fixtures;
  bool m_needsAttach = false;  // queued to be (re)built in the world
  int m_layer = 0;
  // The collider's local space mapped into its body's frame: images of (0,0), (1,0), (0,1).
  std::array<Vec2, 3> m_frame{};
  // The world versions of its transform and its body's when a sync last found nothing to do:
  // while both stand, the next one finds nothing either.
  bool m_synced = false;
  const Transform* m_syncedTransform = nullptr;      // its own
  const Transform* m_syncedBodyTransform = nullptr;  // its body's, or its own without a body
  std::uint64_t m_syncedVersion = 0;
  std::uint64_t m_syncedBodyVersion = 0;
  bool m_onBodyObject = false;                   // on the object of the body it belongs to
  std::array<std::uint32_t, 2> m_syncedScale{};  // the body's scale then, x and y, as bits
  // What the components of its object and of its body's object wanted of contacts when last
  // looked at, for the contact callbacks (see `ContactDispatch::MayHear`).
  struct ContactHooks {
    const GameObject* object = nullptr;
    std::uint64_t componentsStamp = 0;
    unsigned wants = 0;
  };
  std::array<ContactHooks, 2> m_contactHooks{};
};

}  // namespace engine
