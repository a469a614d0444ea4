// The collider cast: exact distances for the small gaps that grounding and stacking rest
// on (Box2D's own shape cast is off by its 0.01 skin there), normals, filters and order.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "engine/loop/world.hpp"
#include "engine/physics/edge_collider2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/physics/physics_system.hpp"
#include "tests/support/physics_builders.hpp"

namespace {

using engine::ContactFilter2D;
using engine::RaycastHit2D;
using engine::RigidbodyType2D;
using engine::Vec2;
using engine::World;
using yolkrise::testing::MakeBoxBody;
using yolkrise::testing::MakeCircleBody;
using yolkrise::testing::MakeStaticBox;

constexpr float kExact = 2e-5f;

class ColliderCast : public ::testing::Test {
 protected:
  ColliderCast() { world.AddSystem<engine::PhysicsSystem>(); }
  World world;
  std::array<RaycastHit2D, 16> hits{};
};

struct GapCase {
  const char* shape;
  float gap;
};

class GapTable : public ColliderCast, public ::testing::WithParamInterface<GapCase> {};

// Ground top at y = 0; the moving shape's lowest point `gap` above it, off the ground's centre.
TEST_P(GapTable, FallingShapeMeetsTheGroundAtExactlyTheGap) {
  const GapCase c = GetParam();
  MakeStaticBox(world, {0.0f, -0.5f}, {10.0f, 1.0f}, "Ground");
  auto body = std::string(c.shape) == "box"
                  ? MakeBoxBody(world, {0.3f, 0.5f + c.gap}, {1.0f, 1.0f}, RigidbodyType2D::Kinematic)
                  : MakeCircleBody(world, {0.3f, 0.5f + c.gap}, 0.5f, RigidbodyType2D::Kinematic);

  const int n = body.collider->Cast({0.0f, -1.0f}, ContactFilter2D{}, hits, 2.0f);

  ASSERT_EQ(n, 1);
  EXPECT_NEAR(hits[0].distance, c.gap, kExact);
  EXPECT_EQ(hits[0].normal, (Vec2{0.0f, 1.0f}));  // exactly: flat ground must read as flat
  EXPECT_NEAR(hits[0].point.y, 0.0f, kExact);
  EXPECT_EQ(hits[0].collider->GetGameObject().Name(), "Ground");
  EXPECT_NEAR(hits[0].centroid.y, 0.5f, kExact);
}

// A slanted move meets the same ground after gap / sin(angle): Box2D's "+0.01" is wrong there.
TEST_P(GapTable, SlantedMoveTravelsTheGapOverTheSine) {
  const GapCase c = GetParam();
  MakeStaticBox(world, {0.0f, -0.5f}, {10.0f, 1.0f}, "Ground");
  auto body = std::string(c.shape) == "box"
                  ? MakeBoxBody(world, {0.3f, 0.5f + c.gap}, {1.0f, 1.0f}, RigidbodyType2D::Kinematic)
                  : MakeCircleBody(world, {0.3f, 0.5f + c.gap}, 0.5f, RigidbodyType2D::Kinematic);
  const Vec2 direction = Vec2{1.0f, -2.0f}.Normalized();

  ASSERT_EQ(body.collider->Cast(direction, ContactFilter2D{}, hits, 3.0f), 1);
  EXPECT_NEAR(hits[0].distance, c.gap / -direction.y, kExact);
  EXPECT_NEAR(hits[0].normal.y, 1.0f, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Gaps, GapTable,
                         ::testing::Values(GapCase{"box", 0.0f}, GapCase{"box", 0.005f}, GapCase{"box", 0.01f},
                                           GapCase{"box", 0.015f}, GapCase{"box", 0.02f}, GapCase{"box", 1.0f},
                                           GapCase{"circle", 0.0f}, GapCase{"circle", 0.005f},
                                           GapCase{"circle", 0.01f}, GapCase{"circle", 0.015f},
                                           GapCase{"circle", 0.02f}, GapCase{"circle", 1.0f}),
                         [](const auto& info) {
                           return std::string(info.param.shape) + "_gap_" +
                                  std::to_string(static_cast<int>(std::lround(info.param.gap * 1000)));
                         });

// A ledge beside the path, its near face `gap` off the line the moving box's side sweeps
// along, its corner 0.25 ahead: the boxes meet corner to corner when the gap is within the
// contact tolerance (1e-5), and never otherwise. Whatever cheap tests come before the exact
// cast must keep the first kind.
struct LedgeCase {
  const char* name;
  Vec2 direction;
  Vec2 origin;
  float gap;
  bool hits;
};

class LedgeTable : public ColliderCast, public ::testing::WithParamInterface<LedgeCase> {};

TEST_P(LedgeTable, LedgeJustBesideThePathIsMetAtItsCorner) {
  const LedgeCase c = GetParam();
  // The moving box's leading face 0.25 short of the ledge's near corner along `direction`,
  // its side (the one turned towards `side`) `gap` short of the ledge across it.
  const Vec2 side{c.direction.y == 0.0f ? 0.0f : 1.0f, c.direction.y == 0.0f ? 1.0f : 0.0f};
  const Vec2 ledge = c.origin + c.direction * 1.25f + side * (1.0f + c.gap);
  MakeStaticBox(world, ledge, {1.0f, 1.0f}, "Ledge");
  auto body = MakeBoxBody(world, c.origin, {1.0f, 1.0f}, RigidbodyType2D::Kinematic);

  const int n = body.collider->Cast(c.direction, ContactFilter2D{}, hits, 1.0f);

  if (!c.hits) {
    EXPECT_EQ(n, 0);
    return;
  }
  ASSERT_EQ(n, 1);
  EXPECT_EQ(hits[0].collider->GetGameObject().Name(), "Ledge");
  EXPECT_NEAR(hits[0].distance, 0.25f, kExact);
}

INSTANTIATE_TEST_SUITE_P(
    Gaps, LedgeTable,
    ::testing::Values(LedgeCase{"down_touching", {0.0f, -1.0f}, {0.0f, 0.0f}, 0.0f, true},
                      LedgeCase{"down_within_tolerance", {0.0f, -1.0f}, {0.0f, 0.0f}, 5e-6f, true},
                      LedgeCase{"down_beyond_tolerance", {0.0f, -1.0f}, {0.0f, 0.0f}, 0.005f, false},
                      LedgeCase{"right_touching", {1.0f, 0.0f}, {0.0f, 0.0f}, 0.0f, true},
                      LedgeCase{"right_within_tolerance", {1.0f, 0.0f}, {0.0f, 0.0f}, 5e-6f, true},
                      LedgeCase{"right_beyond_tolerance", {1.0f, 0.0f}, {0.0f, 0.0f}, 0.005f, false},
                      LedgeCase{"down_far_along_touching", {0.0f, -1.0f}, {3000.0f, 100.0f}, 0.0f, true},
                      LedgeCase{"right_far_along_touching", {1.0f, 0.0f}, {3000.0f, 100.0f}, 0.0f, true}),
    [](const auto& info) { return std::string(info.param.name); });

using yolkrise::testing::PhysicsBody;

// Casts made one after another keep what they know of the world's fixtures; every change
// between two casts must reach the second one, also when a cast came in between.
struct ChangeCase {
  const char* name;
  void (*change)(World& world, PhysicsBody& block, const PhysicsBody& mover);
  int hits;       // with the default filter
  int hitsOfAll;  // with triggers too
};

// A cast of everything in between, after a collider far away came in; the change after it
// must still be seen.
void CastBetween(World& world, const PhysicsBody& mover) {
  MakeStaticBox(world, {50.0f, 0.0f}, {1.0f, 1.0f}, "FarAway");
  std::array<RaycastHit2D, 4> between{};
  mover.collider->Cast({0.0f, -1.0f}, ContactFilter2D::NoFilter(), between, 2.0f);
}

class ChangeTable : public ColliderCast, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ChangeTable, TheNextCastSeesTheBlockAsItIsNow) {
  const ChangeCase c = GetParam();
  auto block = MakeBoxBody(world, {0.0f, -0.5f}, {2.0f, 1.0f}, RigidbodyType2D::Kinematic, "Block");
  auto body = MakeBoxBody(world, {0.0f, 1.0f}, {1.0f, 1.0f}, RigidbodyType2D::Kinematic);
  ASSERT_EQ(body.collider->Cast({0.0f, -1.0f}, ContactFilter2D{}, hits, 2.0f), 1);

