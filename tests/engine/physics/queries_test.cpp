// Ray casts and overlap queries.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/edge_collider2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/physics/polygon_collider2d.hpp"
#include "tests/support/physics_builders.hpp"

namespace {

using engine::Collider2D;
using engine::ContactFilter2D;
using engine::Physics2D;
using engine::RaycastHit2D;
using engine::Vec2;
using engine::World;
using yolkrise::testing::MakeStaticBox;

// Places three unit boxes in a row on the x axis, the last a trigger, and checks what Physics2D
// ray casts and overlaps report about them. A query takes a filter and a caller's array, fills the
// array and returns how many entries it wrote. No test steps the world, so the queries must see
// colliders as soon as they are created. The last test runs without the fixture and without a
// physics system.
class Queries : public ::testing::Test {
 protected:
  Queries() {
    world.AddSystem<engine::PhysicsSystem>();
    MakeStaticBox(world, {2.0f, 0.0f}, {1.0f, 1.0f}, "A");  // faces at x = 1.5 and 2.5
    MakeStaticBox(world, {4.0f, 0.0f}, {1.0f, 1.0f}, "B");
    MakeStaticBox(world, {6.0f, 0.0f}, {1.0f, 1.0f}, "C").SetIsTrigger(true);
  }
  // Reads the shared hits member, so the query that supplies n must have written there and not
  // into a local array.
  std::string Names(int n) const {
    std::string s;
    for (int i = 0; i < n; ++i) s += hits[i].collider->GetGameObject().Name();
    return s;
  }
  World world;
  std::array<RaycastHit2D, 8> hits{};
};

TEST_F(Queries, RayReportsEveryColliderAlongItNearestFirst) {
  // The default filter skips triggers, so C shows up only with NoFilter.
  EXPECT_EQ(Names(Physics2D::Raycast({0, 0}, {1, 0}, 10.0f, {}, hits)), "AB");
  EXPECT_EQ(Names(Physics2D::Raycast({0, 0}, {1, 0}, 10.0f, ContactFilter2D::NoFilter(), hits)), "ABC");
  // hits still holds the NoFilter ray: A's near face is at 2 - 0.5 = 1.5, and C's at 6 - 0.5 =
  // 5.5.
  EXPECT_NEAR(hits[0].distance, 1.5f, 1e-5f);
  EXPECT_EQ(hits[0].normal, (Vec2{-1.0f, 0.0f}));
  EXPECT_NEAR(hits[2].point.x, 5.5f, 1e-5f);
  EXPECT_EQ(Names(Physics2D::Raycast({0, 0}, {1, 0}, 3.0f, {}, hits)), "A") << "B starts at 3.5";
  std::array<RaycastHit2D, 1> one{};
  // From x = 10 leftwards B's face at 4.5 comes before A's at 2.5, so a one-slot array must keep
  // the nearest, not the first created.
  ASSERT_EQ(Physics2D::Raycast({10, 0}, {-1, 0}, 10.0f, {}, one), 1);
  EXPECT_EQ(one[0].collider->GetGameObject().Name(), "B");
  EXPECT_EQ(Physics2D::Raycast({0, 2}, {1, 0}, 10.0f, {}, hits), 0);
}

TEST_F(Queries, RayStartingInsideAColliderHitsItAtZero) {
  ASSERT_EQ(Physics2D::Raycast({2.0f, 0.0f}, {1, 0}, 10.0f, {}, hits), 2);
  EXPECT_EQ(Names(2), "AB");
  EXPECT_EQ(hits[0].distance, 0.0f);
  EXPECT_EQ(hits[0].normal, (Vec2{-1.0f, 0.0f}));
}

TEST_F(Queries, OverlapsFindWhatTheyTouch) {
  std::array<Collider2D*, 8> found{};
  EXPECT_EQ(Physics2D::OverlapPoint({2.2f, 0.3f}, {}, found), 1);
  EXPECT_EQ(found[0]->GetGameObject().Name(), "A");
  EXPECT_EQ(Physics2D::OverlapPoint({3.0f, 0.0f}, {}, found), 0);
  // The gap between A and B runs from 2.5 to 3.5, so radius 0.5 reaches both faces exactly and
  // 0.49 neither.
  EXPECT_EQ(Physics2D::OverlapCircle({3.0f, 0.0f}, 0.5f, {}, found), 2) << "touching counts";
  EXPECT_EQ(Physics2D::OverlapCircle({3.0f, 0.0f}, 0.49f, {}, found), 0);
  // The size is the full width: 3.0 around x = 5 spans 3.5 to 6.5, which meets B and C but not A.
  EXPECT_EQ(Physics2D::OverlapBox({5.0f, 0.0f}, {3.0f, 0.2f}, 0.0f, {}, found), 1);
  EXPECT_EQ(Physics2D::OverlapBox({5.0f, 0.0f}, {3.0f, 0.2f}, 0.0f, ContactFilter2D::NoFilter(), found), 2);
  // Turned by 45 degrees, a 0.7 square reaches 0.7 * 0.707 = 0.495 sideways, just short of the
  // faces 0.5 away.
  EXPECT_EQ(Physics2D::OverlapBox({3.0f, 0.0f}, {0.7f, 0.7f}, 45.0f, {}, found), 0);
  EXPECT_EQ(Physics2D::OverlapBox({3.0f, 0.0f}, {1.0f, 1.0f}, 45.0f, {}, found), 2) << "corners reach 0.707";
  std::array<Collider2D*, 1> single{};
  // All three boxes are in reach, but the count stops at the array's size.
  EXPECT_EQ(Physics2D::OverlapCircle({3.0f, 0.0f}, 3.0f, ContactFilter2D::NoFilter(), single), 1);
}

TEST_F(Queries, PolygonEdgeAndCircleShapes) {
  auto& slopeObject = world.CreateGameObject("Slope");
  slopeObject.GetTransform().SetPosition({0.0f, -10.0f, 0.0f});
  // A concave outline closes to its hull; more than eight points still make one collider.
  std::vector<Vec2> outline;
  for (int i = 0; i < 12; ++i) {
    // Steps of 30 degrees on the unit circle; i = 3 gives the top vertex (0, 1), which lies at y =
    // -9 in the world.
    const float a = static_cast<float>(i) * engine::math::kPi / 6.0f;
    outline.push_back({std::cos(a), std::sin(a)});
  }
  outline.push_back({0.0f, 0.2f});
  slopeObject.AddComponent<engine::PolygonCollider2D>().SetPoints(outline);
  auto& edgeObject = world.CreateGameObject("Edge");
  edgeObject.GetTransform().SetPosition({0.0f, -20.0f, 0.0f});
  edgeObject.AddComponent<engine::EdgeCollider2D>().SetPoints({{-1, 0}, {0, 1}, {1, 0}});
  auto& ballObject = world.CreateGameObject("Ball");
  ballObject.GetTransform().SetPosition({0.0f, -30.0f, 0.0f});
  ballObject.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
  ballObject.AddComponent<engine::CircleCollider2D>().SetRadius(0.5f);

  ASSERT_EQ(Physics2D::Raycast({0.0f, -5.0f}, {0, -1}, 30.0f, {}, hits), 3);
  EXPECT_EQ(Names(3), "SlopeEdgeBall");
  EXPECT_NEAR(hits[0].point.y, -9.0f, 1e-5f) << "the hull's top vertex";
  EXPECT_NEAR(hits[1].point.y, -19.0f, 1e-5f);
  EXPECT_NEAR(hits[2].point.y, -29.0f, 1e-5f) << "radius scaled by the object";
  EXPECT_NEAR(ballObject.GetComponent<engine::CircleCollider2D>()->GetBounds().Size().x, 2.0f, 1e-5f);
}

TEST_F(Queries, DegenerateShapeIsReportedAndLeftOut) {
  engine::LogCapture log;
  MakeStaticBox(world, {0.0f, 5.0f}, {0.0f, 1.0f}, "Flat");
  // The ray covers y = 7 down to 2, straight through where the box would be, so zero hits means it
  // has no shape.
  EXPECT_EQ(Physics2D::Raycast({0.0f, 7.0f}, {0, -1}, 5.0f, {}, hits), 0);
  EXPECT_TRUE(log.Contains("Flat (BoxCollider2D) has a degenerate shape"));
}

TEST(QueriesWithoutPhysics, AnswerDefaults) {
  World world;
  std::array<RaycastHit2D, 2> hits{};
  EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 5.0f, {}, hits), 0);
  EXPECT_EQ(Physics2D::Gravity(), Physics2D::kDefaultGravity);
  // All 32 bits set: by default layer 3 collides with every layer.
  EXPECT_EQ(Physics2D::GetLayerCollisionMask(3), 0xFFFFFFFFu);
}

}  // namespace
