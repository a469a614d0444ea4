// The stacking physics: scenarios stepped on the virtual clock with the real physics world.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/physics/polygon_collider2d.hpp"
#include "gameplay/physics/physics_script_registry.hpp"
#include "gameplay/physics/simple_move_to_right.hpp"
#include "gameplay/physics/yolky_physics_script.hpp"
#include "tests/support/physics_builders.hpp"

namespace {

using engine::RigidbodyType2D;
using engine::Vec2;
using engine::World;
using yolkrise::PhysicsScriptRegistry;
using yolkrise::YolkyPhysicsScript;
using yolkrise::testing::MakeStaticBox;

constexpr double kStep = 0.02;

// Gives each test an empty script registry and a fresh world with known gravity. Registry and
// gravity are static, so they are set here rather than trusted to be as the last test left them.
class StackingPhysics : public ::testing::Test {
 protected:
  StackingPhysics() {
    PhysicsScriptRegistry::Clear();
    world.AddSystem<engine::PhysicsSystem>();
    engine::Physics2D::SetGravity({0.0f, -9.81f});
  }
  ~StackingPhysics() override { PhysicsScriptRegistry::Clear(); }

  // A script-driven box: kinematic body, box collider, physics script.
  YolkyPhysicsScript& Body(Vec2 centre, Vec2 size = {1.0f, 1.0f}, std::string name = "Body") {
    // The body is kinematic, so the script alone decides how it moves. Body and collider are
    // handed over before the first step, in which the script registers itself under its collider's
    // object.
    auto parts = yolkrise::testing::MakeBoxBody(world, centre, size, RigidbodyType2D::Kinematic, std::move(name));
    auto& script = parts.object->AddComponent<YolkyPhysicsScript>();
    script.SetRigidbody(parts.body);
    script.SetCollider(parts.collider);
    return script;
  }
  // The collider's lower edge, which is what the resting gap is measured from; Y below gives the
  // object's position, half a height further up for these boxes.
  static float Bottom(const YolkyPhysicsScript& s) { return s.Collider()->GetBounds().Min().y; }
  static float Y(const YolkyPhysicsScript& s) { return s.GetTransform().Position().y; }
  void Run(int steps) {
    for (int i = 0; i < steps; ++i) world.Step(kStep);
  }

