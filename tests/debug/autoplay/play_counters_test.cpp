/*
 * Checks that the play counters turn the game's static run reports into numbers of bullets, kills
 * and destroyed blocks. The fixture builds real controllers in a world, and the steps call their
 * methods as play would; the controllers raise the reports and the counters add them up. Taking
 * the counts also starts them again from zero, so a step sees just its own events. The steps share
 * one world and depend on their order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "debug/autoplay/play_counters.hpp"
#include "engine/loop/world.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "gameplay/bullets/bullet_controller.hpp"
#include "gameplay/enemies/ground_enemy_controller.hpp"
#include "gameplay/game_state/run_reports.hpp"
#include "gameplay/terrain/terrain_controller.hpp"
#include "tests/support/physics_builders.hpp"
#include "tests/support/set_field.hpp"

namespace {

using yolkrise::PlayCounters;
using yolkrise::PlayCounts;
using yolkrise::testing::SetField;

// An enemy, a rewarded enemy, a block and a bullet as the game has them, with the counters
// listening.
class PlayCountersTest : public ::testing::Test {
 public:
  PlayCountersTest() {
    world.AddSystem<engine::PhysicsSystem>();
    enemy = &Enemy({0.0f, 0.0f}, false);
    rewarded = &Enemy({3.0f, 0.0f}, true);
    auto& collider = yolkrise::testing::MakeStaticBox(world, {6.0f, 0.0f}, {1.0f, 1.0f}, "Block");
    block = &collider.GetGameObject().AddComponent<yolkrise::TerrainController>();
    // The controllers get their references by field name here, since no prefab fills them in.
    SetField(*block, "_Collider", engine::Ref<engine::Collider2D>(&collider));
    bullet = &world.CreateGameObject("Bullet").AddComponent<yolkrise::BulletController>();
  }

  // The collider sits on an object of its own, so the controller reaches it only through the field
  // set below.
  yolkrise::GroundEnemyController& Enemy(engine::Vec2 centre, bool isRewarded) {
    engine::GameObject& object = world.CreateGameObject("Enemy");
    auto& controller = object.AddComponent<yolkrise::GroundEnemyController>();
    auto& collider = yolkrise::testing::MakeStaticBox(world, centre, {1.0f, 1.0f}, "EnemyCollider");
    SetField(controller, "_Collider2D", engine::Ref<engine::Collider2D>(&collider));
    SetField(controller, "_SpriteRenderer", engine::Ref<engine::SpriteRenderer>(&object.AddComponent<engine::SpriteRenderer>()));
    SetField(controller, "_IsRewardedEnemy", isRewarded);
    return controller;
  }

  // The world holds the objects behind the pointers below, so they are valid only as long as it
  // lives.
  engine::World world;
  yolkrise::GroundEnemyController* enemy = nullptr;
  yolkrise::GroundEnemyController* rewarded = nullptr;
  yolkrise::TerrainController* block = nullptr;
  yolkrise::BulletController* bullet = nullptr;
};

struct Step {
  const char* what;
  // The step gets the fixture as an argument and runs outside its class, which is why the
  // fixture's members are public.
  std::function<void(PlayCountersTest&)> play;
  int bullets;
  int kills;
  int destroyed;
};

TEST_F(PlayCountersTest, EachThingCountsOnceWhenItGoesAndAgainAfterItsPieceBringsItBack) {
  const std::vector<Step> steps = {
      {"nothing happened", [](PlayCountersTest&) {}, 0, 0, 0},
      {"two bullets leave the pool",
       [](PlayCountersTest& t) {
         // The same bullet spawned twice counts as two: spawning has no once-only rule, unlike a
         // death or a destruction.
         t.bullet->OnObjectSpawn();
         t.bullet->OnObjectSpawn();
       },
       2, 0, 0},
      {"an enemy is killed", [](PlayCountersTest& t) { t.enemy->HandleEnemyDeath(); }, 0, 1, 0},
      {"a dead enemy is hit again", [](PlayCountersTest& t) { t.enemy->HandleEnemyDeath(); }, 0, 0, 0},
      {"a rewarded enemy only falls", [](PlayCountersTest& t) { t.rewarded->HandleEnemyFallOffScreen(); }, 0, 0, 0},
      {"a fallen enemy is hit", [](PlayCountersTest& t) { t.rewarded->HandleEnemyDeath(); }, 0, 0, 0},
      {"a block is destroyed twice",
       [](PlayCountersTest& t) {
         t.block->HandleTerrainDestruction();
         // The block is already gone at the second call, so the step expects 1.
         t.block->HandleTerrainDestruction();
       },
       0, 0, 1},
      {"the piece brings both back and they go again",
       [](PlayCountersTest& t) {
         // Without the two resets the calls after them would count nothing, as the earlier steps
         // left both the enemy and the block gone.
         t.enemy->ResetEnemy();
         t.block->ResetTerrain();
         t.enemy->HandleEnemyDeath();
         t.block->HandleTerrainDestruction();
       },
       0, 1, 1},
  };
  // The counters hear reports only while they exist, so they are created before the first step is
  // played.
  PlayCounters counters;
  for (const Step& step : steps) {
    step.play(*this);
    const PlayCounts counts = counters.Take();
    EXPECT_EQ(counts.bulletsFired, step.bullets) << step.what;
    EXPECT_EQ(counts.enemiesKilled, step.kills) << step.what;
    EXPECT_EQ(counts.terrainDestroyed, step.destroyed) << step.what;
  }
}

TEST_F(PlayCountersTest, CountersStopListeningWhenTheyGo) {
  { PlayCounters counters; }
  // The reports are static and outlive the counters, so a subscription left behind would call into
  // a destroyed object at the next event.
  EXPECT_FALSE(yolkrise::RunReports::BulletFired.HasSubscribers());
  EXPECT_FALSE(yolkrise::RunReports::EnemyKilled.HasSubscribers());
  EXPECT_FALSE(yolkrise::RunReports::TerrainDestroyed.HasSubscribers());
}

}  // namespace
