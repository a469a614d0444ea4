#include "engine/physics/physics_world.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/log/log.hpp"
#include "engine/object/game_object.hpp"
#include "engine/physics/box2d_bridge.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/contact_dispatch.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/physics/shape_query.hpp"

namespace engine {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Room around a swept box so that shapes just touching it are still found.
constexpr float kQueryMargin = 0.01f;
// Allowance for the rounding of bounds worked out again where a body was moved; far more than
// it can be at the heights of a level.
constexpr float kCastSortSlack = 0.01f;
// Once bodies were moved up or down this far in all since the cast list was sorted, sorting it
// again costs less than the casts looking at the fixtures the allowance takes in.
constexpr float kCastResortDrift = 0.5f;
constexpr std::size_t kReservedBodies = 256;

// The three points of a frame taken from `t`'s space into its parent's, each as a point alone
// would be (the same operations in the same order), the transform read once for the three.
void LocalToParent(const Transform& t, std::array<Vec2, 3>& frame) {
  const Vec3 s = t.LocalScale();
  const Vec2 at = t.LocalPosition().XY();
  const float deg = t.LocalRotation();
  const float c = deg != 0.0f ? std::cos(deg * math::kDegToRad) : 1.0f;
  const float sn = deg != 0.0f ? std::sin(deg * math::kDegToRad) : 0.0f;
  for (Vec2& p : frame) {
    p = {p.x * s.x, p.y * s.y};
    if (deg != 0.0f) p = {p.x * c - p.y * sn, p.x * sn + p.y * c};
    p = p + at;
  }
}

// The collider's local space in its body's frame, as the images of (0,0), (1,0) and (0,1).
// Built from the local transforms between the two, so that it stays bit for bit the same
// while they do, however the body moves. Physics asks for it for every collider every step.
std::array<Vec2, 3> FrameOf(const Collider2D& collider, const Rigidbody2D* body) {
  const Transform* stop = body ? &body->GetTransform() : &collider.GetTransform();
  const Vec3 scale = stop->LossyScale();
  std::array<Vec2, 3> frame{Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}};
  for (const Transform* t = &collider.GetTransform(); t && t != stop; t = t->Parent()) LocalToParent(*t, frame);
  for (Vec2& p : frame) p = {p.x * scale.x, p.y * scale.y};
  return frame;
}

// A kinematic body asleep without colliders, at rest at a pose that is a number (a parked
// pooled object): the step before and after Box2D's would write back the very values it
// holds (velocities of +0, the pose plus +0 times the step), and Box2D's leaves a sleeping
// body that can touch nothing alone; so it is passed over. A zero of the other sign, or a
// pose or step that is not a finite number, would not come back the same and is stepped.
bool IsParked(const Rigidbody2D& rb, const b2Body& body, float dt) {
  const auto positiveZero = [](float x) { return std::bit_cast<std::uint32_t>(x) == 0; };
  const b2Vec2 v = body.GetLinearVelocity();
  const b2Vec2 p = body.GetPosition();
  return rb.BodyType() == RigidbodyType2D::Kinematic && !body.IsAwake() && body.GetFixtureList() == nullptr &&
         positiveZero(v.x) && positiveZero(v.y) && positiveZero(body.GetAngularVelocity()) && std::isfinite(p.x) &&
         std::isfinite(p.y) && std::isfinite(body.GetAngle()) && std::isfinite(dt);
}

b2Vec2 MapToBody(const std::array<Vec2, 3>& frame, Vec2 p) {
  const Vec2 o = frame[0];
  return ToB2(o + (frame[1] - o) * p.x + (frame[2] - o) * p.y);
}

// Counter-clockwise hull without repeated or collinear points (Box2D asserts on those) into
// `hull`, empty for a degenerate outline. `points` is used up; both keep their storage.
void ConvexHull(std::vector<b2Vec2>& points, std::vector<b2Vec2>& hull) {
  constexpr float kWeld = 0.5f * b2_linearSlop;
  hull.clear();
  // Welds each point to an earlier one it is too close to, in place.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const b2Vec2 p = points[i];
    const auto weldedTo = [&](const b2Vec2& q) { return b2DistanceSquared(p, q) < kWeld * kWeld; };
    if (std::none_of(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(kept), weldedTo)) points[kept++] = p;
  }
  points.resize(kept);
  std::sort(points.begin(), points.end(), [](const b2Vec2& a, const b2Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  const std::vector<b2Vec2>& unique = points;
  if (unique.size() < 3) return;
  hull.resize(2 * unique.size());
  std::size_t k = 0;
  auto cross = [](const b2Vec2& o, const b2Vec2& a, const b2Vec2& b) { return b2Cross(a - o, b - o); };
  for (const b2Vec2& p : unique) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0.0f) --k;
    hull[k++] = p;
  }
  for (std::size_t i = unique.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && cross(hull[k - 2], hull[k - 1], unique[i]) <= 0.0f) --k;
    hull[k++] = unique[i];
  }
  hull.resize(k - 1);
  float area = 0.0f;
  for (std::size_t i = 0; i < hull.size(); ++i) area += b2Cross(hull[i], hull[(i + 1) % hull.size()]);
  if (hull.size() < 3 || area * 0.5f <= 1e-6f) hull.clear();
}