  World world;
};

TEST_F(StackingPhysics, FallingBoxComesToRestJustAboveTheGroundNeverFallingFasterThanTwenty) {
  MakeStaticBox(world, {0.0f, -0.5f}, {20.0f, 1.0f}, "Ground");
  auto& box = Body({0.0f, 30.0f});
  // Falling speeds are negative, so the fastest fall is the minimum.
  float fastest = 0.0f;
  // At an unscaled 9.81 a fall needs 20 x 20 / (2 x 9.81), about 20.4 units, to reach speed 20,
  // and the start at 30 leaves room for that. At full speed a step covers 0.4, so the check inside
  // the loop would catch even one step that dips into the ground.
  for (int i = 0; i < 250; ++i) {
    world.Step(kStep);
    fastest = std::min(fastest, box.DebugVelocity().y);
    EXPECT_GE(Bottom(box), 0.01f - 1e-5f) << "step " << i;
  }
  EXPECT_FLOAT_EQ(fastest, -YolkyPhysicsScript::MaxVerticalSpeed);
  EXPECT_TRUE(box.IsGrounded());
  EXPECT_NEAR(Bottom(box), 0.01f, YolkyPhysicsScript::MinMoveDistance);
  EXPECT_EQ(box.Velocity().y, 0.0f) << "the fall is stopped each step";
  EXPECT_EQ(box.GroundNormal(), (Vec2{0.0f, 1.0f}));
  const float rest = Y(box);
  Run(20);
  // Compared exactly: any creep towards the ground, however small, would add up over a long rest.
  EXPECT_EQ(Y(box), rest) << "at rest it stays put";
  EXPECT_TRUE(box.IsGrounded());
}

TEST_F(StackingPhysics, UpwardSpeedAboveTwentyIsBroughtBackWithGravityOn) {
  auto& box = Body({0.0f, 0.0f});
  box.SetVelocity({0.0f, 50.0f});
  world.Step(kStep);
  // Exactly 20 shows that the limit applies after gravity. Gravity first gives 50 - 0.2 = 49.8,
  // which is cut to 20; the other order would end near 19.8.
  EXPECT_EQ(box.DebugVelocity().y, YolkyPhysicsScript::MaxVerticalSpeed);
  box.SetGravityEnabled(false);
  box.SetVelocity({0.0f, 50.0f});
  world.Step(kStep);
  EXPECT_EQ(box.DebugVelocity().y, 50.0f) << "without gravity nothing is clamped";
}

// The carried speed over a walk of ground hits. The rider falls at 1 unit/s without gravity
// onto supports below it: `s<v>` a body whose (frozen) script moves up at v, `t` terrain.
// Each next support is 0.002 further down, which fixes the order of the hits.
struct CarryCase {
  std::vector<std::string> supports;
  // The rider's vertical speed after one step: its stopped fall, which is 0, plus what the
  // supports hand on.
  float expected;
};

class CarriedSpeed : public StackingPhysics, public ::testing::WithParamInterface<CarryCase> {};

TEST_P(CarriedSpeed, FollowsTheHitsInOrder) {
  const CarryCase& c = GetParam();
  auto& rider = Body({0.0f, 1.5f}, {6.0f, 1.0f}, "Rider");  // bottom at 1.0
  rider.SetGravityEnabled(false);
  rider.SetVelocity({0.0f, -1.0f});
  // Supports sit at x -2.5, -1.5 and -0.5, each 0.5 wide, so they stay apart and lie under the
  // rider, which spans -3 to 3.
  float x = -2.5f;
  // The rider covers 0.02 in its step and keeps a gap of 0.01, so supports at 0.010, 0.012 and
  // 0.014 below it are all within reach of the same cast.
  float gap = 0.01f;
  for (const std::string& s : c.supports) {
    // Half the support's height, 0.25, is taken off so that its top, not its centre, lies `gap`
    // below the rider.
    const Vec2 centre{x, 1.0f - gap - 0.25f};
    if (s == "t") {
      MakeStaticBox(world, centre, {0.5f, 0.5f}, "Terrain");
    } else {
      auto& support = Body(centre, {0.5f, 0.5f}, "Support");
      support.SetIsEnabled(false);  // its velocity is kept as set
      support.SetVelocity({0.0f, std::stof(s.substr(1))});
    }
    x += 1.0f;
    gap += 0.002f;
  }
  world.Step(kStep);
  EXPECT_TRUE(rider.IsGrounded());
  EXPECT_EQ(rider.Velocity().y, c.expected);
  EXPECT_NEAR(Bottom(rider), 1.0f, 1e-5f) << "the nearest support is already 0.01 below";
}

// A script raises the carried speed to its own if that is larger, and terrain sets it back to 0.
// For s5, t, s3 it goes 5, 0, 3, so the result is 3; for s5, s3 the 5 stays; and a walk ending on
// terrain carries nothing.
INSTANTIATE_TEST_SUITE_P(Walks, CarriedSpeed,
                         ::testing::Values(CarryCase{{"s3"}, 3.0f}, CarryCase{{"s3", "s5"}, 5.0f},
                                           CarryCase{{"s5", "s3"}, 5.0f}, CarryCase{{"s5", "t", "s3"}, 3.0f},
                                           CarryCase{{"t", "s3"}, 3.0f}, CarryCase{{"s3", "t"}, 0.0f},
                                           CarryCase{{"t"}, 0.0f}));

TEST_F(StackingPhysics, TwoSupportsAtOneHeightGiveTheLargerSpeed) {
  auto& rider = Body({0.0f, 1.5f}, {4.0f, 1.0f}, "Rider");
  for (float v : {3.0f, 5.0f}) {
    // Both tops are at 0.74 + 0.25 = 0.99. With equal distances the order of the hits is not fixed
    // by height, so the larger speed has to win whichever comes first.
    auto& support = Body({v == 3.0f ? -1.0f : 1.0f, 0.74f}, {0.5f, 0.5f}, "Support");
    support.SetIsEnabled(false);
    support.SetVelocity({0.0f, v});
  }
  world.Step(kStep);
  EXPECT_EQ(rider.Velocity().y, 5.0f);
}

// A script driven up at 3 units/s each step; it sets its velocity after its own move, the
// way a body carried from below has it when the one above looks.
class LiftAtThree : public engine::Component {
  ENGINE_COMPONENT("LiftAtThree")
 public:
  explicit LiftAtThree(YolkyPhysicsScript* script) : m_script(script) {}

