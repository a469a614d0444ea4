/*
 * Flies one hand-built bullet through a small physics world and checks what it collects, what
 * stops it and when it asks to be removed. The fixture sets up the screen, the game state and the
 * camera first, then wires the bullet's components together and counts its removal events. The
 * tests place a tagged trigger in the path, spawn the bullet and step whole frames. The last test
 * skips the flight and asks the collision handler directly how it classes each tag.
 */
#include <gtest/gtest.h>

#include "engine/loop/world.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"
#include "gameplay/bullets/bullet_collision_handler.hpp"
#include "gameplay/bullets/bullet_controller.hpp"
#include "gameplay/collision/tagged_object.hpp"
#include "gameplay/facades/analytics_game_data_service.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/pooling/poolable_object.hpp"
#include "tests/support/physics_builders.hpp"
#include "tests/support/set_field.hpp"
#include "tests/support/test_wallet.hpp"

namespace {

using engine::Vec2;
using yolkrise::BulletController;
using yolkrise::GameFlowManager;
using yolkrise::ObjectTag;
using yolkrise::TaggedObject;
using yolkrise::testing::SetField;

constexpr double kFrame = 1.0 / 60.0;

class BulletTest : public ::testing::Test {
 protected:
  BulletTest() {
    engine::Screen::SetSize(1280, 720);
    yolkrise::GameStateUtility::State = yolkrise::GameState::InGame;
    world.AddSystem<engine::PhysicsSystem>();
    engine::GameObject& camera = world.CreateGameObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    // Half the view's width is 4.5 * 1280 / 720 = 8, measured from a camera at x 0.
    camera.AddComponent<engine::Camera>().SetOrthographicSize(4.5f);  // right edge at 8
    // A bullet as its prefab has it: a trigger box on a body, with its poolable root.
    auto shot = yolkrise::testing::MakeBoxBody(world, {0.0f, 0.0f}, {0.3f, 0.3f}, engine::RigidbodyType2D::Kinematic,
                                               "Bullet");
    shot.collider->SetIsTrigger(true);
    shot.object->AddComponent<TaggedObject>().SetTag(ObjectTag::FeverBullet);
    auto& poolable = shot.object->AddComponent<yolkrise::PoolableObject>();
    // A plain count rather than a flag, so that a bullet reporting its removal twice fails the
    // tests.
    poolable.PooledObjectRemove.Add([this] { ++removals; });
    bullet = &shot.object->AddComponent<BulletController>();
    // These components are put together in code, so the references between them are filled in by
    // field name.
    SetField(*bullet, "_Poolable", engine::Ref<yolkrise::PoolableObject>(&poolable));
    SetField(*bullet, "_BoxCollider2D", engine::Ref<engine::BoxCollider2D>(static_cast<engine::BoxCollider2D*>(shot.collider)));
    SetField(*bullet, "_Rigidbody2D", engine::Ref<engine::Rigidbody2D>(shot.body));
    auto& handler = shot.object->AddComponent<yolkrise::BulletCollisionHandler>();
    SetField(handler, "_BulletController", engine::Ref<BulletController>(bullet));
  }

  // Places a static trigger half a unit wide, so one centred at x 3 covers 2.75 to 3.25 on the
  // bullet's path along y 0.
  engine::GameObject& Thing(Vec2 centre, ObjectTag tag, const char* name) {
    auto& box = yolkrise::testing::MakeStaticBox(world, centre, {0.5f, 0.5f}, name);
    box.SetIsTrigger(true);
    box.GetGameObject().AddComponent<TaggedObject>().SetTag(tag);
    return box.GetGameObject();
  }

  void Fly(int frames) {
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
  }

  // Members are destroyed in reverse order, so the wallet and the counter outlive the world whose
  // bullet callback writes to the counter.
  yolkrise::testing::TestWallet wallet;
  int removals = 0;
  engine::World world;
  BulletController* bullet = nullptr;
};

TEST_F(BulletTest, APassedCoinIsCollectedAndTheBulletFliesOnUntilItLeavesTheViewOnce) {
  Thing({3.0f, 0.0f}, ObjectTag::DroppedCoin, "Coin");
  bullet->OnObjectSpawn();
  Fly(30);  // 5 units: through the coin
  EXPECT_EQ(wallet.coins, 1);
  EXPECT_EQ(GameFlowManager::AnalyticsGameData().CoinsEarnedInLevel, 1);
  EXPECT_EQ(world.FindGameObject("Coin"), nullptr);
  EXPECT_EQ(removals, 0);
  // Another full second takes the bullet to about x 15, and the count must still be one although
  // it keeps moving outside the view.
  Fly(60);  // well past 8 + 1
  EXPECT_GT(bullet->GetTransform().Position().x, 9.0f);
  EXPECT_EQ(removals, 1);
}

TEST_F(BulletTest, ASpikeBlockStopsTheBullet) {
  Thing({3.0f, 0.0f}, ObjectTag::TerrainSpike, "Spike");
  bullet->OnObjectSpawn();
  Fly(30);
  // Without the spike the bullet would be near x 5 by now, well short of the view's edge at 8, so
  // this removal comes from the hit.
  EXPECT_EQ(removals, 1);
  EXPECT_EQ(wallet.coins, 0);
}

TEST_F(BulletTest, ClassificationOfWhatABulletMeets) {
  struct Case {
    ObjectTag tag;
    yolkrise::CollisionResult result;
  };
  engine::GameObject& object = world.CreateGameObject("Tagged");
  auto& tagged = object.AddComponent<TaggedObject>();
  for (const Case c : {Case{ObjectTag::TerrainStatic, yolkrise::CollisionResult::BulletHit},
                       Case{ObjectTag::TerrainIndestructible, yolkrise::CollisionResult::BulletHit},
                       Case{ObjectTag::Enemy, yolkrise::CollisionResult::BulletHit},
                       Case{ObjectTag::DroppedCoin, yolkrise::CollisionResult::CoinPick},
                       Case{ObjectTag::PlayerHead, yolkrise::CollisionResult::None}}) {
    // One component is retagged for each row, so the answer has to follow the tag it holds at that
    // moment.
    tagged.SetTag(c.tag);
    EXPECT_EQ(yolkrise::BulletCollisionHandler::ClassifyCollision(&tagged), c.result) << static_cast<int>(c.tag);
  }
  // An object without a tag component is passed as null and counts as meeting nothing.
  EXPECT_EQ(yolkrise::BulletCollisionHandler::ClassifyCollision(nullptr), yolkrise::CollisionResult::None);
}

}  // namespace