  c.change(world, block, body);

  EXPECT_EQ(body.collider->Cast({0.0f, -1.0f}, ContactFilter2D{}, hits, 2.0f), c.hits);
  EXPECT_EQ(body.collider->Cast({0.0f, -1.0f}, ContactFilter2D::NoFilter(), hits, 2.0f), c.hitsOfAll);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ChangeTable,
    ::testing::Values(
        ChangeCase{"made_a_trigger", [](World&, PhysicsBody& b, const PhysicsBody&) { b.collider->SetIsTrigger(true); },
                   0, 1},
        ChangeCase{"made_a_trigger_and_back",
                   [](World& w, PhysicsBody& b, const PhysicsBody& mover) {
                     b.collider->SetIsTrigger(true);
                     CastBetween(w, mover);
                     b.collider->SetIsTrigger(false);
                   },
                   1, 1},
        ChangeCase{"switched_off", [](World&, PhysicsBody& b, const PhysicsBody&) { b.body->SetSimulated(false); }, 0,
                   0},
        ChangeCase{"switched_off_and_on",
                   [](World& w, PhysicsBody& b, const PhysicsBody& mover) {
                     b.body->SetSimulated(false);
                     CastBetween(w, mover);
                     b.body->SetSimulated(true);
                   },
                   1, 1},
        ChangeCase{"collider_disabled",
                   [](World&, PhysicsBody& b, const PhysicsBody&) { b.collider->SetEnabled(false); }, 0, 0},
        ChangeCase{"collider_disabled_and_enabled",
                   [](World& w, PhysicsBody& b, const PhysicsBody& mover) {
                     b.collider->SetEnabled(false);
                     CastBetween(w, mover);
                     b.collider->SetEnabled(true);
                   },
                   1, 1},
        ChangeCase{"moved_away",
                   [](World&, PhysicsBody& b, const PhysicsBody&) { b.body->SetPosition({0.0f, -5.0f}); }, 0, 0},
        ChangeCase{"destroyed",
                   [](World& w, PhysicsBody& b, const PhysicsBody&) {
                     w.Destroy(b.object);
                     w.Step(0.0);
                   },
                   0, 0},
        ChangeCase{"second_block_made",
                   [](World& w, PhysicsBody&, const PhysicsBody&) {
                     MakeStaticBox(w, {0.0f, 0.2f}, {0.5f, 0.2f}, "Second");
                   },
                   2, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Two blocks side by side under the box, their tops flush: both are met at the same distance.
TEST_F(ColliderCast, BlocksMetAtTheSameDistanceAreBothReported) {
  MakeStaticBox(world, {-0.5f, -0.5f}, {1.0f, 1.0f}, "Left");
  MakeStaticBox(world, {0.5f, -0.5f}, {1.0f, 1.0f}, "Right");
  auto body = MakeBoxBody(world, {0.0f, 0.75f}, {1.0f, 1.0f}, RigidbodyType2D::Kinematic);

  ASSERT_EQ(body.collider->Cast({0.0f, -1.0f}, ContactFilter2D{}, hits, 1.0f), 2);
  EXPECT_EQ(hits[0].distance, hits[1].distance);
  EXPECT_NEAR(hits[0].distance, 0.25f, kExact);
  EXPECT_NE(hits[0].collider, hits[1].collider);
}

// Far along a level, world coordinates are large; the gaps must stay as exact as at the origin.
// The cast in any order gives the very hits of the cast, only those at the same distance maybe
// in another order; where the buffer fills, the same ones kept.
TEST_F(ColliderCast, TheCastInAnyOrderGivesTheSameHits) {
  MakeStaticBox(world, {-0.5f, -0.5f}, {1.0f, 1.0f}, "Left");     // tops flush at 0
  MakeStaticBox(world, {0.5f, -0.5f}, {1.0f, 1.0f}, "Right");
  MakeStaticBox(world, {0.0f, -2.5f}, {1.0f, 1.0f}, "Below");     // top at -2
  MakeStaticBox(world, {0.25f, -1.5f}, {0.5f, 1.0f}, "Between");  // top at -1, under Right
  MakeStaticBox(world, {0.0f, 0.0f}, {6.0f, 6.0f}, "Zone").SetIsTrigger(true);  // the box starts inside
  auto body = MakeBoxBody(world, {0.0f, 0.75f}, {1.0f, 1.0f}, RigidbodyType2D::Kinematic);
  engine::PhysicsWorld& physics = *engine::PhysicsSystem::ForComponent(*body.collider);
  auto sorted = [](std::span<const RaycastHit2D> found) {
    std::vector<std::tuple<float, std::string, float, float>> out;
    for (const RaycastHit2D& h : found)
      out.emplace_back(h.distance, h.collider->GetGameObject().Name(), h.normal.x, h.normal.y);
    std::sort(out.begin(), out.end());
    return out;
  };
  struct Case {
    const char* name;
    ContactFilter2D filter;
    std::size_t room;
  };
  const Case cases[] = {
      {"solids, room for all", ContactFilter2D{}, 16},
      {"triggers too, room for all", ContactFilter2D::NoFilter(), 16},
      {"solids, room for the two tied", ContactFilter2D{}, 2},
      {"triggers too, room for one", ContactFilter2D::NoFilter(), 1},
      {"triggers too, room for three", ContactFilter2D::NoFilter(), 3},
  };
  for (const Case& c : cases) {
    const std::span<RaycastHit2D> room(hits.data(), c.room);
    std::array<RaycastHit2D, 16> ordered{};
    const int n = body.collider->Cast({0.0f, -1.0f}, c.filter, std::span(ordered.data(), c.room), 5.0f);
    const int m = physics.CastAnyOrder(*body.collider, {0.0f, -1.0f}, 5.0f, c.filter, room);
    ASSERT_EQ(m, n) << c.name;
    EXPECT_EQ(sorted(std::span(hits.data(), static_cast<std::size_t>(m))),
              sorted(std::span(ordered.data(), static_cast<std::size_t>(n))))
        << c.name;
    for (int i = 1; i < m; ++i) EXPECT_LE(hits[i - 1].distance, hits[i].distance) << c.name;
  }
}

// The cast of some colliders gives the very hits of the cast in any order that are of those
// colliders, bit for bit: the others fill the buffer as they would (the wanted hits it drops
// are dropped), and where one collider meets the cast twice at one distance the whole cast
// decides which of its hits is kept.
struct ColliderCastSomeLayout {
  const char* name;
  void (*build)(World& world);
  std::size_t room;
};

void ColliderCastSomeCoins(World& world, int coins, float from, float to) {
  for (int i = 0; i < coins; ++i) {
    const float x = from + (to - from) * static_cast<float>(i) / static_cast<float>(std::max(coins - 1, 1));
    MakeStaticBox(world, {x, 0.5f + 0.01f * static_cast<float>(i % 5)}, {0.3f, 0.3f}, "Coin").SetIsTrigger(true);
  }
}

// Twenty coins ahead, and a wall behind them.
void ColliderCastSomeCrowd(World& world) {
  MakeStaticBox(world, {5.5f, 0.5f}, {1.0f, 4.0f}, "Wall");
  ColliderCastSomeCoins(world, 20, 1.0f, 3.0f);
}

void ColliderCastSomeEdge(World& world, const char* name, float x) {
  engine::GameObject& object = world.CreateGameObject(name);
  object.AddComponent<engine::EdgeCollider2D>().SetPoints({{x, -2.0f}, {x, 0.5f}, {x, 3.0f}});
}

TEST(ColliderCastSome, GivesTheHitsOfTheWholeCastThatAreOfTheWantedColliders) {
  const ColliderCastSomeLayout layouts[] = {
      {"a wall among coins and an egg",
       [](World& w) {
         MakeStaticBox(w, {4.5f, 0.5f}, {1.0f, 4.0f}, "Wall");
         MakeStaticBox(w, {2.5f, 0.4f}, {0.4f, 0.4f}, "Egg");
         ColliderCastSomeCoins(w, 3, 1.0f, 3.0f);
       },
       16},
      {"nothing wanted ahead", [](World& w) { ColliderCastSomeCoins(w, 4, 1.0f, 3.0f); }, 16},
      {"more coins ahead than the room, the wall behind them", ColliderCastSomeCrowd, 16},
      {"coins and the wall just too many for the room", ColliderCastSomeCrowd, 20},
      {"coins and the wall just in the room", ColliderCastSomeCrowd, 21},
      {"room for one, a coin nearer than the wall",
       [](World& w) {
         MakeStaticBox(w, {4.5f, 0.5f}, {1.0f, 4.0f}, "Wall");
         ColliderCastSomeCoins(w, 1, 1.0f, 1.0f);
       },
       1},
      {"a wall met twice at one distance",
       [](World& w) {
         ColliderCastSomeEdge(w, "WallEdge", 3.0f);
         ColliderCastSomeCoins(w, 3, 1.0f, 2.0f);
       },
       16},
      {"a fence met twice at one distance before two walls",
       [](World& w) {
         ColliderCastSomeEdge(w, "Fence", 2.0f);
         MakeStaticBox(w, {4.5f, 1.2f}, {1.0f, 1.0f}, "WallHigh");  // both left faces at 4
         MakeStaticBox(w, {4.5f, -0.2f}, {1.0f, 1.0f}, "WallLow");
       },
       16},
      {"a coin at the wall's distance",
       [](World& w) {
         MakeStaticBox(w, {4.5f, 0.5f}, {1.0f, 4.0f}, "Wall");
         MakeStaticBox(w, {4.15f, 0.5f}, {0.3f, 0.3f}, "Coin").SetIsTrigger(true);  // left face at 4, as the wall's
       },
       16},
  };
  const auto isWall = [](const engine::Collider2D& c) { return c.GetGameObject().Name().starts_with("Wall"); };
  const auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f); };
  using Seen = std::tuple<std::uint32_t, std::string, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t,
                          std::uint32_t, std::uint32_t, std::uint32_t>;
  const auto seen = [&](const RaycastHit2D& h) {
    return Seen{bits(h.distance), h.collider->GetGameObject().Name(), bits(h.normal.x), bits(h.normal.y),
                bits(h.point.x), bits(h.point.y), bits(h.centroid.x), bits(h.centroid.y), bits(h.fraction)};
  };
  for (const ColliderCastSomeLayout& layout : layouts) {
    for (const ContactFilter2D& filter : {ContactFilter2D::NoFilter(), ContactFilter2D{}}) {
      World world;
      world.AddSystem<engine::PhysicsSystem>();
      layout.build(world);
      auto body = MakeBoxBody(world, {0.0f, 0.5f}, {1.0f, 1.0f}, RigidbodyType2D::Kinematic);
      world.Step(0.02);
      engine::PhysicsWorld& physics = *engine::PhysicsSystem::ForComponent(*body.collider);
      std::vector<RaycastHit2D> whole(layout.room), some(layout.room);
      const int n = physics.CastAnyOrder(*body.collider, {1.0f, 0.0f}, 8.0f, filter, whole);
      const int m = physics.CastAnyOrderOf(*body.collider, {1.0f, 0.0f}, 8.0f, filter, some, isWall);
      std::vector<Seen> expected, got;
      for (const RaycastHit2D& hit : std::span(whole.data(), static_cast<std::size_t>(n)))
        if (isWall(*hit.collider)) expected.push_back(seen(hit));
      float nearest = 0.0f;
      for (const RaycastHit2D& hit : std::span(some.data(), static_cast<std::size_t>(m))) {
        EXPECT_LE(nearest, hit.distance) << layout.name << ": nearest first";
        nearest = hit.distance;
        got.push_back(seen(hit));
      }
      std::sort(expected.begin(), expected.end());
      std::sort(got.begin(), got.end());
      EXPECT_EQ(got, expected) << layout.name << (filter.useTriggers ? ", triggers too" : ", solids");
    }
  }
}

TEST_F(ColliderCast, GapsFarFromTheOriginStayExact) {
  MakeStaticBox(world, {3000.0f, 99.5f}, {10.0f, 1.0f}, "Ground");  // top at y = 100
  for (float gap : {0.005f, 0.01f, 0.02f}) {
    auto body = MakeBoxBody(world, {3000.3f, 100.5f + gap}, {1.0f, 1.0f}, RigidbodyType2D::Kinematic);
    ASSERT_EQ(body.collider->Cast({0.0f, -1.0f}, ContactFilter2D{}, hits, 1.0f), 1);
    EXPECT_NEAR(hits[0].distance, gap, 1e-4f) << "a y near 100 rounds to 8e-6";
    EXPECT_EQ(hits[0].normal, (Vec2{0.0f, 1.0f}));
    world.Destroy(body.object);
    world.Step(0.0);
  }
}

TEST_F(ColliderCast, MovesAlongOrAwayFromATouchedSurfaceAreFree) {
  MakeStaticBox(world, {0.0f, -0.5f}, {10.0f, 1.0f}, "Ground");
  for (float gap : {0.0f, 0.01f}) {
    auto body = MakeBoxBody(world, {0.0f, 0.5f + gap}, {1.0f, 1.0f}, RigidbodyType2D::Kinematic);
    EXPECT_EQ(body.collider->Cast({1.0f, 0.0f}, ContactFilter2D{}, hits, 1.0f), 0) << "along, gap " << gap;
    EXPECT_EQ(body.collider->Cast({-1.0f, 0.0f}, ContactFilter2D{}, hits, 1.0f), 0) << "along, gap " << gap;
    EXPECT_EQ(body.collider->Cast({0.0f, 1.0f}, ContactFilter2D{}, hits, 1.0f), 0) << "away, gap " << gap;
    world.Destroy(body.object);
    world.Step(0.0);
  }
}

TEST_F(ColliderCast, WallAheadGivesItsFaceNormalAndDistance) {
  MakeStaticBox(world, {3.0f, 0.0f}, {1.0f, 4.0f}, "Wall");  // left face at x = 2.5
  auto body = MakeBoxBody(world, {0.0f, 0.2f}, {1.0f, 1.0f}, RigidbodyType2D::Kinematic);
  ASSERT_EQ(body.collider->Cast({1.0f, 0.0f}, ContactFilter2D{}, hits, 5.0f), 1);
  EXPECT_NEAR(hits[0].distance, 2.0f, kExact);
  EXPECT_EQ(hits[0].normal, (Vec2{-1.0f, 0.0f}));
  EXPECT_NEAR(hits[0].fraction, 0.4f, 1e-5f);
  EXPECT_EQ(body.collider->Cast({1.0f, 0.0f}, ContactFilter2D{}, hits, 1.99f), 0) << "short of the wall";
}

TEST_F(ColliderCast, HitsComeNearestFirstOnePerColliderAndTheBufferKeepsTheNearest) {
  MakeStaticBox(world, {0.0f, -3.5f}, {4.0f, 1.0f}, "Far");     // top at -3
  MakeStaticBox(world, {0.0f, -1.5f}, {0.5f, 1.0f}, "Near");    // top at -1
  MakeStaticBox(world, {0.3f, -2.5f}, {0.5f, 1.0f}, "Middle");  // top at -2
  auto body = MakeBoxBody(world, {0.0f, 0.5f}, {1.0f, 1.0f}, RigidbodyType2D::Kinematic);

  ASSERT_EQ(body.collider->Cast({0.0f, -1.0f}, ContactFilter2D{}, hits, 10.0f), 3);
  EXPECT_EQ(hits[0].collider->GetGameObject().Name(), "Near");
  EXPECT_EQ(hits[1].collider->GetGameObject().Name(), "Middle");
  EXPECT_EQ(hits[2].collider->GetGameObject().Name(), "Far");
  EXPECT_NEAR(hits[2].distance, 3.0f, kExact);

  std::array<RaycastHit2D, 2> two{};
  ASSERT_EQ(body.collider->Cast({0.0f, -1.0f}, ContactFilter2D{}, two, 10.0f), 2);
  EXPECT_EQ(two[0].collider->GetGameObject().Name(), "Near");
  EXPECT_EQ(two[1].collider->GetGameObject().Name(), "Middle");
}

TEST_F(ColliderCast, OwnBodyIsSkippedAndTheFilterDecidesTriggersAndLayers) {
  MakeStaticBox(world, {0.0f, -0.5f}, {10.0f, 1.0f}, "Ground");
  auto& trigger = MakeStaticBox(world, {0.0f, 1.5f}, {2.0f, 0.5f}, "Trigger");
  trigger.SetIsTrigger(true);
  auto& hidden = MakeStaticBox(world, {0.0f, 1.0f}, {2.0f, 0.2f}, "OtherLayer");
  hidden.GetGameObject().SetLayer(9);
  auto body = MakeBoxBody(world, {0.0f, 3.0f}, {1.0f, 1.0f}, RigidbodyType2D::Kinematic);
  // A second collider of the same body, right below the first.
  engine::GameObject& foot = world.CreateGameObject("Foot", &body.object->GetTransform());
  foot.GetTransform().SetLocalPosition({0.0f, -1.0f, 0.0f});
  foot.AddComponent<engine::BoxCollider2D>().SetSize({0.5f, 0.5f});

  auto names = [&](int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += hits[i].collider->GetGameObject().Name() + " ";
    return s;
  };
  EXPECT_EQ(names(body.collider->Cast({0, -1}, ContactFilter2D{}, hits, 5.0f)), "OtherLayer Ground ");
  EXPECT_EQ(names(body.collider->Cast({0, -1}, ContactFilter2D::NoFilter(), hits, 5.0f)), "Trigger OtherLayer Ground ");
  ContactFilter2D layers;
  layers.useLayerMask = true;
  layers.layerMask = ~(1u << 9);
  EXPECT_EQ(names(body.collider->Cast({0, -1}, layers, hits, 5.0f)), "Ground ");
}

// Casts pick their candidates by the heights fixtures had when last sorted, allowing for the
// moves since: each move or turn below must be seen by the very next cast, whether it was
// small, large, or one of several small ones that add up.
struct MoveCase {
  const char* what;
  void (*change)(PhysicsBody& plank);
  float distance;  // to the plank's top, or < 0: out of reach
};

TEST_F(ColliderCast, BlocksMovedOrTurnedBetweenCastsAreMetWhereTheyAreNow) {
  // Scenery at many heights beside the path, so that the sorted list has something to skip.
  for (int i = 0; i < 12; ++i)
    MakeStaticBox(world, {20.0f, -20.0f + 3.0f * static_cast<float>(i)}, {1.0f, 1.0f}, "Scenery");
  auto plank = MakeBoxBody(world, {0.0f, -3.0f}, {4.0f, 0.2f}, RigidbodyType2D::Kinematic, "Plank");
  auto body = MakeBoxBody(world, {0.0f, 1.0f}, {1.0f, 1.0f}, RigidbodyType2D::Kinematic);  // bottom at 0.5
  world.Step(0.02);

  const MoveCase moves[] = {
      {"lying low", [](PhysicsBody&) {}, -1.0f},
      {"turned upright", [](PhysicsBody& p) { p.body->SetRotation(90.0f); }, 1.5f},
      {"laid down again", [](PhysicsBody& p) { p.body->SetRotation(0.0f); }, -1.0f},
      {"lifted in one go", [](PhysicsBody& p) { p.body->SetPosition({0.0f, -1.2f}); }, 1.6f},
      {"put at no number", [](PhysicsBody& p) { p.body->SetPosition({0.0f, std::nanf("")}); }, -1.0f},
      {"lifted from there", [](PhysicsBody& p) { p.body->SetPosition({0.0f, -1.2f}); }, 1.6f},
      {"dropped far", [](PhysicsBody& p) { p.body->SetPosition({0.0f, -30.0f}); }, -1.0f},
      {"brought back below reach", [](PhysicsBody& p) { p.body->SetPosition({0.0f, -2.4f}); }, -1.0f},
      {"lifted a little", [](PhysicsBody& p) { p.body->SetPosition({0.0f, -2.1f}); }, -1.0f},
      {"lifted a little more", [](PhysicsBody& p) { p.body->SetPosition({0.0f, -1.8f}); }, -1.0f},
      {"lifted into reach", [](PhysicsBody& p) { p.body->SetPosition({0.0f, -1.5f}); }, 1.9f},
      {"lowered out of reach", [](PhysicsBody& p) { p.body->SetPosition({0.0f, -1.7f}); }, -1.0f},
  };
  for (const MoveCase& m : moves) {
    m.change(plank);
    const int n = body.collider->Cast({0.0f, -1.0f}, ContactFilter2D{}, hits, 2.0f);
    if (m.distance < 0.0f) {
      EXPECT_EQ(n, 0) << m.what;
    } else {
      ASSERT_EQ(n, 1) << m.what;
      EXPECT_NEAR(hits[0].distance, m.distance, 1e-4f) << m.what;
    }
  }
}

// A body switched off, or without colliders, has nothing for the casts to look at while it is
// moved (pooled bodies are parked so, and moved every step); once it is on again, or has a
// collider, the very next cast meets it where it is.
TEST_F(ColliderCast, BodiesMovedWhileOffOrWithoutCollidersAreMetWhereTheyAreOnceOn) {
  for (int i = 0; i < 12; ++i)
    MakeStaticBox(world, {20.0f, -20.0f + 3.0f * static_cast<float>(i)}, {1.0f, 1.0f}, "Scenery");
  auto parked = MakeBoxBody(world, {0.0f, -30.0f}, {4.0f, 0.2f}, RigidbodyType2D::Kinematic, "Parked");
  engine::GameObject& bare = world.CreateGameObject("Bare");
  bare.GetTransform().SetPosition({0.0f, -40.0f, 0.0f});
  auto& bareBody = bare.AddComponent<engine::Rigidbody2D>();
  bareBody.SetBodyType(RigidbodyType2D::Kinematic);
  auto body = MakeBoxBody(world, {0.0f, 1.0f}, {1.0f, 1.0f}, RigidbodyType2D::Kinematic);  // bottom at 0.5
  world.Step(0.02);
  parked.body->SetSimulated(false);
  const auto castDown = [&] { return body.collider->Cast({0.0f, -1.0f}, ContactFilter2D{}, hits, 2.0f); };
  ASSERT_EQ(castDown(), 0);

  // Moved up in small steps while off, as a parked body falls, then switched on in reach.
  for (float y = -30.0f; y < -1.5f; y += 0.3f) parked.body->SetPosition({0.0f, y});
  parked.body->SetPosition({0.0f, -1.2f});
  EXPECT_EQ(castDown(), 0) << "switched off";
  parked.body->SetSimulated(true);
  ASSERT_EQ(castDown(), 1) << "switched on";
  EXPECT_NEAR(hits[0].distance, 1.6f, 1e-4f);
  parked.body->SetPosition({0.0f, -30.0f});
  EXPECT_EQ(castDown(), 0) << "moved away";

  // Moved without a collider, then given one.
  for (float y = -40.0f; y < -1.0f; y += 0.7f) bareBody.SetPosition({0.0f, y});
  bareBody.SetPosition({0.0f, -0.5f});
  EXPECT_EQ(castDown(), 0) << "without a collider";
  bare.AddComponent<engine::BoxCollider2D>().SetSize({4.0f, 0.2f});  // top at -0.4
  ASSERT_EQ(castDown(), 1) << "given a collider";
  EXPECT_NEAR(hits[0].distance, 0.9f, 1e-4f);
}

// The casts look at fixtures in the order of their heights when last sorted; bodies that swap
// places between casts (a few neighbours, or the whole order turned over) must all be met
// where they are now, nearest first.
TEST_F(ColliderCast, BodiesThatSwapPlacesAreMetWhereTheyAreNow) {
  constexpr int kPlanks = 24;
  std::vector<PhysicsBody> planks;
  for (int i = 0; i < kPlanks; ++i)
    planks.push_back(MakeBoxBody(world, {0.05f * static_cast<float>(i % 3), -1.0f - 0.5f * static_cast<float>(i)},
                                 {1.0f, 0.2f}, RigidbodyType2D::Kinematic, "Plank" + std::to_string(i)));
  auto body = MakeBoxBody(world, {0.0f, 1.0f}, {1.0f, 1.0f}, RigidbodyType2D::Kinematic);  // bottom at 0.5
  auto under = MakeBoxBody(world, {0.0f, -14.5f}, {1.0f, 1.0f}, RigidbodyType2D::Kinematic, "Under");  // top at -14
  world.Step(0.02);
  std::vector<int> slot(kPlanks);  // plank i sits at height slot[i]
  for (int i = 0; i < kPlanks; ++i) slot[static_cast<std::size_t>(i)] = i;
  const auto place = [&](bool step) {
    for (int i = 0; i < kPlanks; ++i)
      planks[static_cast<std::size_t>(i)].body->SetPosition(
          {0.05f * static_cast<float>(i % 3), -1.0f - 0.5f * static_cast<float>(slot[static_cast<std::size_t>(i)])});
    if (step) world.Step(0.02);
  };
  std::mt19937 draw(7);
  for (int round = 0; round < 12; ++round) {
    const bool overturned = round % 4 == 3;
    if (overturned) {
      for (int& s : slot) s = kPlanks - 1 - s;
    } else {
      for (int k = 0; k < 3; ++k) {
        const auto i = static_cast<std::size_t>(draw() % kPlanks);
        const auto j = std::find(slot.begin(), slot.end(), (slot[i] + 1) % kPlanks);
        std::swap(slot[i], *j);
      }
    }
    place(round % 2 == 0);
    // Tops at -0.9 - 0.5 * slot: within 6 below the bottom at 0.5 are slots 0 to 9; bottoms at
    // -1.1 - 0.5 * slot: within 6 above the top at -14 are slots 23 down to 14. Nearest first.
    for (const bool down : {true, false}) {
      const PhysicsBody& from = down ? body : under;
      const int n = from.collider->Cast({0.0f, down ? -1.0f : 1.0f}, ContactFilter2D{}, hits, 6.0f);
      ASSERT_EQ(n, 10) << "round " << round << (down ? ", down" : ", up");
      for (int k = 0; k < n; ++k) {
        const auto at = std::find(slot.begin(), slot.end(), down ? k : kPlanks - 1 - k) - slot.begin();
        EXPECT_EQ(hits[static_cast<std::size_t>(k)].collider->GetGameObject().Name(), "Plank" + std::to_string(at))
            << "round " << round << (down ? ", down" : ", up");
        EXPECT_NEAR(hits[static_cast<std::size_t>(k)].distance, 1.4f + 0.5f * static_cast<float>(k), 1e-4f)
            << "round " << round << (down ? ", down" : ", up");
      }
    }
  }
}

// A script moving a body in two legs casts the second from where the first ends, before the
// body is put there: that cast must be the very one it would make from there.
TEST_F(ColliderCast, CastFromAPositionIsTheCastOfTheBodyPutThere) {
  MakeStaticBox(world, {0.0f, -0.5f}, {10.0f, 1.0f}, "Ground");
  MakeStaticBox(world, {3.0f, 1.0f}, {1.0f, 2.0f}, "Wall");
  auto body = MakeBoxBody(world, {-2.0f, 3.0f}, {1.0f, 1.0f}, RigidbodyType2D::Kinematic);
  struct From {
    Vec2 position;
    Vec2 direction;
  };
  const From casts[] = {{{0.3f, 0.52f}, {0.0f, -1.0f}},  // just above the ground
                        {{1.9f, 0.51f}, {1.0f, 0.0f}},   // the wall ahead
                        {{2.2f, 0.6f}, {0.6f, -0.8f}},   // into the wall's corner and the ground
                        {{-1.0f, 6.0f}, {0.0f, 1.0f}}};  // nothing above
  for (const From& c : casts) {
    std::array<RaycastHit2D, 16> from{};
    const int n = body.collider->CastFrom(c.position, c.direction, ContactFilter2D{}, from, 1.0f);
    body.body->SetPosition(c.position);
    ASSERT_EQ(body.collider->Cast(c.direction, ContactFilter2D{}, hits, 1.0f), n);
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(from[i].collider, hits[i].collider);
      EXPECT_EQ(from[i].distance, hits[i].distance);
      EXPECT_EQ(from[i].normal, hits[i].normal);
      EXPECT_EQ(from[i].point, hits[i].point);
      EXPECT_EQ(from[i].centroid, hits[i].centroid);
    }
    body.body->SetPosition({-2.0f, 3.0f});
  }
}

TEST_F(ColliderCast, ChildColliderOfABodyFollowsTheBody) {
  MakeStaticBox(world, {0.0f, -0.5f}, {10.0f, 1.0f}, "Ground");
  auto body = MakeBoxBody(world, {0.0f, 4.0f}, {1.0f, 1.0f}, RigidbodyType2D::Kinematic);
  engine::GameObject& foot = world.CreateGameObject("Foot", &body.object->GetTransform());
  foot.GetTransform().SetLocalPosition({0.0f, -2.0f, 0.0f});
  auto& footBox = foot.AddComponent<engine::BoxCollider2D>();
  footBox.SetSize({1.0f, 1.0f});  // bottom at 1.5

  ASSERT_EQ(footBox.Cast({0, -1}, ContactFilter2D{}, hits, 5.0f), 1);
  EXPECT_NEAR(hits[0].distance, 1.5f, kExact);
  body.body->SetPosition({0.0f, 3.0f});
  ASSERT_EQ(footBox.Cast({0, -1}, ContactFilter2D{}, hits, 5.0f), 1);
  EXPECT_NEAR(hits[0].distance, 0.5f, kExact);
  EXPECT_NEAR(footBox.GetBounds().Min().y, 0.5f, kExact);
}

TEST_F(ColliderCast, MovedTerrainIsSeenAfterTheNextStep) {
  auto& ground = MakeStaticBox(world, {0.0f, -0.5f}, {10.0f, 1.0f}, "Ground");
  auto body = MakeBoxBody(world, {0.0f, 2.5f}, {1.0f, 1.0f}, RigidbodyType2D::Kinematic);
  ground.GetTransform().SetPosition({0.0f, 0.5f, 0.0f});
  world.Step(0.02);
  ASSERT_EQ(body.collider->Cast({0, -1}, ContactFilter2D{}, hits, 5.0f), 1);
  EXPECT_NEAR(hits[0].distance, 1.0f, kExact);
}

}  // namespace