bool Accepts(const ContactFilter2D& filter, const b2Fixture& fixture) {
  return filter.Accepts(fixture.IsSensor(), ColliderOf(&fixture)->GetGameObject().Layer());
}

// Keeps `results` sorted by distance with one entry per collider, the nearest ones, and says
// how much the outcome hangs on the order hits come in: a tie in distance between two
// colliders changes only their order; a collider met twice at one distance (which fixture's
// point and normal it keeps), or a full buffer, may change the hits themselves.
HitOrder InsertHit(std::span<RaycastHit2D> results, int& count, const RaycastHit2D& hit) {
  for (int i = 0; i < count; ++i) {
    if (results[i].collider != hit.collider) continue;
    if (results[i].distance <= hit.distance) return results[i].distance != hit.distance ? HitOrder::Free : HitOrder::Hangs;
    std::copy(results.begin() + i + 1, results.begin() + count, results.begin() + i);
    --count;
    break;
  }
  int at = count;
  while (at > 0 && results[at - 1].distance > hit.distance) --at;
  const int capacity = static_cast<int>(results.size());
  const HitOrder order = count >= capacity                                         ? HitOrder::Hangs
                         : at == 0 || results[at - 1].distance != hit.distance ? HitOrder::Free
                                                                                 : HitOrder::SameHits;
  if (at >= capacity) return HitOrder::Hangs;
  const int last = std::min(count, capacity - 1);
  std::copy_backward(results.begin() + at, results.begin() + last, results.begin() + last + 1);
  results[at] = hit;
  count = std::min(count + 1, capacity);
  return order;
}

void InsertCollider(std::span<Collider2D*> results, int& count, Collider2D* collider) {
  if (count >= static_cast<int>(results.size())) return;
  if (std::find(results.begin(), results.begin() + count, collider) != results.begin() + count) return;
  results[count++] = collider;
}

template <class Fn>
class QueryCallback final : public b2QueryCallback {
 public:
  explicit QueryCallback(Fn fn) : m_fn(std::move(fn)) {}
  bool ReportFixture(b2Fixture* fixture) override {
    m_fn(*fixture);
    return true;
  }

 private:
  Fn m_fn;
};

template <class Fn>
void Query(const b2World& world, const b2AABB& box, Fn fn) {
  QueryCallback<Fn> callback(std::move(fn));
  world.QueryAABB(&callback, box);
}

}  // namespace

// Contacts only between colliders whose layers the matrix lets meet; Box2D's 16-bit
// category bits cannot hold 32 layers.
class PhysicsWorld::Filter final : public b2ContactFilter {
 public:
  explicit Filter(const LayerCollisionMatrix& layers) : m_layers(layers) {}
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    return m_layers.Collides(ColliderOf(a)->m_layer, ColliderOf(b)->m_layer);
  }

 private:
  const LayerCollisionMatrix& m_layers;
};

// Only dynamic bodies respond to contacts. Kinematic bodies are Box2D dynamic bodies (so
// that they touch static ones), and their contacts with anything but a dynamic body are
// switched off here, each step anew, before the solver sees them.
class PhysicsWorld::Listener final : public b2ContactListener {
 public:
  void PreSolve(b2Contact* contact, const b2Manifold*) override {
    if (!Responds(*contact->GetFixtureA()->GetBody()) && !Responds(*contact->GetFixtureB()->GetBody()))
      contact->SetEnabled(false);
  }

 private:
  static bool Responds(const b2Body& body) {
    const Rigidbody2D* rb = RigidbodyOf(&body);
    return rb && rb->BodyType() == RigidbodyType2D::Dynamic;
  }
};

PhysicsWorld::PhysicsWorld()
    : m_filter(std::make_unique<Filter>(m_layers)),
      m_listener(std::make_unique<Listener>()),
      m_world(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))),
      m_dispatch(std::make_unique<ContactDispatch>()) {
  m_world->SetContactFilter(m_filter.get());
  m_world->SetContactListener(m_listener.get());
  m_bodies.reserve(kReservedBodies);
  m_colliders.reserve(kReservedBodies);
  m_pendingAttach.reserve(kReservedBodies);
  m_castList.reserve(kReservedBodies);
}

PhysicsWorld::~PhysicsWorld() {
  // Components normally leave before the system goes; any left forget the world.
  for (Collider2D* c : m_colliders) {
    c->m_physics = nullptr;
    c->m_body = nullptr;
    c->m_rigidbody = nullptr;
    c->m_fixtures.clear();
  }
  for (const SyncedBody& entry : m_bodies) {
    entry.body->m_physics = nullptr;
    entry.body->m_body = nullptr;
  }
}

Vec2 PhysicsWorld::Gravity() const { return FromB2(m_world->GetGravity()); }

void PhysicsWorld::SetGravity(Vec2 gravity) { m_world->SetGravity(ToB2(gravity)); }

