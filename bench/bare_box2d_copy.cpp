/*
 * Rebuilds the bodies and fixtures of an engine physics world in a separate `b2World` that steps
 * without the engine's objects. The constructor reads the source once, and later changes there do
 * not reach the copy. What the contact rules need is packed into the copy's user data as plain
 * numbers, which `Rules` reads during a step. For motion as in play, poses taken earlier with
 * `PosesOf` go to `KeepMoving`, which works out a shift per step that `Step` applies before
 * simulating.
 */
#include "bench/bare_box2d_copy.hpp"

#include <algorithm>

#include "engine/object/game_object.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace yolkrise::bench {

namespace {

// The engine's iteration counts per step.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// The copy keeps, in the user data, a fixture's layer and whether a body responds to contacts.
constexpr std::uintptr_t kResponds = 1;

}  // namespace

// Reads user data of the copy only, where a fixture holds its layer number and a body holds
// `kResponds` or 0. In the source world the same fields hold pointers to engine components.
class BareBox2DCopy::Rules final : public b2ContactFilter, public b2ContactListener {
 public:
  explicit Rules(const engine::LayerCollisionMatrix& layers) : m_layers(layers) {}
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    // Overriding this replaces Box2D's own test of category and mask bits, so the layer matrix
    // alone decides.
    return m_layers.Collides(static_cast<int>(a->GetUserData().pointer), static_cast<int>(b->GetUserData().pointer));
  }
  void PreSolve(b2Contact* contact, const b2Manifold*) override {
    // Box2D enables a contact again at each update, so this is decided anew in every step.
    if (contact->GetFixtureA()->GetBody()->GetUserData().pointer != kResponds &&
        contact->GetFixtureB()->GetBody()->GetUserData().pointer != kResponds)
      contact->SetEnabled(false);
  }

 private:
  engine::LayerCollisionMatrix m_layers;
};

// Keyed by id, not by body pointer, so that the poses can still be matched after bodies have come
// and gone. Bodies without a rigid body component are left out.
BareBox2DCopy::Poses BareBox2DCopy::PosesOf(engine::PhysicsWorld& world) {
  Poses poses;
  for (b2Body* body = world.Box2D().GetBodyList(); body; body = body->GetNext())
    if (const auto* rigidbody = reinterpret_cast<const engine::Rigidbody2D*>(body->GetUserData().pointer))
      poses.emplace_back(rigidbody->GetInstanceId(), body->GetPosition());
  return poses;
}

BareBox2DCopy::BareBox2DCopy(engine::PhysicsWorld& source)
    : m_rules(std::make_unique<Rules>(source.Layers())), m_world(source.Box2D().GetGravity()) {
  // The world keeps both as raw pointers; `m_rules` is declared before `m_world` and is therefore
  // destroyed after it.
  m_world.SetContactFilter(m_rules.get());
  m_world.SetContactListener(m_rules.get());
  for (b2Body* body = source.Box2D().GetBodyList(); body; body = body->GetNext()) {
    b2BodyDef def;
    def.type = body->GetType();
    def.position = body->GetPosition();
    def.angle = body->GetAngle();
    def.linearVelocity = body->GetLinearVelocity();
    def.angularVelocity = body->GetAngularVelocity();
    def.gravityScale = body->GetGravityScale();
    def.fixedRotation = body->IsFixedRotation();
    def.bullet = body->IsBullet();
    def.awake = body->IsAwake();
    def.enabled = body->IsEnabled();
    def.allowSleep = body->IsSleepingAllowed();
    const auto* rigidbody = reinterpret_cast<const engine::Rigidbody2D*>(body->GetUserData().pointer);
    // Uses the engine's body type, not `def.type`. Box2D makes no contact without a dynamic body
    // anyway, so the flag matters where the two types differ.
    def.userData.pointer = rigidbody && rigidbody->BodyType() == engine::RigidbodyType2D::Dynamic ? kResponds : 0;
    b2Body* copy = m_world.CreateBody(&def);
    // Id 0 marks a body without a rigid body component, which `KeepMoving` passes over.
    m_copies.emplace_back(copy, rigidbody ? rigidbody->GetInstanceId() : engine::InstanceId{0});
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
      b2FixtureDef fixtureDef;
      fixtureDef.shape = fixture->GetShape();  // cloned by Box2D
      fixtureDef.density = fixture->GetDensity();
      fixtureDef.friction = fixture->GetFriction();
      fixtureDef.restitution = fixture->GetRestitution();
      fixtureDef.isSensor = fixture->IsSensor();
      fixtureDef.filter = fixture->GetFilterData();
      const auto* collider = reinterpret_cast<const engine::Collider2D*>(fixture->GetUserData().pointer);
      fixtureDef.userData.pointer = static_cast<std::uintptr_t>(collider ? collider->GetGameObject().Layer() : 0);
      copy->CreateFixture(&fixtureDef);
    }
  }
}

// Defined here because destroying `m_rules` needs the complete `Rules`.
BareBox2DCopy::~BareBox2DCopy() = default;

void BareBox2DCopy::KeepMoving(const Poses& start, int steps) {
  m_moves.clear();
  if (steps <= 0) return;
  for (const auto& [copy, id] : m_copies) {
    if (id == 0) continue;
    const auto was = std::find_if(start.begin(), start.end(), [&](const auto& pose) { return pose.first == id; });
    // A body made after `start` was taken has no earlier pose and gets no shift.
    if (was == start.end()) continue;
    // Measures from the copy's present position, so this belongs before the first `Step`. A body
    // that went 6 units in 30 steps gets 0.2 a step; one that did not move is not listed.
    const b2Vec2 perStep = (1.0f / static_cast<float>(steps)) * (copy->GetPosition() - was->second);
    if (perStep.x != 0.0f || perStep.y != 0.0f) m_moves.push_back({copy, perStep});
  }
}

void BareBox2DCopy::Step(float dt) {
  // `SetTransform` leaves the velocity alone, so motion from the simulation comes on top of the
  // shift.
  for (const Move& m : m_moves) m.body->SetTransform(m.body->GetPosition() + m.perStep, m.body->GetAngle());
  m_world.Step(dt, kVelocityIterations, kPositionIterations);
}

}  // namespace yolkrise::bench
