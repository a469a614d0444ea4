// Bodies: simulated dynamic bodies, exact kinematic motion, constraints, the transform
// kept in step with the body both ways.
#include <gtest/gtest.h>

#include "engine/loop/world.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/physics/physics_system.hpp"
#include "tests/support/physics_builders.hpp"

namespace {

using engine::RigidbodyConstraints2D;
using engine::RigidbodyType2D;
using engine::Vec2;
using engine::World;
using yolkrise::testing::MakeBoxBody;
using yolkrise::testing::MakeStaticBox;

// Runs single bodies above a wide static ground whose top is at y = 0 and checks position,
// velocity and rotation after fixed steps of 0.02 s. Dynamic bodies are moved by gravity, impulses
// and contacts, kinematic ones by their velocity alone. Exact comparisons mark values the solver
// must not touch, while tolerances cover what it computes. Several tests also check that body and
// transform agree, whichever of the two was written.
class Bodies : public ::testing::Test {
 protected:
  Bodies() {
    world.AddSystem<engine::PhysicsSystem>();
    MakeStaticBox(world, {0.0f, -0.5f}, {20.0f, 1.0f}, "Ground");
  }
  // Simulated time is steps * 0.02 s, so Run(10) is 0.2 s and Run(150) is 3 s.
  void Run(int steps) {
    for (int i = 0; i < steps; ++i) world.Step(0.02);
  }
  World world;
};

TEST_F(Bodies, DynamicBoxFallsAndRestsOnTheGroundWithItsTransformFollowing) {
  auto box = MakeBoxBody(world, {0.0f, 3.0f}, {1.0f, 1.0f}, RigidbodyType2D::Dynamic);
  world.Step(0.02);
  EXPECT_LT(box.body->Velocity().y, 0.0f);
  EXPECT_LT(box.object->GetTransform().Position().y, 3.0f);
  Run(150);
  // At rest the centre is half the box's height above the ground's top, with a little room for the
  // solver.
  EXPECT_NEAR(box.body->Position().y, 0.5f, 0.02f);
  EXPECT_NEAR(box.body->Velocity().y, 0.0f, 0.01f);
  EXPECT_EQ(box.object->GetTransform().Position().XY(), box.body->Position());
}

TEST_F(Bodies, GravityScaleAndGlobalGravityShapeTheFall) {
  auto light = MakeBoxBody(world, {-3.0f, 5.0f}, {1.0f, 1.0f}, RigidbodyType2D::Dynamic);
  auto still = MakeBoxBody(world, {3.0f, 5.0f}, {1.0f, 1.0f}, RigidbodyType2D::Dynamic);
  light.body->SetGravityScale(0.5f);
  still.body->SetGravityScale(0.0f);
  // Set after both bodies exist, so the new gravity has to reach bodies already in the world.
  engine::Physics2D::SetGravity({0.0f, -20.0f});
  Run(10);
  // Scale * gravity * time: 0.5 * -20 * 0.2 s = -2. The box drops only about 0.2 in that time, so
  // the ground plays no part.
  EXPECT_NEAR(light.body->Velocity().y, -0.5f * 20.0f * 0.2f, 1e-3f);
  EXPECT_EQ(still.body->Position(), (Vec2{3.0f, 5.0f}));
}

TEST_F(Bodies, KinematicBodyMovesExactlyByItsVelocityAndIsNotPushed) {
  auto platform = MakeBoxBody(world, {0.0f, 2.0f}, {4.0f, 0.5f}, RigidbodyType2D::Kinematic);
  platform.body->SetVelocity({1.0f, 0.0f});
  auto crate = MakeBoxBody(world, {0.0f, 3.0f}, {1.0f, 1.0f}, RigidbodyType2D::Dynamic);
  Run(50);  // one second
  EXPECT_NEAR(platform.body->Position().x, 1.0f, 1e-5f);
  EXPECT_EQ(platform.body->Position().y, 2.0f);
  EXPECT_EQ(platform.body->Velocity(), (Vec2{1.0f, 0.0f}));
  // Resting on the platform the crate's centre is near 2.25 + 0.5 = 2.75; had it fallen through,
  // it would end near 0.5 on the ground.
  EXPECT_GT(crate.body->Position().y, 2.5f) << "the crate landed on the platform, not through it";
  EXPECT_EQ(platform.object->GetTransform().Position().XY(), platform.body->Position());
}

TEST_F(Bodies, ImpulsesAndConstraints) {
  auto free = MakeBoxBody(world, {-4.0f, 5.0f}, {1.0f, 1.0f}, RigidbodyType2D::Dynamic);
  auto pinned = MakeBoxBody(world, {4.0f, 5.0f}, {1.0f, 1.0f}, RigidbodyType2D::Dynamic);
  pinned.body->SetConstraints(RigidbodyConstraints2D::FreezePositionX | RigidbodyConstraints2D::FreezeRotation);
  // Both boxes get the same pushes, so any difference afterwards comes from the constraints.
  for (auto* b : {free.body, pinned.body}) {
    b->AddImpulse({-4.0f, 0.0f});
    b->AddAngularImpulse(1.0f);
  }
  // The impulse shows in the velocity at once, before any step.
  EXPECT_NEAR(free.body->Velocity().x, -4.0f, 1e-4f) << "unit box of density 1: mass 1";
  Run(5);
  // 0.1 s at -4 moves it by about -0.4, to -4.4.
  EXPECT_LT(free.body->Position().x, -4.3f);
  // Rotation is in degrees: a unit box of mass 1 has inertia 1/6, so the impulse gives 6 rad/s, or
  // about 34 degrees after 0.1 s.
  EXPECT_GT(free.body->Rotation(), 10.0f);
  EXPECT_EQ(pinned.body->Position().x, 4.0f);
  EXPECT_EQ(pinned.body->Rotation(), 0.0f);
  EXPECT_LT(pinned.body->Position().y, 5.0f) << "y stays free";

  // The body is falling when it is frozen, so its existing velocity must not carry it on either.
  pinned.body->SetConstraints(RigidbodyConstraints2D::FreezeAll);
  const Vec2 held = pinned.body->Position();
  Run(5);
  EXPECT_EQ(pinned.body->Position(), held);
}

TEST_F(Bodies, BodyTypeSwitchesBetweenScriptDrivenAndSimulated) {
  auto bird = MakeBoxBody(world, {0.0f, 4.0f}, {1.0f, 1.0f}, RigidbodyType2D::Kinematic);
  Run(10);
  EXPECT_EQ(bird.body->Position(), (Vec2{0.0f, 4.0f})) << "no gravity while kinematic";
  bird.body->AddImpulse({1.0f, 0.0f});
  EXPECT_EQ(bird.body->Velocity(), (Vec2{})) << "impulses move dynamic bodies only";
  bird.body->SetBodyType(RigidbodyType2D::Dynamic);
  bird.body->AddImpulse({-3.0f, 0.0f});
  Run(10);
  // -3 for 0.2 s gives about -0.6. Had the earlier impulse of +1 been stored and applied on the
  // switch, the box would reach only -0.4 and fail here.
  EXPECT_LT(bird.body->Position().x, -0.5f);
  EXPECT_LT(bird.body->Position().y, 4.0f);
  bird.body->SetBodyType(RigidbodyType2D::Kinematic);
  // A kinematic body moves by its velocity, so both velocities are cleared before it is expected
  // to hold still.
  bird.body->SetVelocity({});
  bird.body->SetAngularVelocity(0.0f);
  const Vec2 at = bird.body->Position();
  Run(10);
  EXPECT_EQ(bird.body->Position(), at);
}

TEST_F(Bodies, TransformMovedByOtherCodeTeleportsTheBodyBeforeTheStep) {
  auto body = MakeBoxBody(world, {0.0f, 4.0f}, {1.0f, 1.0f}, RigidbodyType2D::Kinematic);
  world.Step(0.02);
  body.object->GetTransform().SetPosition({2.0f, 6.0f, 0.0f});
  body.object->GetTransform().SetRotation(10.0f);
  // Before the step picks the move up, the body reads where its transform now is, so that a
  // script moving the body from its position does not undo the move.
  EXPECT_EQ(body.body->Position(), (Vec2{2.0f, 6.0f}));
  EXPECT_FLOAT_EQ(body.body->Rotation(), 10.0f);
  body.body->SetPosition(body.body->Position() + Vec2{0.5f, 0.0f});
  world.Step(0.02);
  // 2.0 from the transform plus 0.5 from the script: the step keeps both moves.
  EXPECT_EQ(body.body->Position(), (Vec2{2.5f, 6.0f}));
  body.body->SetPosition({-1.0f, 1.0f});
  EXPECT_EQ(body.object->GetTransform().Position().XY(), (Vec2{-1.0f, 1.0f})) << "at once";
  body.body->SetRotation(30.0f);
  EXPECT_FLOAT_EQ(body.object->GetTransform().Rotation(), 30.0f);
}

TEST_F(Bodies, UnsimulatedBodyIsLeftOutOfQueries) {
  auto body = MakeBoxBody(world, {0.0f, 4.0f}, {1.0f, 1.0f}, RigidbodyType2D::Dynamic);
  std::array<engine::RaycastHit2D, 4> hits{};
  // The ray runs from y = 10 to -10 and meets the box's top at 4.5, then the ground at 0.
  EXPECT_EQ(engine::Physics2D::Raycast({0.0f, 10.0f}, {0.0f, -1.0f}, 20.0f, {}, hits), 2);
  body.body->SetSimulated(false);
  // No step lies between the switch and this query, so the body drops out at once and only the
  // ground is left.
  EXPECT_EQ(engine::Physics2D::Raycast({0.0f, 10.0f}, {0.0f, -1.0f}, 20.0f, {}, hits), 1);
  Run(10);
  // The body is dynamic, yet gravity does not move it while it is unsimulated.
  EXPECT_EQ(body.body->Position(), (Vec2{0.0f, 4.0f}));
}

}  // namespace