void PhysicsWorld::SetLayerCollides(int a, int b, bool collides) {
  m_layers.SetCollides(a, b, collides);
  RefilterAll();
}

void PhysicsWorld::SetLayerMask(int layer, std::uint32_t mask) {
  m_layers.SetMask(layer, mask);
  RefilterAll();
}

void PhysicsWorld::RefilterAll() {
  for (Collider2D* c : m_colliders)
    for (b2Fixture* f : c->m_fixtures) f->Refilter();
}

// ---------------------------------------------------------------- bodies and colliders

void PhysicsWorld::AddBody(Rigidbody2D& rb) {
  const Transform& t = rb.GetTransform();
  b2BodyDef def;
  def.type = rb.m_type == RigidbodyType2D::Static ? b2_staticBody : b2_dynamicBody;
  def.position = ToB2(t.Position().XY());
  def.angle = t.Rotation() * math::kDegToRad;
  def.enabled = rb.m_simulated;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
  rb.m_body = m_world->CreateBody(&def);
  rb.m_physics = this;
  rb.m_syncedPosition = t.Position().XY();
  rb.m_syncedRotation = t.Rotation();
  rb.ApplyTypeToBody();
  if (rb.m_type != RigidbodyType2D::Static) {
    rb.m_body->SetLinearVelocity(ToB2(rb.m_velocity));
    rb.m_body->SetAngularVelocity(rb.m_angularVelocity * math::kDegToRad);
  }
  m_bodies.push_back({&rb, &t});
  MarkSubtreeForAttach(rb);
}

void PhysicsWorld::RemoveBody(Rigidbody2D& rb) {
  std::erase_if(m_bodies, [&](const SyncedBody& entry) { return entry.body == &rb; });
  for (Collider2D* c : m_colliders) {
    if (c->m_rigidbody != &rb) continue;
    Detach(*c);
    MarkShapeChanged(*c);  // to its own static body, or a body further up
  }
  rb.m_velocity = FromB2(rb.m_body->GetLinearVelocity());
  rb.m_angularVelocity = rb.m_body->GetAngularVelocity() * math::kRadToDeg;
  m_world->DestroyBody(rb.m_body);
  rb.m_body = nullptr;
  rb.m_physics = nullptr;
}

void PhysicsWorld::MarkSubtreeForAttach(Rigidbody2D& rb) {
  for (Collider2D* c : rb.GetGameObject().GetComponentsInChildren<Collider2D>())
    if (c->m_physics == this) MarkShapeChanged(*c);
}

void PhysicsWorld::AddCollider(Collider2D& collider) {
  collider.m_physics = this;
  m_colliders.push_back(&collider);
  MarkShapeChanged(collider);
}

void PhysicsWorld::RemoveCollider(Collider2D& collider) {
  Detach(collider);
  m_colliders.erase(std::remove(m_colliders.begin(), m_colliders.end(), &collider), m_colliders.end());
  m_pendingAttach.erase(std::remove(m_pendingAttach.begin(), m_pendingAttach.end(), &collider),
                        m_pendingAttach.end());
  collider.m_needsAttach = false;
  collider.m_physics = nullptr;
}

void PhysicsWorld::MarkShapeChanged(Collider2D& collider) {
  if (collider.m_needsAttach) return;  // already queued
  collider.m_needsAttach = true;
  m_pendingAttach.push_back(&collider);
}

void PhysicsWorld::ApplyPendingChanges() {
  // Attaching queues nothing further, so the list can be walked in place.
  for (Collider2D* c : m_pendingAttach) Attach(*c);
  m_pendingAttach.clear();
}

void PhysicsWorld::Detach(Collider2D& c) {
  if (!c.m_fixtures.empty()) MarkFixturesChanged();
  if (c.m_body) {
    for (b2Fixture* f : c.m_fixtures) c.m_body->DestroyFixture(f);
    if (c.m_ownsBody)
      m_world->DestroyBody(c.m_body);
    else if (c.m_rigidbody)
      c.m_rigidbody->ApplyMass();
  }
  c.m_fixtures.clear();
  c.m_body = nullptr;
  c.m_rigidbody = nullptr;
  c.m_ownsBody = false;
  c.m_synced = false;
}

void PhysicsWorld::Attach(Collider2D& c) {
  c.m_needsAttach = false;
  Rigidbody2D* rb = nullptr;
  for (const Transform* t = &c.GetTransform(); t && !rb; t = t->Parent()) {
    Rigidbody2D* candidate = t->GetGameObject().GetComponent<Rigidbody2D>();
    if (candidate && candidate->m_body) rb = candidate;
  }
  Detach(c);
  c.m_layer = c.GetGameObject().Layer();
  if (rb) {
    c.m_rigidbody = rb;
    c.m_body = rb->m_body;
  } else {
    const Transform& t = c.GetTransform();
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = ToB2(t.Position().XY());
    def.angle = t.Rotation() * math::kDegToRad;
    c.m_body = m_world->CreateBody(&def);
    c.m_ownsBody = true;
  }
  c.m_frame = FrameOf(c, rb);
  BuildFixtures(c);
  if (rb) rb->ApplyMass();
}

