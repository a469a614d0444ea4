// Transforms moved by other code than the bodies reach Box2D at the next step. The sync passes
// over colliders and bodies whose transforms stood still since it last found them in place, so
// what Box2D holds after any change must be what it holds in a world that was built with the
// change already made and synced it afresh: the same bodies' poses and the same shapes, bit
// for bit.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <utility>
#include <string>
#include <tuple>
#include <vector>

#include "engine/loop/world.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "tests/support/physics_builders.hpp"

namespace {

using engine::GameObject;
using engine::RigidbodyType2D;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;

constexpr double kTransformSyncStep = 0.02;

// Terrain under two holders and one at the top, a kinematic body carrying a collider on a
// child, and two kinematic bodies without colliders that lie parked.
struct TransformSyncScene {
  explicit TransformSyncScene(engine::World& world) {
    world.AddSystem<engine::PhysicsSystem>();
    holder = &world.CreateGameObject("Holder").GetTransform();
    holder->SetLocalPosition({1.0f, 0.5f, 0.0f});
    pivot = &world.CreateGameObject("Pivot", holder).GetTransform();
    pivot->SetLocalPosition({-0.25f, 0.75f, 0.0f});
    GameObject& ledgeObject = world.CreateGameObject("Ledge", pivot);
    ledgeObject.GetTransform().SetLocalPosition({0.5f, 0.25f, 0.0f});
    ledge = &ledgeObject.AddComponent<engine::BoxCollider2D>();
    ledge->SetSize({2.0f, 0.5f});
    plain = &yolkrise::testing::MakeStaticBox(world, {-4.0f, 0.0f}, {3.0f, 1.0f}, "Plain").GetTransform();

    GameObject& carrierObject = world.CreateGameObject("Carrier");
    carrierObject.GetTransform().SetPosition({3.0f, 2.0f, 0.0f});
    carrier = &carrierObject.AddComponent<engine::Rigidbody2D>();
    carrier->SetBodyType(RigidbodyType2D::Kinematic);
    GameObject& wingObject = world.CreateGameObject("Wing", &carrierObject.GetTransform());
    wingObject.GetTransform().SetLocalPosition({0.5f, 0.0f, 0.0f});
    wingObject.AddComponent<engine::BoxCollider2D>().SetSize({1.0f, 0.25f});
    wing = &wingObject.GetTransform();

    egg = yolkrise::testing::MakeBoxBody(world, {-1.0f, 3.0f}, {0.5f, 0.75f}, RigidbodyType2D::Kinematic, "Egg").body;

    for (auto [name, at, out] : {std::tuple{"Parked", Vec3{6.0f, 1.0f, 0.0f}, &parked},
                                 std::tuple{"Idle", Vec3{7.0f, -1.0f, 0.0f}, &idle}}) {
      GameObject& object = world.CreateGameObject(name);
      object.GetTransform().SetPosition(at);
      *out = &object.AddComponent<engine::Rigidbody2D>();
      (*out)->SetBodyType(RigidbodyType2D::Kinematic);
    }
  }
  Transform* holder;
  Transform* pivot;
  engine::BoxCollider2D* ledge;
  Transform* plain;
  engine::Rigidbody2D* carrier;
  Transform* wing;
  engine::Rigidbody2D* egg;  // its collider on its own object
  engine::Rigidbody2D* parked;
  engine::Rigidbody2D* idle;
};

// Every Box2D body's pose and every shape on it, by the name of its collider's object or its
// rigid body's, as bit patterns: a cached value that rounds differently shows.
std::map<std::string, std::vector<std::uint32_t>> TransformSyncBox2DState(engine::World& world) {
  std::map<std::string, std::vector<std::uint32_t>> state;
  const auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f); };
  for (b2Body* body = world.GetSystem<engine::PhysicsSystem>()->Physics().Box2D().GetBodyList(); body;
       body = body->GetNext()) {
    std::string name;
    if (auto* rb = reinterpret_cast<engine::Rigidbody2D*>(body->GetUserData().pointer)) name = rb->GetGameObject().Name();
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
      name += "+" + reinterpret_cast<engine::Collider2D*>(f->GetUserData().pointer)->GetGameObject().Name();
    std::vector<std::uint32_t>& values = state[name];
    values.insert(values.end(), {bits(body->GetPosition().x), bits(body->GetPosition().y), bits(body->GetAngle())});
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
      const auto* polygon = static_cast<const b2PolygonShape*>(f->GetShape());
      for (int i = 0; i < polygon->m_count; ++i)
        values.insert(values.end(), {bits(polygon->m_vertices[i].x), bits(polygon->m_vertices[i].y)});
    }
  }
  return state;
}

