#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/contact_filter.hpp"
#include "engine/physics/layer_collision_matrix.hpp"
#include "engine/physics/raycast_hit.hpp"

class b2Fixture;
class b2Shape;
class b2World;
struct b2AABB;
struct b2Transform;
struct b2Vec2;

namespace engine {

class Collider2D;
class ContactDispatch;
class Rigidbody2D;
class Transform;

/// How much a cast's hits would change had their candidates come in another order: not at
/// all, only in the order of those at the same distance, or in the hits themselves.
enum class HitOrder { Free, SameHits, Hangs };

/// A borrowed test of a collider, made from a callable that outlives the call it is given to.
class ColliderTest {
 public:
  template <class F>
  ColliderTest(const F& test)  // NOLINT: made in place from a lambda
      : m_test(&test), m_call([](const void* t, const Collider2D& c) { return (*static_cast<const F*>(t))(c); }) {}
  bool operator()(const Collider2D& collider) const { return m_call(m_test, collider); }

 private:
  const void* m_test;
  bool (*m_call)(const void*, const Collider2D&);
};

/// The 2D physics of one engine world, over Box2D 2.4.1: bodies, colliders, the layer
/// matrix, the step and the queries. Owned by the `PhysicsSystem`; game code reaches it
/// through `Physics2D` and the components.
///
/// Transforms moved by code other than the bodies are picked up at the start of each step
/// (`SyncTransforms`); queries see colliders added or reshaped since, but not transforms
/// moved since, unless `SyncTransforms` is called first.
class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  Vec2 Gravity() const;
  void SetGravity(Vec2 gravity);
  const LayerCollisionMatrix& Layers() const { return m_layers; }
  void SetLayerCollides(int a, int b, bool collides);
  void SetLayerMask(int layer, std::uint32_t mask);

  /// One fixed step: pick up moved transforms, simulate, move the transforms of moving
  /// bodies, then deliver the contact and trigger callbacks.
  void Step(float dt);
  void SyncTransforms();

  int Raycast(Vec2 origin, Vec2 direction, float distance, const ContactFilter2D& filter,
              std::span<RaycastHit2D> results);
  int OverlapPoint(Vec2 point, const ContactFilter2D& filter, std::span<Collider2D*> results);
  int OverlapCircle(Vec2 centre, float radius, const ContactFilter2D& filter, std::span<Collider2D*> results);
  int OverlapBox(Vec2 centre, Vec2 size, float angleDegrees, const ContactFilter2D& filter,
                 std::span<Collider2D*> results);
  int Cast(const Collider2D& collider, Vec2 direction, float distance, const ContactFilter2D& filter,
           std::span<RaycastHit2D> results);
  /// `Cast` with the collider's body at `bodyPosition` instead of where it is.
  int CastFrom(const Collider2D& collider, Vec2 bodyPosition, Vec2 direction, float distance,
               const ContactFilter2D& filter, std::span<RaycastHit2D> results);
  /// The hits of `Cast`, but those at the same distance not always in `Cast`'s order: for a
  /// caller that asks only whether some hit is of a kind. It spares the second search that
  /// `Cast` makes to order such ties as Box2D's tree would.
  int CastAnyOrder(const Collider2D& collider, Vec2 direction, float distance, const ContactFilter2D& filter,
                   std::span<RaycastHit2D> results);
  /// The hits of `CastAnyOrder` that are of the colliders `wanted` takes, nearest first: for a
  /// caller that looks at some colliders only. The others are not cast exactly where they
  /// cannot change which of the wanted ones' hits are kept.
  int CastAnyOrderOf(const Collider2D& collider, Vec2 direction, float distance, const ContactFilter2D& filter,
                     std::span<RaycastHit2D> results, const ColliderTest& wanted);