void PhysicsWorld::BuildFixtures(Collider2D& c) {
  c.Geometry(m_geometry);
  const ColliderGeometry& g = m_geometry;
  b2FixtureDef def;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  def.isSensor = c.m_isTrigger;
  def.density = 1.0f;
  def.friction = 0.4f;
  auto add = [&](const b2Shape& shape) {
    def.shape = &shape;
    c.m_fixtures.push_back(c.m_body->CreateFixture(&def));
    MarkFixturesChanged();
  };
  auto degenerate = [&] {
    Log::Warning(fmt::format("{} has a degenerate shape and takes no part in physics", c.Describe()));
  };

  switch (g.kind) {
    case ColliderGeometry::Kind::Circle: {
      if (g.points.empty()) return degenerate();
      const b2Vec2 centre = MapToBody(c.m_frame, g.points[0]);
      const float scale = std::max((c.m_frame[1] - c.m_frame[0]).Length(), (c.m_frame[2] - c.m_frame[0]).Length());
      b2CircleShape circle;
      circle.m_p = centre;
      circle.m_radius = std::fabs(g.radius) * scale;
      add(circle);
      break;
    }
    case ColliderGeometry::Kind::Polygon: {
      m_hullPoints.clear();
      for (Vec2 p : g.points) m_hullPoints.push_back(MapToBody(c.m_frame, p));
      ConvexHull(m_hullPoints, m_hull);
      const std::vector<b2Vec2>& hull = m_hull;
      if (hull.empty()) return degenerate();
      // Box2D polygons have at most 8 vertices: larger hulls become a fan of pieces.
      const std::size_t n = hull.size();
      for (std::size_t start = 1; start + 1 < n;) {
        const std::size_t end = std::min(start + b2_maxPolygonVertices - 2, n - 1);
        b2Vec2 piece[b2_maxPolygonVertices];
        int count = 0;
        piece[count++] = hull[0];
        for (std::size_t i = start; i <= end; ++i) piece[count++] = hull[i];
        b2PolygonShape polygon;
        polygon.Set(piece, count);
        add(polygon);
        start = end;
      }
      break;
    }
    case ColliderGeometry::Kind::Edges: {
      for (std::size_t i = 0; i + 1 < g.points.size(); ++i) {
        const b2Vec2 a = MapToBody(c.m_frame, g.points[i]);
        const b2Vec2 b = MapToBody(c.m_frame, g.points[i + 1]);
        if (b2DistanceSquared(a, b) <= b2_linearSlop * b2_linearSlop) continue;
        b2EdgeShape edge;
        edge.SetTwoSided(a, b);
        add(edge);
      }
      if (c.m_fixtures.empty()) degenerate();
      break;
    }
  }
}

// ---------------------------------------------------------------- step

// What a collider's frame and its own body's pose are read from: its world values and its
// body's (for the body's scale). Neither changed since a sync that found nothing to do, so
// this one would find nothing either; the layer is looked at every time. Inline in the loop
// over all colliders, where most are terrain that never moves.
bool PhysicsWorld::StillSynced(const Collider2D& c) {
  if (!c.m_synced || c.GetGameObject().Layer() != c.m_layer) return false;
  if (c.m_syncedTransform->WorldVersion() == c.m_syncedVersion &&
      c.m_syncedBodyTransform->WorldVersion() == c.m_syncedBodyVersion)
    return true;
  // A collider on its body's own object (an egg, the bird) has a frame made of the body's
  // scale alone, the same bit for bit while the scale is: moving or turning the body, as its
  // script does every step, leaves it.
  if (!c.m_onBodyObject) return false;
  const Vec3 scale = c.m_syncedBodyTransform->LossyScale();
  return std::bit_cast<std::uint32_t>(scale.x) == c.m_syncedScale[0] &&
         std::bit_cast<std::uint32_t>(scale.y) == c.m_syncedScale[1];
}

void PhysicsWorld::SyncTransforms() {
  ApplyPendingChanges();
  for (SyncedBody& entry : m_bodies) {
    Rigidbody2D* rb = entry.body;
    const Transform& t = *entry.transform;
    // A transform not changed since it was last found in place is in place still. The pose the
    // body was put at is the one read then, and all that puts the body anywhere else (its own
    // setters, the step) changes the transform too.
    const std::uint64_t version = t.WorldVersion();
    if (entry.synced && version == entry.version) continue;
    const Vec2 p = t.Position().XY();
    const float r = t.Rotation();
    if (p != rb->m_syncedPosition || r != rb->m_syncedRotation) {
      rb->m_body->SetTransform(ToB2(p), r * math::kDegToRad);
      rb->m_syncedPosition = p;
      rb->m_syncedRotation = r;
    }
    // A pose that is not a number differs from itself: such a body is put again every time.
    entry.synced = p == p && r == r;
    entry.version = version;
  }
  for (std::size_t i = 0; i < m_colliders.size(); ++i)
    if (!StillSynced(*m_colliders[i])) SyncCollider(*m_colliders[i]);
  m_castOrderStale = true;
}

