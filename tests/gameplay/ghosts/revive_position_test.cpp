/*
 * Checks where a dead bird is put back into the level. Points ahead of the bird come from the
 * static RevivePointRegistry, while points already passed are remembered by the bird's own
 * handler. CalculateRevivePosition looks at the points ahead first, falls back to the passed ones
 * and stores a position or none; MovePlayerToRevivePosition then uses what was stored, so it has
 * to be called second. A further test checks that the death effect shows at the place of death and
 * is hidden by a reset.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/object/game_object.hpp"
#include "engine/scene/instantiate.hpp"
#include "gameplay/collision/tagged_object.hpp"
#include "gameplay/ghosts/death_effect_animation_handler.hpp"
#include "gameplay/ghosts/player_revive_position_handler.hpp"
#include "gameplay/ghosts/revive_controller.hpp"
#include "gameplay/ghosts/revive_point_registry.hpp"
#include "gameplay/reset/reset_manager_component.hpp"
#include "gameplay/reset/reset_manager_facade.hpp"
#include "tests/support/physics_builders.hpp"
#include "tests/support/presentation_world.hpp"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using yolkrise::PlayerRevivePositionHandler;
using yolkrise::RevivePointRegistry;

// Ground from x -5 to 10 and from 20 to 30, its top at y 0, with a gap between; the bird
// with its revive handler.
class RevivePositions : public ::testing::Test {
 protected:
  RevivePositions() {
    // The registry is static and shared by the tests, so it is emptied here and again in the
    // destructor.
    RevivePointRegistry::RevivePoints().clear();
    Ground({2.5f, -0.5f}, {15.0f, 1.0f});
    Ground({25.0f, -0.5f}, {10.0f, 1.0f});
    // The handler's Player refers to the prefab's own root, so moving the player moves m_bird
    // itself.
    m_world.Write("Bird.json", R"({"name": "Bird", "transform": {"position": {"x": 5, "y": 3, "z": -1}},
      "components": [{"type": "PlayerRevivePositionHandler", "fields": {"Player": {"ref": "."}}}]})");
    m_bird = engine::InstantiatePrefab("Bird");
    m_handler = m_bird->GetComponent<PlayerRevivePositionHandler>();
  }
  ~RevivePositions() override { RevivePointRegistry::RevivePoints().clear(); }

  void Ground(Vec2 centre, Vec2 size) {
    // A centre at x 2.5 with width 15 spans -5 to 10, and a centre at y -0.5 with height 1 puts
    // the top at 0.
    auto& box = yolkrise::testing::MakeStaticBox(m_world.world, centre, size, "Ground");
    box.GetGameObject().AddComponent<yolkrise::TaggedObject>().SetTag(yolkrise::ObjectTag::TerrainStatic);
  }
  GameObject& Passed(Vec3 at) {
    // The handler remembers the object, not a copy of its position, so a test can destroy a passed
    // point later.
    GameObject& point = m_world.world.CreateGameObject("Passed");
    point.GetTransform().SetPosition(at);
    m_handler->AddPassedCheckpoint(point);
    return point;
  }
  // Only x varies; the bird stays at y 3 and z -1. Each call works out the position afresh, so one
  // test can die several times.
  std::optional<Vec2> DieAt(float x) {
    m_bird->GetTransform().SetPosition({x, 3, -1});
    m_handler->CalculateRevivePosition();
    return m_handler->RevivePosition();
  }

  yolkrise::testing::PresentationWorld m_world;
  GameObject* m_bird = nullptr;
  PlayerRevivePositionHandler* m_handler = nullptr;
};

TEST_F(RevivePositions, TheNextPointAheadWithGroundWithinTenBelowIsChosen) {
  struct Case {
    const char* name;
    std::vector<Vec3> points;
    float birdX;
    std::optional<Vec2> expected;
  };
  // Points are tried in the order added, and the first that is not behind the bird and has ground
  // within ten below wins. With the ground at y 0, a point at y 10.5 is too high and one at 9.5 is
  // not; x 15 lies in the gap between 10 and 20.
  const Case cases[] = {
      {"a point at the bird's x qualifies, one just behind does not", {{4.999f, 1, 0}, {5, 1, 0}}, 5, Vec2{5, 1}},
      {"a point over the gap is skipped", {{15, 1, 0}, {25, 2, 0}}, 5, Vec2{25, 2}},
      {"in the order added, not the nearest", {{28, 1, 0}, {22, 1, 0}}, 5, Vec2{28, 1}},
      {"ground more than ten below is no ground", {{8, 10.5f, 0}, {9, 9.5f, 0}}, 5, Vec2{9, 9.5f}},
      {"a point at the origin is a real point", {{0, 0.5f, 0}, {0, 0, 0}}, -1, Vec2{0, 0.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Points left from the case before would come first in the order and could win.
    RevivePointRegistry::RevivePoints().clear();
    for (const Vec3& p : c.points) RevivePointRegistry::AddRevivePoint(p);
    EXPECT_EQ(DieAt(c.birdX), c.expected);
  }
}

TEST_F(RevivePositions, OnlyWhenNoneAheadQualifiesIsTheLastPassedPointUsed) {
  RevivePointRegistry::AddRevivePoint({15, 1, 0});  // ahead, over the gap
  Passed({1, 1, 0});
  Passed({8, 1, 0});
  Passed({12, 1, 0});
  GameObject& gone = Passed({9, 1, 0});
  m_world.world.Destroy(&gone);
  // Passed points are tried from the newest back: 9 is destroyed, 12 hangs over the gap, and 8 has
  // ground, so 1 is not reached.
  EXPECT_EQ(DieAt(14), (Vec2{8, 1}));  // the newest is gone, the next has no ground

  // A point ahead with ground takes over again, although the passed point at 8 would still do.
  RevivePointRegistry::AddRevivePoint({26, 1, 0});
  EXPECT_EQ(DieAt(14), (Vec2{26, 1}));
}

TEST_F(RevivePositions, WithNoPointThereIsNoRevivePositionEvenAtTheOrigin) {
  EXPECT_EQ(DieAt(5), std::nullopt);
  // The origin over ground is a place to revive, told apart from none.
  RevivePointRegistry::AddRevivePoint({0, 0, 0});
  // The ground starts at x -5, so the origin has ground right under it. An empty optional, not a
  // zero position, is what means none.
  EXPECT_EQ(DieAt(-2), (Vec2{0, 0}));
  m_handler->MovePlayerToRevivePosition();
  EXPECT_EQ(m_bird->GetTransform().Position(), (Vec3{0.01f, 0, -1}));
}

TEST_F(RevivePositions, TheBirdIsPutJustRightOfThePointKeepingItsDepth) {
  // No position has been worked out yet, so the call must leave the bird where the prefab put it.
  m_handler->MovePlayerToRevivePosition();  // nowhere to go yet
  EXPECT_EQ(m_bird->GetTransform().Position(), (Vec3{5, 3, -1}));
  RevivePointRegistry::AddRevivePoint({22, 4, 7});
  DieAt(21);
  m_handler->MovePlayerToRevivePosition();
  // The point's x grows by 0.01 and its y is taken as it is. Its z of 7 is ignored and the bird
  // keeps -1.
  EXPECT_EQ(m_bird->GetTransform().Position(), (Vec3{22.01f, 4, -1}));
}

TEST_F(RevivePositions, PointsAreListedOnceAndPassedPointsOnce) {
  for (const Vec3& p : {Vec3{1, 1, 0}, Vec3{1, 1, 0}, Vec3{1, 1, 1}, Vec3{1, 1.5f, 0}})
    RevivePointRegistry::AddRevivePoint(p);
  // The second {1, 1, 0} is dropped, while a difference in z or y alone makes a point of its own:
  // four calls, three points.
  EXPECT_EQ(RevivePointRegistry::RevivePoints().size(), 3u);
  GameObject& point = Passed({3, 1, 0});
  // The same object again, so the list must not grow.
  m_handler->AddPassedCheckpoint(point);
  EXPECT_EQ(m_handler->PassedCheckpoints().size(), 1u);
  m_handler->ClearPassedCheckpoints();
  EXPECT_TRUE(m_handler->PassedCheckpoints().empty());
}

TEST_F(RevivePositions, ARevivePointListsItselfAndIsRememberedWhenTheBirdPassesIt) {
  // The trigger spans x 7.5 to 8.5 and y -2 to 4, so both bodies, at heights 1 and 2, fly through
  // it.
  m_world.Write("Point.json", R"({"name": "RevivePoint", "transform": {"position": {"x": 8, "y": 1}},
    "components": [{"type": "BoxCollider2D", "fields": {"IsTrigger": true, "Size": {"x": 1, "y": 6}}},
                   {"type": "ReviveController"}]})");
  GameObject* point = engine::InstantiatePrefab("Point");
  auto bird = yolkrise::testing::MakeBoxBody(m_world.world, {2, 1}, {0.5f, 0.5f}, engine::RigidbodyType2D::Kinematic, "Flyer");
  auto& flyer = bird.object->AddComponent<PlayerRevivePositionHandler>();
  // It crosses the same trigger but has no revive handler, so the point must cope with a body that
  // cannot remember it.
  auto stranger = yolkrise::testing::MakeBoxBody(m_world.world, {2, 2}, {0.5f, 0.5f}, engine::RigidbodyType2D::Kinematic, "Stranger");
  m_world.Step(1, 0.02);
  // One step is enough for the point to list itself; no test code adds it to the registry.
  EXPECT_EQ(RevivePointRegistry::RevivePoints(), (std::vector<Vec3>{{8, 1, 0}}));
  bird.body->SetVelocity({10, 0});
  stranger.body->SetVelocity({10, 0});
  // 60 steps of 0.02 s at speed 10 carry the bodies about 12 units, from x 2 to about 14. At 0.2
  // units a step they cannot jump over a trigger one unit wide.
  m_world.Step(60, 0.02);
  // The bird overlaps the trigger for several steps, yet the point is remembered once.
  ASSERT_EQ(flyer.PassedCheckpoints().size(), 1u);
  EXPECT_EQ(flyer.PassedCheckpoints()[0].Get(), point);
  // Beyond the trigger's right edge at 8.5: the point noticed the bird without stopping it.
  EXPECT_GT(bird.object->GetTransform().Position().x, 9.0f);
}

TEST(DeathEffect, PlaysWhereTheBirdDiedAndIsSwitchedOffBeforeAReload) {
  yolkrise::testing::PresentationWorld world;
  GameObject& resets = world.world.CreateGameObject("Resets");
  auto& resetManager = resets.AddComponent<yolkrise::ResetManagerComponent>();
  // The reset manager is set up before the effect, because the reset near the end has to reach the
  // effect through it.
  resetManager.StartRoutine(resetManager.InitialiseComponent());
  world.Write("Effect.json", R"({"name": "DeathEffect", "components": [{"type": "DeathEffectAnimationHandler",
    "fields": {"DeathAnimationInstance": {"ref": "Puff"}}}], "children": [{"name": "Puff"}]})");
  GameObject* object = engine::InstantiatePrefab("Effect");
  auto& effect = *object->GetComponent<yolkrise::DeathEffectAnimationHandler>();
  effect.StartRoutine(effect.InitialiseComponent());
  GameObject& puff = *effect.DeathAnimationInstance();
  // Initialising hides the puff, so nothing shows until a death.
  EXPECT_FALSE(puff.ActiveSelf());
  effect.ShowDeathEffect({4, 2, 0});
  EXPECT_TRUE(puff.ActiveSelf());
  EXPECT_EQ(puff.GetTransform().Position(), (Vec3{4, 2, 0}));
  yolkrise::ResetManagerFacade::ResetComponentsBeforeSceneReload();
  EXPECT_FALSE(puff.ActiveSelf());
  // The manager belongs to this test's world, so the static facade must let go of it before the
  // world is destroyed.
  yolkrise::ResetManagerFacade::Register(nullptr);
}

}  // namespace