struct TransformSyncCase {
  std::string name;
  // Made in the world that has stepped, each followed by a step, before the change.
  std::vector<std::function<void(TransformSyncScene&)>> before;
  std::function<void(TransformSyncScene&)> change;
};

TEST(TransformSync, BoxTwoDHoldsWhatAFreshSyncGivesAfterEveryKindOfChange) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<TransformSyncCase> cases{
      {"nothing changed", {}, [](TransformSyncScene&) {}},
      {"terrain moved", {}, [](TransformSyncScene& s) { s.ledge->GetTransform().SetLocalPosition({2.0f, -0.5f, 0.0f}); }},
      {"terrain turned", {}, [](TransformSyncScene& s) { s.ledge->GetTransform().SetLocalRotation(15.0f); }},
      {"terrain put at a world position", {}, [](TransformSyncScene& s) { s.ledge->GetTransform().SetPosition({-1.0f, 4.0f, 0.0f}); }},
      {"its holder moved", {}, [](TransformSyncScene& s) { s.pivot->SetLocalPosition({0.3f, -0.6f, 0.0f}); }},
      {"a holder above turned", {}, [](TransformSyncScene& s) { s.holder->SetLocalRotation(30.0f); }},
      {"a holder above scaled", {}, [](TransformSyncScene& s) { s.holder->SetLocalScale({2.0f, 0.5f, 1.0f}); }},
      {"terrain taken under other terrain, keeping its place", {},
       [](TransformSyncScene& s) { s.ledge->GetTransform().SetParent(s.plain); }},
      {"terrain taken under other terrain, not keeping its place", {},
       [](TransformSyncScene& s) { s.ledge->GetTransform().SetParent(s.plain, false); }},
      {"terrain's holder left its parent", {}, [](TransformSyncScene& s) { s.pivot->SetParent(nullptr, false); }},
      {"a collider moved on its body", {}, [](TransformSyncScene& s) { s.wing->SetLocalPosition({0.0f, 0.75f, 0.0f}); }},
      {"a body scaled", {}, [](TransformSyncScene& s) { s.carrier->GetTransform().SetLocalScale({3.0f, 2.0f, 1.0f}); }},
      {"a body's transform moved", {}, [](TransformSyncScene& s) { s.carrier->GetTransform().SetPosition({-2.0f, 5.0f, 0.0f}); }},
      {"a body with its collider on its object moved", {},
       [](TransformSyncScene& s) { s.egg->GetTransform().SetPosition({0.5f, 6.0f, 0.0f}); }},
      {"a body with its collider on its object turned", {},
       [](TransformSyncScene& s) { s.egg->GetTransform().SetRotation(-30.0f); }},
      {"a body with its collider on its object scaled", {},
       [](TransformSyncScene& s) { s.egg->GetTransform().SetLocalScale({1.5f, 0.5f, 1.0f}); }},
      {"a body with its collider on its object moved by its script, then moved and scaled",
       {[](TransformSyncScene& s) { s.egg->SetPosition({1.0f, 1.0f}); }},
       [](TransformSyncScene& s) {
         s.egg->SetPosition({2.0f, 2.0f});
         s.egg->GetTransform().SetLocalScale({-1.0f, 2.0f, 1.0f});
       }},
      {"a parked body's transform moved", {}, [](TransformSyncScene& s) { s.parked->GetTransform().SetPosition({0.0f, 9.0f, 0.0f}); }},
      {"a parked body's transform turned", {}, [](TransformSyncScene& s) { s.parked->GetTransform().SetRotation(45.0f); }},
      {"a parked body set going", {}, [](TransformSyncScene& s) { s.parked->SetVelocity({1.0f, -2.0f}); }},
      {"a parked body turning", {}, [](TransformSyncScene& s) { s.parked->SetAngularVelocity(90.0f); }},
      {"a parked body through a place that is not a number and back",
       {[nan](TransformSyncScene& s) { s.parked->GetTransform().SetPosition({nan, nan, 0.0f}); }},
       [](TransformSyncScene& s) { s.parked->GetTransform().SetPosition({2.0f, 2.0f, 0.0f}); }},
      {"a parked body given a collider", {},
       [](TransformSyncScene& s) { s.parked->GetGameObject().AddComponent<engine::BoxCollider2D>().SetSize({0.5f, 0.5f}); }},
  };
  // One world at a time: the stepped world's states are taken and the world gone before the
  // fresh one is made.
  using TransformSyncStates = std::pair<std::map<std::string, std::vector<std::uint32_t>>,
                                        std::map<std::string, std::vector<std::uint32_t>>>;
  for (const TransformSyncCase& c : cases) {
    TransformSyncStates stepped;
    {
      engine::World world;
      TransformSyncScene scene(world);
      for (int i = 0; i < 3; ++i) world.Step(kTransformSyncStep);  // synced, and the idle bodies parked
      for (const auto& before : c.before) {
        before(scene);
        world.Step(kTransformSyncStep);
      }
      c.change(scene);
      world.Step(kTransformSyncStep);
      stepped.first = TransformSyncBox2DState(world);
      for (int i = 0; i < 3; ++i) world.Step(kTransformSyncStep);
      stepped.second = TransformSyncBox2DState(world);
    }
    TransformSyncStates fresh;
    {
      engine::World world;
      TransformSyncScene scene(world);
      c.change(scene);
      world.Step(kTransformSyncStep);
      fresh.first = TransformSyncBox2DState(world);
      for (int i = 0; i < 3; ++i) world.Step(kTransformSyncStep);
      fresh.second = TransformSyncBox2DState(world);
    }
    EXPECT_EQ(stepped.first, fresh.first) << c.name;
    // And on, while the world goes on stepping: nothing picked up late or put back.
    EXPECT_EQ(stepped.second, fresh.second) << c.name << ", three steps on";
  }
}

// The layer is looked at by every sync: terrain put on a layer that does not meet the ball's
// lets it fall through, however long the terrain has stood still.
TEST(TransformSync, ALayerChangeOfTerrainThatStoodStillTakesEffect) {
  engine::World world;
  world.AddSystem<engine::PhysicsSystem>();
  world.GetSystem<engine::PhysicsSystem>()->Physics().SetLayerCollides(0, 8, false);
  engine::BoxCollider2D& ground = yolkrise::testing::MakeStaticBox(world, {0.0f, -0.5f}, {10.0f, 1.0f}, "Ground");
  auto ball = yolkrise::testing::MakeCircleBody(world, {0.0f, 1.0f}, 0.5f, RigidbodyType2D::Dynamic);
  for (int i = 0; i < 100; ++i) world.Step(kTransformSyncStep);
  ASSERT_NEAR(ball.body->Position().y, 0.5f, 0.05f);  // at rest on the ground
  ground.GetGameObject().SetLayer(8);
  for (int i = 0; i < 50; ++i) world.Step(kTransformSyncStep);
  EXPECT_LT(ball.body->Position().y, -1.0f);
}

}  // namespace