void PhysicsWorld::SyncCollider(Collider2D& c) {
  if (!c.m_body) return;
  const int layer = c.GetGameObject().Layer();
  const Transform& t = c.GetTransform();
  const Transform& bodyTransform = c.m_rigidbody ? c.m_rigidbody->GetTransform() : t;
  const std::uint64_t version = t.WorldVersion();
  const std::uint64_t bodyVersion = bodyTransform.WorldVersion();
  if (FrameOf(c, c.m_rigidbody) != c.m_frame) return Attach(c);
  if (layer != c.m_layer) {
    c.m_layer = layer;
    for (b2Fixture* f : c.m_fixtures) f->Refilter();
  }
  bool settled = true;
  if (c.m_ownsBody) {
    const b2Vec2 p = ToB2(t.Position().XY());
    const float angle = t.Rotation() * math::kDegToRad;
    if (p != c.m_body->GetPosition() || angle != c.m_body->GetAngle()) c.m_body->SetTransform(p, angle);
    settled = p.x == p.x && p.y == p.y && angle == angle;  // else put again every time, as it differs
  }
  c.m_synced = settled;
  c.m_onBodyObject = !c.m_ownsBody && &t == &bodyTransform;
  const Vec3 scale = bodyTransform.LossyScale();
  c.m_syncedScale = {std::bit_cast<std::uint32_t>(scale.x), std::bit_cast<std::uint32_t>(scale.y)};
  c.m_syncedTransform = &t;
  c.m_syncedBodyTransform = &bodyTransform;
  c.m_syncedVersion = version;
  c.m_syncedBodyVersion = bodyVersion;
}

void PhysicsWorld::PrepareStep(float dt) {
  for (SyncedBody& entry : m_bodies) {
    Rigidbody2D* rb = entry.body;
    b2Body& body = *rb->m_body;
    entry.parked = false;
    if (rb->m_type == RigidbodyType2D::Static || !rb->m_simulated) continue;
    if (IsParked(*rb, body, dt)) {
      entry.parked = true;
      continue;
    }
    rb->m_stepStartPosition = FromB2(body.GetPosition());
    rb->m_stepStartAngle = body.GetAngle();
    Vec2 v = FromB2(body.GetLinearVelocity());
    if (HasConstraint(rb->m_constraints, RigidbodyConstraints2D::FreezePositionX)) v.x = 0.0f;
    if (HasConstraint(rb->m_constraints, RigidbodyConstraints2D::FreezePositionY)) v.y = 0.0f;
    rb->m_stepVelocity = v;
    rb->m_stepAngularVelocity = HasConstraint(rb->m_constraints, RigidbodyConstraints2D::FreezeRotation)
                                    ? 0.0f
                                    : body.GetAngularVelocity();
    if (v != FromB2(body.GetLinearVelocity())) body.SetLinearVelocity(ToB2(v));
    if (rb->m_type == RigidbodyType2D::Kinematic) {
      // A kinematic body at rest without colliders (a parked pooled object) can touch
      // nothing, yet awake it is solved as an island of its own every step, and Box2D times
      // each island with the wall clock. Asleep it is left out with the same result; it is
      // woken again here the step it moves or gets a collider.
      const bool idle = body.GetFixtureList() == nullptr && v == Vec2{} && rb->m_stepAngularVelocity == 0.0f;
      if (idle == body.IsAwake()) body.SetAwake(!idle);
    }
  }
}

void PhysicsWorld::FinishStep(float dt) {
  for (const SyncedBody& entry : m_bodies) {
    Rigidbody2D* rb = entry.body;
    b2Body& body = *rb->m_body;
    if (rb->m_type == RigidbodyType2D::Static || !rb->m_simulated || entry.parked) continue;
    if (rb->m_type == RigidbodyType2D::Kinematic) {
      // Whatever the solver did, a kinematic body moves by its own velocity only.
      const b2Vec2 p = ToB2(rb->m_stepStartPosition + rb->m_stepVelocity * dt);
      const float angle = rb->m_stepStartAngle + rb->m_stepAngularVelocity * dt;
      if (p != body.GetPosition() || angle != body.GetAngle()) body.SetTransform(p, angle);
      body.SetLinearVelocity(ToB2(rb->m_stepVelocity));
      body.SetAngularVelocity(rb->m_stepAngularVelocity);
    } else if (HasConstraint(rb->m_constraints, RigidbodyConstraints2D::FreezePosition)) {
      b2Vec2 p = body.GetPosition();
      b2Vec2 v = body.GetLinearVelocity();
      if (HasConstraint(rb->m_constraints, RigidbodyConstraints2D::FreezePositionX)) {
        p.x = rb->m_stepStartPosition.x;
        v.x = 0.0f;
      }
      if (HasConstraint(rb->m_constraints, RigidbodyConstraints2D::FreezePositionY)) {
        p.y = rb->m_stepStartPosition.y;
        v.y = 0.0f;
      }
      if (p != body.GetPosition()) body.SetTransform(p, body.GetAngle());
      body.SetLinearVelocity(v);
    }
    const Vec2 p = FromB2(body.GetPosition());
    if (p == rb->m_stepStartPosition && body.GetAngle() == rb->m_stepStartAngle) continue;
    Transform& t = rb->GetTransform();
    t.SetPosition(Vec3(p, t.Position().z));
    t.SetRotation(body.GetAngle() * math::kRadToDeg);
    rb->m_syncedPosition = t.Position().XY();
    rb->m_syncedRotation = t.Rotation();
  }
}

