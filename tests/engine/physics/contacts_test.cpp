// Contact and trigger callbacks after the physics step, as each participant sees them.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/physics/physics_system.hpp"
#include "tests/support/contact_probe.hpp"
#include "tests/support/physics_builders.hpp"

namespace {

using engine::RigidbodyType2D;
using engine::Vec2;
using engine::World;
using yolkrise::testing::ContactProbe;
using yolkrise::testing::MakeBoxBody;
using yolkrise::testing::MakeStaticBox;
using Events = std::vector<ContactProbe::Event>;

std::vector<std::string> Kinds(const Events& events) {
  std::vector<std::string> kinds;
  for (const auto& e : events) kinds.push_back(e.kind + ":" + e.other);
  return kinds;
}

// A script-driven (kinematic) box resting 0.01 above static terrain, as the stacking
// physics leaves it, with a probe on each side.
class Contacts : public ::testing::Test {
 protected:
  Contacts() {
    world.AddSystem<engine::PhysicsSystem>();
    ground = &MakeStaticBox(world, {0.0f, -0.5f}, {10.0f, 1.0f}, "Ground");
    ground->GetGameObject().AddComponent<ContactProbe>(&groundEvents);
    box = MakeBoxBody(world, {0.0f, 0.51f}, {1.0f, 1.0f}, RigidbodyType2D::Kinematic, "Box");
    box.object->AddComponent<ContactProbe>(&boxEvents);
  }
  Events boxEvents;  // outlive the world, whose teardown still reports
  Events groundEvents;
  World world;
  engine::BoxCollider2D* ground = nullptr;
  yolkrise::testing::PhysicsBody box{};
};

TEST_F(Contacts, ScriptDrivenBodyAndStaticTerrainBothHearWithTheirOwnNormals) {
  world.Step(0.02);

  ASSERT_EQ(Kinds(boxEvents), (std::vector<std::string>{"CollisionEnter:Ground"}));
  ASSERT_EQ(Kinds(groundEvents), (std::vector<std::string>{"CollisionEnter:Box"}));
  const auto& onBox = boxEvents[0];
  const auto& onGround = groundEvents[0];
  ASSERT_EQ(onBox.contactCount, 2);  // a flat landing: two points at one height
  ASSERT_EQ(onGround.contactCount, 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(onBox.normals[i].y, 1.0f, 1e-6f) << "away from the ground, towards the box";
    EXPECT_NEAR(onGround.normals[i].y, -1.0f, 1e-6f) << "away from the box, towards the ground";
    EXPECT_NEAR(onBox.points[i].y, 0.005f, 0.006f);
  }
  EXPECT_NEAR(onBox.points[0].y, onBox.points[1].y, 0.01f);

  world.Step(0.02);
  EXPECT_EQ(boxEvents.back().kind, "CollisionStay");
  EXPECT_EQ(groundEvents.back().kind, "CollisionStay");
  EXPECT_EQ(box.body->Position(), (Vec2{0.0f, 0.51f})) << "the solver does not push a kinematic body";

  box.body->SetPosition({0.0f, 3.0f});
  world.Step(0.02);
  EXPECT_EQ(boxEvents.back().kind, "CollisionExit");
  EXPECT_EQ(boxEvents.back().contactCount, 0);
  EXPECT_EQ(groundEvents.back().kind, "CollisionExit");
  const auto count = boxEvents.size();
  world.Step(0.02);
  EXPECT_EQ(boxEvents.size(), count) << "nothing once apart";
}

// Disabling a collider ends its contacts: both sides hear the exit after the next step, and
// enabling it again starts a new contact.
TEST_F(Contacts, DisablingAColliderEndsItsContacts) {
  world.Step(0.02);
  box.collider->SetEnabled(false);
  world.Step(0.02);
  EXPECT_EQ(Kinds(groundEvents).back(), "CollisionExit:Box");
  // The box's own probe is live, so it hears the end of its disabled collider's contact too.
  EXPECT_EQ(Kinds(boxEvents).back(), "CollisionExit:Ground");
  world.Step(0.02);
  EXPECT_EQ(Kinds(groundEvents).back(), "CollisionExit:Box") << "no stay while disabled";
  box.collider->SetEnabled(true);
  world.Step(0.02);
  EXPECT_EQ(Kinds(groundEvents).back(), "CollisionEnter:Box");
}

// A pool parks its objects as script-driven bodies at rest without colliders, which the
// step leaves out; one taken from the pool must move and touch again from its first step.
TEST_F(Contacts, AParkedBodyMovesAndTouchesAgainFromItsFirstStep) {
  box.collider->SetEnabled(false);
  box.body->SetPosition({0.0f, 5.0f});
  for (int i = 0; i < 3; ++i) world.Step(0.02);
  EXPECT_EQ(box.body->Position(), (Vec2{0.0f, 5.0f}));

  box.body->SetVelocity({1.0f, 0.0f});
  world.Step(0.02);
  EXPECT_NEAR(box.body->Position().x, 0.02f, 1e-6f) << "given a velocity, it moves in that very step";
  box.body->SetVelocity({});
  world.Step(0.02);

  box.body->SetPosition({0.0f, 0.51f});
  box.collider->SetEnabled(true);
  world.Step(0.02);
  EXPECT_EQ(Kinds(groundEvents), (std::vector<std::string>{"CollisionEnter:Box"}))
      << "given its collider back, it touches at once";
  EXPECT_EQ(Kinds(boxEvents), (std::vector<std::string>{"CollisionEnter:Ground"}));
}

TEST_F(Contacts, DeactivatedObjectAndUnsimulatedBodyEndContactsToo) {
  world.Step(0.02);
  box.body->SetSimulated(false);
  world.Step(0.02);
  EXPECT_EQ(Kinds(groundEvents).back(), "CollisionExit:Box");
  box.body->SetSimulated(true);
  world.Step(0.02);
  EXPECT_EQ(Kinds(groundEvents).back(), "CollisionEnter:Box");
  box.object->SetActive(false);
  world.Step(0.02);
  EXPECT_EQ(Kinds(groundEvents).back(), "CollisionExit:Box");
}

TEST_F(Contacts, PairOfADestroyedObjectIsDropped) {
  world.Step(0.02);
  const auto before = groundEvents.size();
  world.Destroy(box.object);
  world.Step(0.02);  // the box reads as gone at once and is freed at the end of the frame
  world.Step(0.02);
  EXPECT_EQ(groundEvents.size(), before) << "neither stay nor exit with an object that is gone";
}

TEST_F(Contacts, TriggersReportToBothSidesAndNeverBlock) {
  Events zoneEvents;  // only contacts write to it, and they come from steps
  auto& zone = MakeStaticBox(world, {5.0f, 2.0f}, {1.0f, 1.0f}, "Zone");
  zone.SetIsTrigger(true);
  zone.GetGameObject().AddComponent<ContactProbe>(&zoneEvents);
  box.body->SetPosition({5.0f, 2.5f});
  world.Step(0.02);
  world.Step(0.02);
  box.body->SetPosition({8.0f, 2.5f});
  world.Step(0.02);
  EXPECT_EQ(Kinds(zoneEvents), (std::vector<std::string>{"TriggerEnter:Box", "TriggerStay:Box", "TriggerExit:Box"}));
  EXPECT_EQ(Kinds(boxEvents), (std::vector<std::string>{"TriggerEnter:Zone", "TriggerStay:Zone", "TriggerExit:Zone"}));
}

TEST_F(Contacts, LayerMatrixKeepsLayersApart) {
  box.object->SetLayer(8);
  ground->GetGameObject().SetLayer(9);
  engine::Physics2D::IgnoreLayerCollision(8, 9);
  EXPECT_TRUE(engine::Physics2D::GetIgnoreLayerCollision(9, 8));
  EXPECT_EQ(engine::Physics2D::GetLayerCollisionMask(8) & (1u << 9), 0u);
  world.Step(0.02);
  EXPECT_TRUE(boxEvents.empty());
  engine::Physics2D::IgnoreLayerCollision(8, 9, false);
  world.Step(0.02);  // Box2D makes the new pair at the end of this step, touching from the next
  world.Step(0.02);
  EXPECT_EQ(Kinds(boxEvents), (std::vector<std::string>{"CollisionEnter:Ground"}));
}

class Thrower : public engine::Component {
  ENGINE_COMPONENT("Thrower")
 protected:
  void OnCollisionEnter2D(const engine::Collision2D&) override { throw std::runtime_error("boom"); }
};

TEST_F(Contacts, HandlerThatThrowsIsLoggedAndTheOtherSideStillHears) {
  box.object->AddComponent<Thrower>();
  engine::LogCapture log;
  world.Step(0.02);
  EXPECT_TRUE(log.Contains("OnCollisionEnter2D of Box (Thrower) threw: boom"));
  EXPECT_EQ(Kinds(groundEvents), (std::vector<std::string>{"CollisionEnter:Box"}));
}

// Pairs nobody hears of are passed over; a listener added to either end later, on the
// collider's own object or on its body's, hears them from the next step.
TEST(QuietContacts, AListenerAddedToAPairNobodyHeardHearsFromTheNextStep) {
  Events boxEvents;
  Events bodyEvents;
  Events laterEvents;
  World world;
  world.AddSystem<engine::PhysicsSystem>();
  MakeStaticBox(world, {0.0f, -0.5f}, {10.0f, 1.0f}, "Ground");
  auto box = MakeBoxBody(world, {-3.0f, 0.51f}, {1.0f, 1.0f}, RigidbodyType2D::Kinematic, "Box");
  // A body whose collider is on a child: the body's object hears for it too.
  auto carrier = MakeBoxBody(world, {3.0f, 2.0f}, {0.5f, 0.5f}, RigidbodyType2D::Kinematic, "Carrier");
  engine::GameObject& foot = world.CreateGameObject("Foot", &carrier.object->GetTransform());
  foot.GetTransform().SetLocalPosition({0.0f, -1.49f, 0.0f});
  foot.AddComponent<engine::BoxCollider2D>().SetSize({1.0f, 1.0f});
  for (int i = 0; i < 5; ++i) world.Step(0.02);

  box.object->AddComponent<ContactProbe>(&boxEvents);
  carrier.object->AddComponent<ContactProbe>(&bodyEvents);
  world.Step(0.02);
  EXPECT_EQ(Kinds(boxEvents), (std::vector<std::string>{"CollisionStay:Ground"}));
  EXPECT_EQ(Kinds(bodyEvents), (std::vector<std::string>{"CollisionStay:Ground"}));

  // Gone and another in its place (the object's list the same length again): it hears too.
  world.Destroy(box.object->GetComponent<ContactProbe>());
  world.Step(0.02);
  world.Step(0.02);
  EXPECT_EQ(boxEvents.size(), 1u);
  box.object->AddComponent<ContactProbe>(&laterEvents);
  world.Step(0.02);
  EXPECT_EQ(Kinds(laterEvents), (std::vector<std::string>{"CollisionStay:Ground"}));
}

}  // namespace