 protected:
  void FixedUpdate() override { m_script->SetVelocity({0.0f, 3.0f}); }

 private:
  // Not owned; in the test below the script sits on the same object as this component.
  YolkyPhysicsScript* m_script;
};

TEST_F(StackingPhysics, BodyRestingOnARisingScriptRisesWithIt) {
  auto& rider = Body({0.0f, 1.51f}, {1.0f, 1.0f}, "Rider");  // bottom at 1.01
  auto& lift = Body({0.0f, 0.5f}, {2.0f, 1.0f}, "Lift");      // top at 1.0
  lift.SetGravityEnabled(false);
  lift.GetGameObject().AddComponent<LiftAtThree>(&lift);
  // Set by hand for the first step, because LiftAtThree gives its speed only after the lift has
  // moved.
  lift.SetVelocity({0.0f, 3.0f});
  world.Step(kStep);
  EXPECT_EQ(rider.Velocity().y, 3.0f) << "its stopped fall plus the lift's speed";

  const float start = Y(rider);
  for (int i = 0; i < 50; ++i) {
    world.Step(kStep);
    // Only the lower bound is checked: the rider may run ahead of the lift but must not sink into
    // the gap between them.
    EXPECT_GE(Bottom(rider) - lift.Collider()->GetBounds().Max().y, 0.01f - 1e-4f) << "step " << i;
  }
  EXPECT_GT(Y(rider) - start, 1.0f) << "carried up over a second";
  EXPECT_GT(Y(lift), 1.5f);
}

// A slope whose unit normal has a y just at the threshold: ground only strictly above it.
TEST_F(StackingPhysics, NormalYExactlyAtTheThresholdIsNotGround) {
  // For a unit normal with y = 0.86 the slope's steepness is sqrt(1 - 0.86 x 0.86) / 0.86, about
  // 0.593, so the surface rises by about 5.93 over its width of 10.
  const float tanAngle = std::sqrt(1.0f - 0.86f * 0.86f) / 0.86f;
  auto& slope = world.CreateGameObject("Slope");
  slope.AddComponent<engine::PolygonCollider2D>().SetPoints({{-5.0f, -6.0f}, {5.0f, -6.0f}, {5.0f, 10.0f * tanAngle - 5.0f}, {-5.0f, -5.0f}});
  auto& box = Body({0.0f, 3.0f}, {0.5f, 0.5f});
  std::array<engine::RaycastHit2D, 4> hits{};
  // The normal is read from a real cast, because the computed float may differ from 0.86 in its
  // last digits and the test needs the exact value the script will compare.
  ASSERT_EQ(box.Collider()->Cast({0.0f, -1.0f}, {}, hits, 10.0f), 1);
  const Vec2 n = hits[0].normal.Normalized();
  ASSERT_NEAR(n.y, 0.86f, 1e-6f);

  box.SetMinGroundNormalY(n.y);
  Run(100);
  EXPECT_FALSE(box.IsGrounded());
  // The next smaller float, the least change that puts the normal strictly above the threshold.
  // One step is then enough, as the box is already on the slope.
  box.SetMinGroundNormalY(std::nextafter(n.y, 0.0f));
  world.Step(kStep);
  EXPECT_TRUE(box.IsGrounded());
  EXPECT_EQ(box.GroundNormal(), n);
}

TEST_F(StackingPhysics, TriggerOrUnobstructableBodyMovesThroughEverything) {
  MakeStaticBox(world, {0.0f, -0.5f}, {20.0f, 1.0f}, "Ground");
  MakeStaticBox(world, {3.0f, 3.0f}, {1.0f, 10.0f}, "Wall");
  auto& ghost = Body({0.0f, 2.0f}, {1.0f, 1.0f}, "Ghost");
  ghost.SetUnobstructable(true);
  // Sensor and ghost start in the same place with the same target, so they also have to pass
  // through each other.
  auto& sensor = Body({0.0f, 2.0f}, {1.0f, 1.0f}, "Sensor");
  sensor.Collider()->SetIsTrigger(true);
  for (auto* s : {&ghost, &sensor}) s->SetTargetVelocity({5.0f, 0.0f});
  // One second at 5 units per second brings both to x = 5, beyond the wall, which spans 2.5 to
  // 3.5. Over the same second they fall far enough to be well below the ground.
  Run(50);
  for (auto* s : {&ghost, &sensor}) {
    EXPECT_NEAR(s->GetTransform().Position().x, 5.0f, 1e-3f) << s->Name() << " went through the wall";
    EXPECT_LT(Y(*s), -1.0f) << s->Name() << " fell through the ground";
    EXPECT_FALSE(s->IsGrounded());
  }
}

TEST_F(StackingPhysics, WallAheadStopsTheMoveJustShortOfIt) {
  MakeStaticBox(world, {0.0f, -0.5f}, {20.0f, 1.0f}, "Ground");
  MakeStaticBox(world, {3.0f, 3.0f}, {1.0f, 5.0f}, "Wall");  // left face at 2.5
  // Starts at its resting height, with the bottom 0.01 above the ground, so that just the
  // horizontal move is tested.
  auto& box = Body({0.0f, 0.51f});
  box.SetTargetVelocity({5.0f, 0.0f});
  // Unhindered, the right edge would go from 0.5 to 5.5; it has to stop 0.01 before the face at
  // 2.5.
  Run(50);
  EXPECT_NEAR(box.Collider()->GetBounds().Max().x, 2.49f, YolkyPhysicsScript::MinMoveDistance);
  EXPECT_EQ(box.Velocity().x, 0.0f) << "the speed into the wall is lost";
}

TEST_F(StackingPhysics, OnFlatGroundTheHorizontalMoveIsExactlyAlongX) {
  MakeStaticBox(world, {0.0f, -0.5f}, {200.0f, 1.0f}, "Ground");
  auto& right = Body({0.0f, 0.51f}, {1.0f, 1.0f}, "Right");
  auto& left = Body({-5.0f, 0.51f}, {1.0f, 1.0f}, "Left");
  // A few steps to settle, so that the height recorded next is the resting one.
  Run(5);
  const float y = Y(right);
  ASSERT_TRUE(right.IsGrounded());
  right.GetGameObject().AddComponent<yolkrise::SimpleMoveToRight>().SetPhysics(&right);
  left.SetTargetVelocity({-3.0f, 0.0f});
  const float x0 = right.GetTransform().Position().x;
  const float l0 = left.GetTransform().Position().x;
  for (int i = 0; i < 100; ++i) {
    world.Step(kStep);
    // Exact equality, since a trace of y in the direction along the ground would build up over the
    // steps. Both boxes started at one height, so one recorded value serves for both.
    ASSERT_EQ(Y(right), y) << "step " << i;
    ASSERT_EQ(Y(left), y) << "step " << i;
  }
  // The first frame's step runs before the mover's first Update.
  EXPECT_NEAR(right.GetTransform().Position().x - x0, 2.0f * 0.02f * 99, 1e-3f);
  // 100 steps are 2 seconds, at -3 units per second. The boxes move away from each other, so
  // neither gets in the other's way.
  EXPECT_NEAR(left.GetTransform().Position().x - l0, -3.0f * 2.0f, 1e-3f);
  EXPECT_EQ(right.DebugNormal(), (Vec2{0.0f, 1.0f}));
}

TEST_F(StackingPhysics, StackUnderTheBirdSlidesAsOne) {
  MakeStaticBox(world, {0.0f, -0.5f}, {200.0f, 1.0f}, "Ground");
  std::vector<YolkyPhysicsScript*> stack;
  // The first egg's centre: a gap of 0.01 plus half its height. Adding 0.51, a height and a gap,
  // places each next egg already at rest on the one below.
  float y = 0.01f + 0.25f;
  for (int i = 0; i < 6; ++i, y += 0.51f) stack.push_back(&Body({0.0f, y}, {0.5f, 0.5f}, "Egg"));
  // After the loop y is where a seventh egg would be centred; the bird is twice as high, so its
  // centre goes 0.25 further up to keep the same gap.
  stack.push_back(&Body({0.0f, y + 0.25f}, {1.0f, 1.0f}, "Bird"));
  for (auto* s : stack) s->SetTargetVelocity({5.0f, 0.0f});
  Run(100);
  for (std::size_t i = 0; i < stack.size(); ++i) {
    EXPECT_TRUE(stack[i]->IsGrounded()) << i;
    // Two seconds at 5 units per second. A body held back by friction or by its neighbour would
    // fall behind the 10 units.
    EXPECT_NEAR(stack[i]->GetTransform().Position().x, 10.0f, 0.05f) << i;
    // The lowest egg is measured from the ground's top at 0, the others from the top of the body
    // beneath.
    const float below = i == 0 ? 0.0f : stack[i - 1]->Collider()->GetBounds().Max().y;
    EXPECT_NEAR(Bottom(*stack[i]) - below, 0.01f, 1e-4f) << i;
  }
}

TEST_F(StackingPhysics, SwitchesAndSmallOperations) {
  auto& box = Body({0.0f, 10.0f});
  box.SetVelocity({4.0f, -3.0f});
  box.ResetGravity();
  EXPECT_EQ(box.Velocity(), (Vec2{4.0f, 0.0f})) << "the horizontal speed is kept";
  box.TestMoveRight();
  EXPECT_EQ(box.TargetVelocity(), (Vec2{2.0f, 0.0f}));

  box.SetIsEnabled(false);
  const float y = Y(box);
  Run(5);
  EXPECT_EQ(Y(box), y);
  EXPECT_EQ(box.Velocity(), (Vec2{4.0f, 0.0f})) << "frozen with its velocity kept";
  // No step has run with the script enabled yet, so the debug copy still has its initial zero.
  EXPECT_EQ(box.DebugVelocity(), (Vec2{})) << "no debug copies while disabled";

  box.SetIsEnabled(true);
  box.SetGravityEnabled(false);
  box.SetTargetVelocity({1.0f, 0.0f});
  // 5 steps at 1 unit per second give 0.1. The height can be compared exactly because ResetGravity
  // had already removed the downward speed of 3.
  Run(5);
  EXPECT_EQ(Y(box), y) << "no fall without gravity";
  EXPECT_GT(box.GetTransform().Position().x, 0.09f) << "but still the horizontal move";

  EXPECT_TRUE(box.IsSimulated());
  box.SetIsSimulated(false);
  EXPECT_FALSE(box.IsSimulated());
}

TEST_F(StackingPhysics, RegistryKeysScriptsByTheirCollidersObject) {
  auto& a = Body({0.0f, 0.0f}, {1.0f, 1.0f}, "A");
  auto& b = Body({5.0f, 0.0f}, {1.0f, 1.0f}, "B");
  world.Step(kStep);  // first frames: both register
  EXPECT_EQ(PhysicsScriptRegistry::GetPhysicsWithObjectKey(&a.GetGameObject()), &a);
  EXPECT_EQ(PhysicsScriptRegistry::GetPhysicsWithObjectKey(&b.GetGameObject()), &b);
  EXPECT_EQ(PhysicsScriptRegistry::GetPhysicsWithObjectKey(nullptr), nullptr);

  auto& other = world.CreateGameObject("Other");
  // A script can be held under one key at a time, so this second key is ignored and stays unknown.
  PhysicsScriptRegistry::AddPhysicsToList(&other, &a);  // already registered under A
  PhysicsScriptRegistry::AddPhysicsToList(nullptr, &b);
  EXPECT_EQ(PhysicsScriptRegistry::GetPhysicsWithObjectKey(&other), nullptr);
  PhysicsScriptRegistry::RemovePhysicsFromList(&other);  // not registered: ignored
  PhysicsScriptRegistry::RemovePhysicsFromList(nullptr);

  world.Destroy(&a.GetGameObject());
  // Removing A must take out its own entry and leave B's in place.
  world.Step(kStep);
  EXPECT_EQ(PhysicsScriptRegistry::GetPhysicsWithObjectKey(&b.GetGameObject()), &b);
}

// Two scripts whose colliders are on one object: the second registration is refused with an
// error line instead of throwing out of its first frame, and the first stays.
TEST_F(StackingPhysics, SecondScriptForAnObjectIsRefusedAndLogged) {
  engine::LogCapture log;
  auto& first = Body({0.0f, 0.0f});
  auto& second = first.GetGameObject().AddComponent<YolkyPhysicsScript>();
  // Sharing the first script's collider gives both scripts the same registry key, and the clash
  // appears in the first step, when they register.
  second.SetCollider(first.Collider());
  second.SetRigidbody(first.GetComponent<engine::Rigidbody2D>());
  world.Step(kStep);
  EXPECT_EQ(PhysicsScriptRegistry::GetPhysicsWithObjectKey(&first.GetGameObject()), &first);
  EXPECT_TRUE(log.Contains("already has a physics script"));
  EXPECT_FALSE(log.Contains("threw"));
}

}  // namespace