  // ---- used by the components
  void AddBody(Rigidbody2D& body);
  void RemoveBody(Rigidbody2D& body);
  void AddCollider(Collider2D& collider);
  void RemoveCollider(Collider2D& collider);
  void MarkShapeChanged(Collider2D& collider);
  /// Fixtures made, destroyed or turned into triggers or back, bodies switched on or off: the
  /// collider cast's list of fixtures is made again before the next cast.
  void MarkFixturesChanged() { m_castListStale = true; }
  /// A body was moved up or down by `dy` outside the step: the cast list's order by height
  /// allows for it until it is sorted again.
  void NoteBodyMovedVertically(float dy) {
    if (std::isfinite(dy))
      m_castDrift += std::fabs(dy);
    else
      m_castOrderStale = true;  // from or to a position that is not a number
  }
  /// A body was turned: its bounds may have changed in any way.
  void MarkCastOrderStale() { m_castOrderStale = true; }
  /// Brings new and reshaped colliders into the world (before a query).
  void ApplyPendingChanges();
  b2World& Box2D() { return *m_world; }
  /// The bodies in the world, awake or not: what a long run must not pile up.
  std::size_t BodyCount() const { return m_bodies.size(); }

 private:
  class Filter;
  class Listener;

  void Attach(Collider2D& collider);
  void Detach(Collider2D& collider);
  void BuildFixtures(Collider2D& collider);
  void MarkSubtreeForAttach(Rigidbody2D& body);
  void SyncCollider(Collider2D& collider);
  static bool StillSynced(const Collider2D& collider);
  void RefilterAll();
  void PrepareStep(float dt);
  void FinishStep(float dt);
  int OverlapShape(const b2Shape& shape, const b2Transform& xf, const ContactFilter2D& filter,
                   std::span<Collider2D*> results);
  void ListCastFixtures();
  void SortCastFixtures();
  int CastFromBody(const Collider2D& collider, Vec2 direction, float distance, const ContactFilter2D& filter,
                   std::span<RaycastHit2D> results, HitOrder enough, const ColliderTest* wanted);
  int CastFrom(const Collider2D& collider, Vec2 bodyPosition, Vec2 direction, float distance,
               const ContactFilter2D& filter, std::span<RaycastHit2D> results, HitOrder enough,
               const ColliderTest* wanted);
  /// The hits of `Cast`, the candidates taken from Box2D's tree or from the cast list, and how
  /// much, from the list, the outcome hangs on the order they came in. With `wanted`, fixtures
  /// of other colliders are counted in `passedOver` instead of being cast.
  HitOrder CollectHits(bool tree, const Collider2D& collider, const b2Transform& from, b2Vec2 direction, float distance,
                       const ContactFilter2D& filter, std::span<RaycastHit2D> results, int& count,
                       const ColliderTest* wanted = nullptr, int* passedOver = nullptr);

  /// A fixture of an enabled body, and the padded bounds Box2D keeps up to date for it.
  struct CastFixture {
    const b2AABB* bounds;
    b2Fixture* fixture;
  };

  LayerCollisionMatrix m_layers;
  std::unique_ptr<Filter> m_filter;
  std::unique_ptr<Listener> m_listener;
  std::unique_ptr<b2World> m_world;
  std::unique_ptr<ContactDispatch> m_dispatch;
  // A body, and the world version of its transform when a sync last found it where its body
  // is (none while it is not known to be there).
  struct SyncedBody {
    Rigidbody2D* body;
    const Transform* transform;  // the body's, for the sync
    bool synced = false;
    std::uint64_t version = 0;
    bool parked = false;  // passed over by this step (see `IsParked`)
  };
  std::vector<SyncedBody> m_bodies;
  std::vector<Collider2D*> m_colliders;
  std::vector<Collider2D*> m_pendingAttach;
  // The solid ones first, then the triggers; each part by the bottom of its bounds as they
  // were when sorted, so that a cast looks only at fixtures near its own height.
  std::vector<CastFixture> m_castList;
  std::vector<float> m_castBottoms;  // those bottoms, beside the list
  std::size_t m_castSolids = 0;
  float m_castTallest[2] = {0.0f, 0.0f};  // the tallest bounds of each part when sorted
  // How far bodies were moved up or down, together, since the sort: no bounds have moved
  // further than that from where they were sorted.
  float m_castDrift = 0.0f;
  bool m_castListStale = true;
  bool m_castOrderStale = true;
  // Scratch of `BuildFixtures`, kept with its storage: colliders attached again (pooled eggs,
  // pieces coming back) allocate nothing.
  ColliderGeometry m_geometry;
  std::vector<b2Vec2> m_hullPoints;
  std::vector<b2Vec2> m_hull;
};

}  // namespace engine