void PhysicsWorld::Step(float dt) {
  SyncTransforms();
  PrepareStep(dt);
  m_world->Step(dt, kVelocityIterations, kPositionIterations);
  FinishStep(dt);
  m_castOrderStale = true;  // the step moved and turned bodies and widened their bounds
  m_dispatch->Collect(*m_world);
  m_dispatch->Dispatch();
}

// ---------------------------------------------------------------- queries

int PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, const ContactFilter2D& filter,
                          std::span<RaycastHit2D> results) {
  ApplyPendingChanges();
  const Vec2 dir = direction.Normalized();
  if (results.empty() || dir == Vec2{}) return 0;
  distance = std::max(distance, 0.0f);
  int count = 0;
  const b2Vec2 o = ToB2(origin);

  // Box2D's ray ignores shapes it starts in; those are hits at distance 0.
  const b2AABB at{o - b2Vec2(kQueryMargin, kQueryMargin), o + b2Vec2(kQueryMargin, kQueryMargin)};
  Query(*m_world, at, [&](b2Fixture& f) {
    if (Accepts(filter, f) && f.TestPoint(o)) InsertHit(results, count, {ColliderOf(&f), origin, -dir, 0.0f, 0.0f, {}});
  });

  if (distance > 0.0f) {
    struct Callback final : b2RayCastCallback {
      std::span<RaycastHit2D> results;
      int* count;
      const ContactFilter2D* filter;
      float distance;
      float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        if (Accepts(*filter, *f))
          InsertHit(results, *count, {ColliderOf(f), FromB2(point), FromB2(normal), fraction * distance, fraction, {}});
        return 1.0f;  // keep the whole ray: every fixture along it is wanted
      }
    } callback;
    callback.results = results;
    callback.count = &count;
    callback.filter = &filter;
    callback.distance = distance;
    m_world->RayCast(&callback, o, o + distance * ToB2(dir));
  }
  return count;
}

int PhysicsWorld::OverlapPoint(Vec2 point, const ContactFilter2D& filter, std::span<Collider2D*> results) {
  ApplyPendingChanges();
  int count = 0;
  const b2Vec2 p = ToB2(point);
  const b2AABB at{p - b2Vec2(kQueryMargin, kQueryMargin), p + b2Vec2(kQueryMargin, kQueryMargin)};
  Query(*m_world, at, [&](b2Fixture& f) {
    if (Accepts(filter, f) && f.TestPoint(p)) InsertCollider(results, count, ColliderOf(&f));
  });
  return count;
}

int PhysicsWorld::OverlapCircle(Vec2 centre, float radius, const ContactFilter2D& filter,
                                std::span<Collider2D*> results) {
  b2CircleShape circle;
  circle.m_radius = std::max(radius, 0.0f);
  b2Transform xf;
  xf.Set(ToB2(centre), 0.0f);
  return OverlapShape(circle, xf, filter, results);
}

int PhysicsWorld::OverlapBox(Vec2 centre, Vec2 size, float angleDegrees, const ContactFilter2D& filter,
                             std::span<Collider2D*> results) {
  constexpr float kMinHalf = 0.5f * b2_linearSlop;
  if (std::fabs(size.x) * 0.5f < kMinHalf || std::fabs(size.y) * 0.5f < kMinHalf)
    return OverlapPoint(centre, filter, results);
  b2PolygonShape box;
  box.SetAsBox(std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f);
  b2Transform xf;
  xf.Set(ToB2(centre), angleDegrees * math::kDegToRad);
  return OverlapShape(box, xf, filter, results);
}

int PhysicsWorld::OverlapShape(const b2Shape& shape, const b2Transform& xf, const ContactFilter2D& filter,
                               std::span<Collider2D*> results) {
  ApplyPendingChanges();
  int count = 0;
  b2AABB box;
  shape.ComputeAABB(&box, xf, 0);
  Query(*m_world, box, [&](b2Fixture& f) {
    if (!Accepts(filter, f)) return;
    if (shape_query::Touching({f.GetShape(), 0, f.GetBody()->GetTransform()}, {&shape, 0, xf}))
      InsertCollider(results, count, ColliderOf(&f));
  });
  return count;
}

int PhysicsWorld::Cast(const Collider2D& collider, Vec2 direction, float distance, const ContactFilter2D& filter,
                       std::span<RaycastHit2D> results) {
  return CastFromBody(collider, direction, distance, filter, results, HitOrder::Free, nullptr);
}

