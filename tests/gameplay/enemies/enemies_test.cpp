/*
 * Kills, resets and animates enemies in a bare world with physics, and checks the coins, points
 * and enemy counts that follow. A touch goes from a tagged body through the physics step to the
 * collision handler on the enemy's collider, which passes it on to the enemy; its coins then
 * arrive in the wallet over later steps. What a touch does depends on the game type, so the tests
 * that touch an enemy set the type first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/config/app_config_holder.hpp"
#include "core/config/shared_app_config.hpp"
#include "core/features/player_settings_data.hpp"
#include "core/startup/game_context.hpp"
#include "engine/loop/world.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "gameplay/collision/tagged_object.hpp"
#include "gameplay/enemies/enemy_collision_handler.hpp"
#include "gameplay/enemies/enemy_trigger_handler.hpp"
#include "gameplay/enemies/ground_enemy_controller.hpp"
#include "gameplay/facades/analytics_game_data_service.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/level_pieces/level_piece_base_script.hpp"
#include "gameplay/terrain/terrain_controller.hpp"
#include "tests/support/coin_flight_wallet.hpp"
#include "tests/support/physics_builders.hpp"
#include "tests/support/set_field.hpp"

namespace {

using engine::Vec2;
using yolkrise::BaseEnemyController;
using yolkrise::GameFlowManager;
using yolkrise::GameType;
using yolkrise::ObjectTag;
using yolkrise::TaggedObject;
using yolkrise::testing::SetField;

// Sixty steps make one second, thirty half a second.
constexpr double kFrame = 1.0 / 60.0;

class EnemiesTest : public ::testing::Test {
 protected:
  EnemiesTest() {
    auto config = std::make_shared<yolkrise::SharedAppConfig>();
    // The two rewards differ, so that an amount paid tells which of them was used.
    config->GameConfig.MiniGameEnemyKillCoinReward = 5;
    config->GameConfig.EnemyRewardedKillCoinAmount = 3;
    vantrel::AppConfigHolder::SetConfig(std::move(config));
    world.AddSystem<engine::PhysicsSystem>();
    auto& context = world.CreateGameObject("GameContext").AddComponent<yolkrise::GameContext>();
    context.SetPlayerSettings(std::make_shared<vantrel::features::PlayerSettingsData>());
  }

  // A ground enemy whose trigger collider carries the collision handler.
  yolkrise::GroundEnemyController& Enemy(Vec2 centre, bool rewarded, bool animateSpawn = false) {
    engine::GameObject& object = world.CreateGameObject("Enemy");
    object.GetTransform().SetPosition({centre.x, centre.y, 0.0f});
    auto& enemy = object.AddComponent<yolkrise::GroundEnemyController>();
    // The collider sits on an object of its own, so the handler added to it below needs
    // _EnemyController to reach the enemy.
    auto& collider = yolkrise::testing::MakeStaticBox(world, centre, {1.0f, 1.0f}, "EnemyCollider");
    collider.SetIsTrigger(true);
    SetField(enemy, "_Collider2D", engine::Ref<engine::Collider2D>(&collider));
    SetField(enemy, "_SpriteRenderer", engine::Ref<engine::SpriteRenderer>(&object.AddComponent<engine::SpriteRenderer>()));
    SetField(enemy, "_IsRewardedEnemy", rewarded);
    SetField(enemy, "_ShouldAnimateSpawn", animateSpawn);
    // How far below its place a rising enemy hides: one placed at y 2.0 waits at 1.0.
    SetField(enemy, "_EnemyHeight", 1.0f);
    collider.GetGameObject().AddComponent<TaggedObject>().SetTag(ObjectTag::Enemy);
    auto& handler = collider.GetGameObject().AddComponent<yolkrise::EnemyCollisionHandler>();
    SetField(handler, "_EnemyController", engine::Ref<BaseEnemyController>(&enemy));
    return enemy;
  }

  // Gravity is off so that the body stays over the enemy while the two steps let physics report
  // the overlap and the handler react.
  void Touch(ObjectTag tag, Vec2 at) {
    auto body = yolkrise::testing::MakeBoxBody(world, at, {0.3f, 0.3f}, engine::RigidbodyType2D::Dynamic, "Toucher");
    body.body->SetGravityScale(0.0f);
    body.object->AddComponent<TaggedObject>().SetTag(tag);
    world.Step(kFrame);
    world.Step(kFrame);
  }

  // Declared before the world and so destroyed after it, which keeps the wallet alive while the
  // enemies go.
  yolkrise::testing::CoinFlightWallet wallet;
  engine::World world;
};

TEST_F(EnemiesTest, AMiniGameKillPaysItsCoinsAboutATenthOfASecondApartAndCountsThemOnce) {
  GameFlowManager::SetGameType(GameType::MiniGame);
  auto& enemy = Enemy({3.0f, 0.0f}, false);
  world.Step(kFrame);
  EXPECT_EQ(GameFlowManager::EncounteredEnemyCount(), 1);
  Touch(ObjectTag::PlayerHead, {3.0f, 0.0f});  // in a mini-game the head kills
  EXPECT_TRUE(enemy.IsDead());
  // One second is enough for five coins: four gaps of at most about 0.133 seconds add up to
  // roughly 0.53.
  for (int i = 0; i < 60; ++i) world.Step(kFrame);
  EXPECT_EQ(GameFlowManager::MiniGameDefeatedEnemyCount(), 1);
  ASSERT_EQ(wallet.coins, 5);
  ASSERT_EQ(wallet.paidAt.size(), 5u);
  for (std::size_t i = 1; i < wallet.paidAt.size(); ++i) {
    const double gap = wallet.paidAt[i] - wallet.paidAt[i - 1];
    // Coins are paid on a step, so a gap can run past 0.1 by up to two frames but may not fall
    // short of it; 1e-9 absorbs rounding in the times.
    EXPECT_GE(gap, 0.1 - 1e-9);
    EXPECT_LE(gap, 0.1 + 2 * kFrame + 1e-9);
  }
  EXPECT_EQ(GameFlowManager::AnalyticsGameData().CoinsEarnedInLevel, 5);
  EXPECT_EQ(GameFlowManager::AnalyticsGameData().PointsEarnedInLevel, 0);  // no score event in a mini-game
}

TEST_F(EnemiesTest, AFeverBulletKillsARewardedEnemyThatPaysAndScoresOnceWithoutFalling) {
  GameFlowManager::SetGameType(GameType::Normal);
  auto& enemy = Enemy({3.0f, 0.0f}, true);
  Touch(ObjectTag::FeverBullet, {3.0f, 0.0f});
  EXPECT_TRUE(enemy.IsDead());
  for (int i = 0; i < 60; ++i) world.Step(kFrame);
  // 3 is the rewarded amount, not the 5 of a mini-game, and the full second before it leaves time
  // for a second payment to show up if the kill were counted twice.
  EXPECT_EQ(wallet.coins, 3);
  EXPECT_EQ(GameFlowManager::AnalyticsGameData().CoinsEarnedInLevel, 3);
  EXPECT_EQ(GameFlowManager::AnalyticsGameData().PointsEarnedInLevel, 1);
  EXPECT_EQ(GameFlowManager::MiniGameDefeatedEnemyCount(), 0);
}

TEST_F(EnemiesTest, TheHeadOutsideFeverMakesARewardedEnemyFallWithoutScoreOrCoins) {
  GameFlowManager::SetGameType(GameType::Normal);
  auto& enemy = Enemy({3.0f, 0.0f}, true);
  // The same touch paid coins in the mini-game test; in a normal game it kills without a reward.
  Touch(ObjectTag::PlayerHead, {3.0f, 0.0f});
  EXPECT_TRUE(enemy.IsDead());
  EXPECT_TRUE(enemy.GetGameObject().GetComponent<engine::SpriteRenderer>()->Enabled());  // falls visibly
  for (int i = 0; i < 30; ++i) world.Step(kFrame);
  EXPECT_EQ(wallet.coins, 0);
  EXPECT_EQ(GameFlowManager::AnalyticsGameData().PointsEarnedInLevel, 0);
  enemy.ResetEnemy();
  EXPECT_FALSE(enemy.IsDead());
}

TEST_F(EnemiesTest, AGroundEnemyRisesOnceFromBelowAndHidesAgainOnReset) {
  GameFlowManager::SetGameType(GameType::Normal);
  auto& enemy = Enemy({3.0f, 2.0f}, false, true);
  world.Step(kFrame);
  // An enemy that animates its spawn starts hidden: after the first step it is down from 2.0 by
  // its height of 1.0.
  EXPECT_FLOAT_EQ(enemy.GetTransform().LocalPosition().y, 1.0f);  // hidden one height below
  enemy.HandleAnimationInitialization();
  enemy.HandleAnimationInitialization();  // a second entry while rising changes nothing
  for (int i = 0; i < 30; ++i) world.Step(kFrame);
  EXPECT_FLOAT_EQ(enemy.GetTransform().LocalPosition().y, 2.0f);
  enemy.ResetEnemy();
  EXPECT_FLOAT_EQ(enemy.GetTransform().LocalPosition().y, 1.0f);
  // The reset makes the rise available again; without that the enemy would stay at 1.0.
  enemy.HandleAnimationInitialization();
  for (int i = 0; i < 30; ++i) world.Step(kFrame);
  EXPECT_FLOAT_EQ(enemy.GetTransform().LocalPosition().y, 2.0f);
}

TEST_F(EnemiesTest, GrantedCoinsCountTheirAmountAndANegativeGrantChangesNothing) {
  GameFlowManager::AddCoins(7);
  // More than the 7 granted before, so subtracting would give -43 and clamping at zero would give
  // 0; both differ from the expected 7.
  GameFlowManager::AddCoins(-50);
  GameFlowManager::AddCoins(0);
  EXPECT_EQ(wallet.coins, 7);
  EXPECT_EQ(GameFlowManager::AnalyticsGameData().CoinsEarnedInLevel, 7);
}

TEST_F(EnemiesTest, APieceResetBringsBackItsKilledEnemiesAndDestroyedBlocks) {
  GameFlowManager::SetGameType(GameType::Normal);
  engine::GameObject& piece = world.CreateGameObject("Piece");
  auto& script = piece.AddComponent<yolkrise::LevelPieceBaseScript>();
  auto& enemy = Enemy({3.0f, 0.0f}, false);
  // Enemy builds its object at the root of the world; as a child of the piece it becomes one that
  // the piece's reset has to bring back.
  enemy.GetTransform().SetParent(&piece.GetTransform());
  engine::GameObject& blockObject = world.CreateGameObject("Block", &piece.GetTransform());
  auto& block = blockObject.AddComponent<yolkrise::TerrainController>();
  auto& blockCollider = yolkrise::testing::MakeStaticBox(world, {6.0f, 0.0f}, {1.0f, 1.0f}, "BlockCollider");
  SetField(block, "_Collider", engine::Ref<engine::Collider2D>(&blockCollider));
  world.Step(kFrame);
  enemy.HandleEnemyDeath();
  block.HandleTerrainDestruction();
  // Without these two the checks after the reset could pass on an enemy and a block that were
  // never gone.
  ASSERT_TRUE(enemy.IsDead());
  ASSERT_FALSE(block.IsIntact());
  script.ResetLevelPiece();
  EXPECT_FALSE(enemy.IsDead());
  EXPECT_TRUE(block.IsIntact());
}

}  // namespace