int PhysicsWorld::CastFrom(const Collider2D& collider, Vec2 bodyPosition, Vec2 direction, float distance,
                           const ContactFilter2D& filter, std::span<RaycastHit2D> results) {
  return CastFrom(collider, bodyPosition, direction, distance, filter, results, HitOrder::Free, nullptr);
}

int PhysicsWorld::CastAnyOrder(const Collider2D& collider, Vec2 direction, float distance,
                               const ContactFilter2D& filter, std::span<RaycastHit2D> results) {
  return CastFromBody(collider, direction, distance, filter, results, HitOrder::SameHits, nullptr);
}

int PhysicsWorld::CastAnyOrderOf(const Collider2D& collider, Vec2 direction, float distance,
                                 const ContactFilter2D& filter, std::span<RaycastHit2D> results,
                                 const ColliderTest& wanted) {
  return CastFromBody(collider, direction, distance, filter, results, HitOrder::SameHits, &wanted);
}

int PhysicsWorld::CastFromBody(const Collider2D& collider, Vec2 direction, float distance,
                               const ContactFilter2D& filter, std::span<RaycastHit2D> results, HitOrder enough,
                               const ColliderTest* wanted) {
  ApplyPendingChanges();
  const b2Body* own = collider.m_body;
  return own ? CastFrom(collider, FromB2(own->GetPosition()), direction, distance, filter, results, enough, wanted)
             : 0;
}

int PhysicsWorld::CastFrom(const Collider2D& collider, Vec2 bodyPosition, Vec2 direction, float distance,
                           const ContactFilter2D& filter, std::span<RaycastHit2D> results, HitOrder enough,
                           const ColliderTest* wanted) {
  ApplyPendingChanges();
  const b2Body* own = collider.m_body;
  const Vec2 dir = direction.Normalized();
  if (results.empty() || !own || !own->IsEnabled() || dir == Vec2{}) return 0;
  distance = std::max(distance, 0.0f);
  b2Transform from = own->GetTransform();
  from.p = ToB2(bodyPosition);
  // Walking the list of fixtures costs far less than Box2D's tree, whose boxes are padded and
  // whose nodes span much of the level. The tree's own order decides between hits at exactly
  // the same distance, though, so where that happens the tree is asked after all.
  if (m_castListStale) ListCastFixtures();
  if (m_castOrderStale || m_castDrift > kCastResortDrift) SortCastFixtures();
  int count = 0;
  if (wanted) {
    // Each wanted collider keeps the nearest of its own hits whatever the others do, unless
    // the buffer fills (the passed-over fixtures, each at most one hit, are counted as hits)
    // or one collider meets the cast twice at one distance, when the order decides which hit
    // it keeps; and the wanted ones tied in distance keep their order only where any order
    // will do. Otherwise the whole cast is made, and the wanted hits taken from it.
    int passedOver = 0;
    const HitOrder order =
        CollectHits(false, collider, from, ToB2(dir), distance, filter, results, count, wanted, &passedOver);
    if (order <= enough && count + passedOver <= static_cast<int>(results.size())) return count;
    count = 0;
  }
  if (CollectHits(false, collider, from, ToB2(dir), distance, filter, results, count) > enough) {
    count = 0;
    CollectHits(true, collider, from, ToB2(dir), distance, filter, results, count);
  }
  if (!wanted) return count;
  const auto end = std::remove_if(results.begin(), results.begin() + count,
                                  [&](const RaycastHit2D& hit) { return !(*wanted)(*hit.collider); });
  return static_cast<int>(end - results.begin());
}

void PhysicsWorld::ListCastFixtures() {
  m_castList.clear();
  for (const bool sensors : {false, true}) {
    for (const Collider2D* c : m_colliders) {
      if (!c->m_body || !c->m_body->IsEnabled()) continue;
      for (b2Fixture* f : c->m_fixtures)
        if (f->IsSensor() == sensors) m_castList.push_back({&f->GetAABB(0), f});
    }
    if (!sensors) m_castSolids = m_castList.size();
  }
  m_castListStale = false;
  m_castOrderStale = true;
}

void PhysicsWorld::SortCastFixtures() {
  // A body put at a position that is not a number must not break the sort's order: it goes
  // last, where no cast looks (no cast could have met it before either).
  auto bottom = [](const CastFixture& c) {
    const float y = c.bounds->lowerBound.y;
    return std::isnan(y) ? std::numeric_limits<float>::infinity() : y;
  };
  const std::size_t parts[3] = {0, m_castSolids, m_castList.size()};
  m_castBottoms.resize(m_castList.size());
  for (std::size_t i = 0; i < m_castList.size(); ++i) m_castBottoms[i] = bottom(m_castList[i]);
  for (int part = 0; part < 2; ++part) {
    const std::size_t begin = parts[part];
    const std::size_t end = parts[part + 1];
    // Sorted again every step, after bodies moved a little: the order of the last sort is
    // nearly right, and putting the few that moved past others back in place is far cheaper
    // than a sort from scratch. Any order by bottom serves (which of two equal bottoms comes
    // first changes no cast's hits), so a list far from sorted (just made) is sorted afresh.
    std::size_t shifted = 0;
    const std::size_t enough = 4 * (end - begin) + 16;
    for (std::size_t i = begin + 1; i < end && shifted <= enough; ++i) {
      const float key = m_castBottoms[i];
      if (!(key < m_castBottoms[i - 1])) continue;
      const CastFixture item = m_castList[i];
      std::size_t j = i;
      for (; j > begin && key < m_castBottoms[j - 1]; --j, ++shifted) {
        m_castBottoms[j] = m_castBottoms[j - 1];
        m_castList[j] = m_castList[j - 1];
      }
      m_castBottoms[j] = key;
      m_castList[j] = item;
    }
    if (shifted > enough) {
      const auto first = m_castList.begin() + static_cast<std::ptrdiff_t>(begin);
      const auto last = m_castList.begin() + static_cast<std::ptrdiff_t>(end);
      std::sort(first, last, [&](const CastFixture& a, const CastFixture& b) { return bottom(a) < bottom(b); });
      for (std::size_t i = begin; i < end; ++i) m_castBottoms[i] = bottom(m_castList[i]);
    }
    float tallest = 0.0f;
    for (std::size_t i = begin; i < end; ++i) {
      const b2AABB& b = *m_castList[i].bounds;
      tallest = std::max(tallest, b.upperBound.y - b.lowerBound.y);
    }
    m_castTallest[part] = tallest;
  }
  m_castDrift = 0.0f;
  m_castOrderStale = false;
}

HitOrder PhysicsWorld::CollectHits(bool tree, const Collider2D& collider, const b2Transform& from, b2Vec2 direction,
                                   float distance, const ContactFilter2D& filter, std::span<RaycastHit2D> results,
                                   int& count, const ColliderTest* wanted, int* passedOver) {
  const b2Body* own = collider.m_body;
  const b2Vec2 travel = distance * direction;
  HitOrder order = HitOrder::Free;
  for (const b2Fixture* mine : collider.m_fixtures) {
    const shape_query::Placed moving{mine->GetShape(), 0, from};
    b2AABB start;
    mine->GetShape()->ComputeAABB(&start, from, 0);
    b2AABB query = shape_query::Swept(start, travel);
    query.lowerBound -= b2Vec2(kQueryMargin, kQueryMargin);
    query.upperBound += b2Vec2(kQueryMargin, kQueryMargin);
    const b2AABB outline = shape_query::Swept(shape_query::WithoutSkin(start, *mine->GetShape()), travel);
    const float outlineSize = shape_query::MaxAbs(outline);
    // `bounds`: Box2D's padded bounds of the fixture where it is (around its whole step when it
    // moved in one), so they hold its outline.
    auto consider = [&](b2Fixture& f, const b2AABB& bounds) {
      if (f.GetBody() == own) return;
      const shape_query::Placed target{f.GetShape(), 0, f.GetBody()->GetTransform()};
      if (!shape_query::MayReach(outline, outlineSize, moving, target, shape_query::WithoutSkin(bounds, *f.GetShape())))
        return;
      if (!Accepts(filter, f)) return;
      if (wanted && !(*wanted)(*ColliderOf(&f))) {
        ++*passedOver;
        return;
      }
      shape_query::Sweep sweep;
      if (!shape_query::Cast(target, moving, direction, distance, sweep)) return;
      const float fraction = distance > 0.0f ? sweep.distance / distance : 0.0f;
      order = std::max(order, InsertHit(results, count,
                                        {ColliderOf(&f), FromB2(sweep.point), FromB2(sweep.normal), sweep.distance,
                                         fraction, FromB2(from.p + sweep.distance * direction)}));
    };
    if (tree) {
      Query(*m_world, query, [&](b2Fixture& f) { consider(f, f.GetAABB(0)); });
    } else {
      // The tree would hand over every fixture whose bounds, padded further, meet the box.
      // Triggers come last, and only a filter that takes them looks at them. Within a part
      // only the fixtures whose bottom, when sorted, lies where their bounds could meet the
      // box now are looked at.
      auto walk = [&](std::size_t begin, std::size_t end, float tallest) {
        const float slack = m_castDrift + kCastSortSlack;
        const auto bottoms = m_castBottoms.begin();
        std::size_t i = static_cast<std::size_t>(
            std::lower_bound(bottoms + static_cast<std::ptrdiff_t>(begin), bottoms + static_cast<std::ptrdiff_t>(end),
                             query.lowerBound.y - tallest - slack) -
            bottoms);
        for (const float highest = query.upperBound.y + slack; i < end && m_castBottoms[i] <= highest; ++i) {
          const b2AABB& b = *m_castList[i].bounds;
          if (b.lowerBound.x > query.upperBound.x || b.upperBound.x < query.lowerBound.x ||
              b.lowerBound.y > query.upperBound.y || b.upperBound.y < query.lowerBound.y)
            continue;
          consider(*m_castList[i].fixture, b);
        }
      };
      walk(0, m_castSolids, m_castTallest[0]);
      if (filter.useTriggers) walk(m_castSolids, m_castList.size(), m_castTallest[1]);
    }
  }
  return order;
}

}  // namespace engine
