/*
 * Plays shipped prefabs and pieces against a scripted bird or a fever bullet and checks points,
 * coins, movement and pooling. The fixture fills a configuration, registers the score, level and
 * fever managers, and starts the two pools before a test places anything. Tests then advance time
 * with Fly or plain steps and read the outcome from static services, the pools and the wallet.
 * Expected distances follow from speed times time at 60 frames a second, so changing a speed, a
 * duration or a start position shifts when a trigger is met.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/config/app_config_holder.hpp"
#include "core/config/shared_app_config.hpp"
#include "core/features/player_settings_data.hpp"
#include "core/startup/game_context.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/instantiate.hpp"
#include "gameplay/bullets/bullet_pool_manager_component.hpp"
#include "gameplay/bullets/bullet_pool_utility.hpp"
#include "gameplay/enemies/base_enemy_controller.hpp"
#include "gameplay/facades/analytics_game_data_service.hpp"
#include "gameplay/fever/fever_mode_manager_component.hpp"
#include "gameplay/fever/fever_mode_utility.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/levels/level_progression_manager_component.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "gameplay/score/score_manager_component.hpp"
#include "gameplay/score/score_utility.hpp"
#include "gameplay/terrain/moving_terrain_controller.hpp"
#include "gameplay/terrain/terrain_controller.hpp"
#include "gameplay/terrain/terrain_destruction_pool_manager_component.hpp"
#include "tests/gameplay/level_pieces/piece_test_world.hpp"
#include "tests/support/coin_flight_wallet.hpp"

namespace {

using engine::Vec3;
using yolkrise::GameFlowManager;
using yolkrise::GameType;
using yolkrise::ObjectTag;
using yolkrise::testing::kFrame;

constexpr int kFinishedLevels = 6;  // the shown level is 7
// The two rewards differ, so a wallet balance shows which of them was paid.
constexpr int kEnemyKillCoins = 3;
constexpr int kMiniGameKillCoins = 5;

// The shipped prefabs and level pieces in a running world, with the bullet and burst pools
// that the start scene puts under the game manager, a fever mode whose first tier
// multiplies by 3, and a player who has finished six levels.
class PieceContentScenario : public ::testing::Test {
 protected:
  PieceContentScenario() {
    config->GameConfig.ShootyModeTriggerCount = 1;
    config->GameConfig.ShootyModeDuration = 100.0f;
    config->GameConfig.TieredShootyModeMultiplier = "3/4/5";
    config->EnableFeatures.TieredShootyMode = true;
    config->GameConfig.EnemyRewardedKillCoinAmount = kEnemyKillCoins;
    config->GameConfig.MiniGameEnemyKillCoinReward = kMiniGameKillCoins;
    // The settings are complete before the configuration is handed over, and that happens before
    // the managers below are created and initialised.
    vantrel::AppConfigHolder::SetConfig(config);
    yolkrise::GameStateUtility::State = yolkrise::GameState::InGame;
    GameFlowManager::SetGameType(GameType::Normal);

    auto& manager = t.world.CreateGameObject("GameManager");
    manager.AddComponent<yolkrise::GameContext>().SetPlayerSettings(std::make_shared<vantrel::features::PlayerSettingsData>());
    progression = &manager.AddComponent<yolkrise::LevelProgressionManagerComponent>();
    progression->Data().TotalLevelsFinished = kFinishedLevels;
    yolkrise::LevelProgressionService::Register(progression);
    yolkrise::ScoreUtility::Register(&manager.AddComponent<yolkrise::ScoreManagerComponent>());
    fever = &manager.AddComponent<yolkrise::FeverModeManagerComponent>();
    fever->StartRoutine(fever->InitialiseComponent());
    bullets = &Pool<yolkrise::BulletPoolManagerComponent>(manager, "BulletPool", "Prefabs/Bullet");
    bursts = &Pool<yolkrise::TerrainDestructionPoolManagerComponent>(manager, "TerrainDestructionPool", "Prefabs/TerrainBurst");
    // Gives the new managers and pools one frame before a test places its objects.
    t.Step();
  }

  // Creates a child object holding a pool manager of type T. The prefab, the amount and the growth
  // flag are set before the initialising routine starts, since that routine works from them.
  template <class T>
  T& Pool(engine::GameObject& parent, const char* name, const char* prefab) {
    auto& pool = t.world.CreateGameObject(name, &parent.GetTransform()).AddComponent<T>();
    pool.Pool.ObjectToPool = engine::AssetRef<engine::Prefab>(prefab);
    pool.Pool.InitialAmount = 4;
    pool.Pool.Expandable = true;
    pool.StartRoutine(pool.InitialiseComponent());
    return pool;
  }

  engine::GameObject& Place(const std::string& prefab, Vec3 at) {
    engine::GameObject* object = engine::InstantiatePrefab(prefab);
    EXPECT_NE(object, nullptr) << prefab;
    object->GetTransform().SetPosition(at);
    return *object;
  }

  // A fever bullet fired from the bird's place, as the bird fires it.
  void Fire(Vec3 from) {
    // Taking a bullet from the pool is the shot itself. A failed ASSERT leaves only this helper,
    // so the calling test still runs on.
    ASSERT_NE(yolkrise::BulletPoolUtility::GetPoolableObject(from.x, from.y), nullptr);
  }

  // A stand-in for the bird (tagged as its head) flying right at `speed` for `seconds`.
  void Fly(engine::GameObject& bird, float speed, double seconds) {
    // Adding 0.5 rounds to the nearest frame: 0.2 s gives 12 frames even if the division lands
    // just under 12, where plain truncation would give 11.
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) {
      // Moving and stepping in turn lets physics see the whole path: at speed 5 the bird advances
      // about 0.083 a frame, much less than its width of 0.9.
      bird.GetTransform().Translate({speed * static_cast<float>(kFrame), 0.0f, 0.0f});
      t.Step();
    }
  }

  int Points() const { return GameFlowManager::AnalyticsGameData().PointsEarnedInLevel; }

  // Declared before the world: its teardown reaches the wallet and the configuration.
  yolkrise::testing::CoinFlightWallet wallet;
  std::shared_ptr<yolkrise::SharedAppConfig> config = std::make_shared<yolkrise::SharedAppConfig>();
  // True selects the shipped assets instead of an empty temporary folder.
  yolkrise::testing::PieceTestWorld t{true};
  // These four pointers do not own anything: the components belong to objects in the world and are
  // valid only as long as it is.
  yolkrise::LevelProgressionManagerComponent* progression = nullptr;
  yolkrise::FeverModeManagerComponent* fever = nullptr;
  yolkrise::BulletPoolManagerComponent* bullets = nullptr;
  yolkrise::TerrainDestructionPoolManagerComponent* bursts = nullptr;
};

struct BlockCase {
  const char* prefab;
  bool breaks;
};

// The scenario is already a ::testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class FeverBulletOnShippedBlock : public PieceContentScenario, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(FeverBulletOnShippedBlock, ACrateBreaksForTheShownLevelTimesTheTierAndStoneStandsUnharmed) {
  const BlockCase& c = GetParam();
  yolkrise::FeverModeUtility::ActivateFeverModeDirectly();
  // The expected score below is built on this multiplier, so the test stops here if the tier is
  // another one.
  ASSERT_EQ(yolkrise::FeverModeUtility::CurrentFeverModeTier().FeverModeScoreMultiplier, 3);
  engine::GameObject& block = Place(c.prefab, {5.0f, 0.5f, 0.0f});
  auto* terrain = block.GetComponent<yolkrise::TerrainController>();
  ASSERT_NE(terrain, nullptr);
  // Counted before the shot, so an equal count afterwards means the fired bullet has come back.
  const int pooledBullets = bullets->GetCurrentPoolCount();

  Fire({0.0f, 0.5f, 0.0f});
  for (int i = 0; i < 45; ++i) t.Step();  // 7.5 units at 10 a second: through the block's place
  EXPECT_EQ(!terrain->IsIntact(), c.breaks);
  // A broken block keeps its object and components and only stops being drawn, which is why it can
  // still be queried here.
  EXPECT_EQ(!block.GetComponent<engine::SpriteRenderer>()->Enabled(), c.breaks);
  // For the crate this is (6 + 1) * 3 = 21; for the stone it is 0.
  EXPECT_EQ(Points(), c.breaks ? (kFinishedLevels + 1) * 3 : 0);
  EXPECT_EQ(bullets->GetCurrentPoolCount(), pooledBullets) << "the block stops the bullet, which goes back to its pool";
  EXPECT_EQ(bursts->ActiveObjectCount(), c.breaks ? 1 : 0);
  // The burst plays out and goes back to its pool.
  for (int i = 0; i < 120; ++i) t.Step();
  EXPECT_EQ(bursts->ActiveObjectCount(), 0);
  EXPECT_EQ(t.log.CountAtLeast(engine::LogLevel::Warning), 0);
}

// The test names come from `breaks`, so a further case with the same flag would need another
// naming rule, as names must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Blocks, FeverBulletOnShippedBlock,
                         ::testing::Values(BlockCase{"Prefabs/BlockDestructible", true}, BlockCase{"Prefabs/BlockIndestructible", false}),
                         [](const auto& info) { return std::string(info.param.breaks ? "Crate" : "Stone"); });

// `points` is the expected value of both the level's points and the run's score, which the test
// compares separately.
struct ScoreCase {
  const char* name;
  GameType gameType;
  ObjectTag passing;
  int points;
};

class ShippedScoreTrigger : public PieceContentScenario, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(ShippedScoreTrigger, TheHeadPassingScoresOnceOutsideMiniGames) {
  const ScoreCase& c = GetParam();
  GameFlowManager::SetGameType(c.gameType);
  Place("Prefabs/ScoreTrigger", {4.0f, 0.0f, 0.0f});
  // At speed 5 for 2 seconds the runner goes from 0 to 10, well past the trigger at 4, so one
  // complete pass is covered.
  Fly(t.AddRunner({0.0f, 0.5f, 0.0f}, c.passing), 5.0f, 2.0);
  EXPECT_EQ(Points(), c.points);
  EXPECT_EQ(yolkrise::ScoreUtility::CurrentScore(), c.points) << "the run's score";
}

// No fever is active here, so a normal pass is worth the shown level alone, 6 + 1 = 7, while a
// daily challenge expects 25 for the same pass.
INSTANTIATE_TEST_SUITE_P(
    Passes, ShippedScoreTrigger,
    ::testing::Values(ScoreCase{"Head", GameType::Normal, ObjectTag::PlayerHead, kFinishedLevels + 1},
                      ScoreCase{"Egg", GameType::Normal, ObjectTag::PlayerBody, 0},
                      ScoreCase{"HeadInAMiniGame", GameType::MiniGame, ObjectTag::PlayerHead, 0},
                      ScoreCase{"HeadInADailyChallenge", GameType::DailyChallenge, ObjectTag::PlayerHead, 25}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PieceContentScenario, TheSinkingWallOfItsPieceMovesOnceWhenTheBirdComesNearAndStandsAgainAfterAReset) {
  // The pool has to exist before the static pool service is asked for a piece.
  t.AddPool();
  yolkrise::LevelPieceBaseScript* piece = yolkrise::LevelPiecePoolService::UnpoolLevelPiece("LP9");
  ASSERT_NE(piece, nullptr);
  auto* mover = piece->GetGameObject().GetComponentInChildren<yolkrise::MovingTerrainController>();
  ASSERT_NE(mover, nullptr);
  const engine::Transform* wall = mover->GetTransform().Find("Block");
  ASSERT_NE(wall, nullptr);

  // The second round repeats the checks on the recycled piece, which shows that pooling restores
  // the wall and also rearms its trigger.
  for (int round = 0; round < 2; ++round) {
    engine::GameObject& bird = t.AddRunner({-2.0f, 3.0f, 0.0f}, ObjectTag::PlayerHead);
    Fly(bird, 5.0f, 0.2);  // still 4 units before its trigger, 4 before the wall
    EXPECT_FALSE(mover->IsActivated()) << round;
    EXPECT_EQ(wall->LocalPosition().y, 0.0f) << round;
    // The first flight took the bird from -2 to -1; this one covers 9 more units, to x = 8.
    Fly(bird, 5.0f, 1.8);  // through the trigger: the wall sinks by 2 within 0.6 s
    EXPECT_TRUE(mover->IsActivated()) << round;
    EXPECT_FLOAT_EQ(wall->LocalPosition().y, -2.0f) << round;
    // Back through the trigger: no second move.
    bird.GetTransform().SetPosition({-2.0f, 3.0f, 0.0f});
    Fly(bird, 5.0f, 1.8);
    EXPECT_FLOAT_EQ(wall->LocalPosition().y, -2.0f) << round;
    // Each round makes its own bird, so the old one must not remain beside the piece when that is
    // taken out again.
    t.world.Destroy(&bird);

    // The piece goes back to the pool and comes out again as it was authored.
    ASSERT_TRUE(yolkrise::LevelPiecePoolService::PoolLevelPiece(*piece));
    EXPECT_FALSE(mover->IsActivated());
    EXPECT_EQ(wall->LocalPosition().y, 0.0f);
    // The same instance has to come back: `mover` and `wall` point into it and are used again in
    // the next round.
    ASSERT_EQ(yolkrise::LevelPiecePoolService::UnpoolLevelPiece("LP9"), piece);
    // The distances of the next round are counted from a piece standing at the origin.
    piece->GetTransform().SetPosition({});
    t.Step();
  }
}

TEST_F(PieceContentScenario, AGroundEnemyRisesAsTheBirdComesNearAndAMiniGameKillPaysItsCoinsATenthOfASecondApart) {
  GameFlowManager::SetGameType(GameType::MiniGame);
  engine::GameObject& placed = Place("Prefabs/EnemyGround", {6.0f, 0.0f, 0.0f});
  auto* enemy = placed.GetComponentInChildren<yolkrise::BaseEnemyController>();
  ASSERT_NE(enemy, nullptr);
  t.Step();
  const float rest = 0.35f;
  // Hidden means 1 unit below the resting height: 0.35 - 1 = -0.65.
  EXPECT_FLOAT_EQ(enemy->GetTransform().LocalPosition().y, rest - 1.0f) << "hidden in the ground until the bird comes";

  engine::GameObject& bird = t.AddRunner({0.0f, 0.35f, 0.0f}, ObjectTag::PlayerHead);
  // The bird reaches x = 2.5, just past the trigger at 6 - 4 = 2 and still short of the enemy.
  Fly(bird, 5.0f, 0.5);  // across its trigger 4 units before it
  EXPECT_FLOAT_EQ(enemy->GetTransform().LocalPosition().y, rest);
  // Another 3 units bring its centre to 5.5 and its front edge, half of 0.9 further on, to 5.95.
  Fly(bird, 5.0f, 0.6);  // into it: in a mini-game the head kills
  ASSERT_TRUE(enemy->IsDead());
  EXPECT_EQ(bursts->ActiveObjectCount(), 1);
  // One second is enough for five coins, whose four gaps of 0.1 s need little more than 0.4 s.
  for (int i = 0; i < 60; ++i) t.Step();
  EXPECT_EQ(GameFlowManager::MiniGameDefeatedEnemyCount(), 1);
  ASSERT_EQ(wallet.coins, kMiniGameKillCoins);
  for (std::size_t i = 1; i < wallet.paidAt.size(); ++i) {
    const double gap = wallet.paidAt[i] - wallet.paidAt[i - 1];
    // Payments fall on whole frames, so a gap may exceed 0.1 s by up to two frames, about 0.133 s
    // in all. The 1e-9 absorbs rounding.
    EXPECT_GE(gap, 0.1 - 1e-9);
    EXPECT_LE(gap, 0.1 + 2 * kFrame + 1e-9);
  }
  EXPECT_EQ(Points(), 0);
}

TEST_F(PieceContentScenario, ARewardedEnemyFallsFromTheBirdsHeadAndPaysOnlyWhenAFeverBulletKillsIt) {
  engine::GameObject& touched = Place("Prefabs/EnemyGroundRewarded", {4.0f, 0.0f, 0.0f});
  // Both enemies stand at x = 4 but at different heights, so the bird at y = 0.35 meets only the
  // lower one and the bullet at y = 3 only the upper one.
  engine::GameObject& shot = Place("Prefabs/EnemyFlyingRewarded", {4.0f, 3.0f, 0.0f});
  auto* fallen = touched.GetComponentInChildren<yolkrise::BaseEnemyController>();
  auto* killed = shot.GetComponentInChildren<yolkrise::BaseEnemyController>();
  ASSERT_TRUE(fallen && killed && fallen->IsRewardedEnemy() && killed->IsRewardedEnemy());

  engine::GameObject& bird = t.AddRunner({0.0f, 0.35f, 0.0f}, ObjectTag::PlayerHead);
  Fly(bird, 5.0f, 0.8);
  ASSERT_TRUE(fallen->IsDead());
  const float fallingFrom = fallen->GetTransform().Position().y;
  for (int i = 0; i < 10; ++i) t.Step();
  EXPECT_LT(fallen->GetTransform().Position().y, fallingFrom) << "it falls off the screen";
  // The touched enemy stays visible while it falls, unlike the shot one below, whose renderer is
  // switched off.
  EXPECT_TRUE(fallen->GetGameObject().GetComponent<engine::SpriteRenderer>()->Enabled());
  EXPECT_EQ(wallet.coins, 0);
  EXPECT_EQ(Points(), 0);

  // Fever starts only now, so the touch above was judged without it. The kill then scores (6 + 1)
  // * 3 = 21.
  yolkrise::FeverModeUtility::ActivateFeverModeDirectly();
  Fire({0.0f, 3.0f, 0.0f});
  for (int i = 0; i < 60; ++i) t.Step();
  ASSERT_TRUE(killed->IsDead());
  EXPECT_FALSE(killed->GetGameObject().GetComponent<engine::SpriteRenderer>()->Enabled());
  EXPECT_EQ(wallet.coins, kEnemyKillCoins);
  EXPECT_EQ(Points(), (kFinishedLevels + 1) * 3);
}

TEST_F(PieceContentScenario, AFlyingEnemyFliesAtTheBirdOnceItComesNearAndIsBackAfterItsPieceIsReset) {
  t.AddPool();
  yolkrise::LevelPieceBaseScript* piece = yolkrise::LevelPiecePoolService::UnpoolLevelPiece("LP7");
  ASSERT_NE(piece, nullptr);
  auto* enemy = piece->GetGameObject().GetComponentInChildren<yolkrise::BaseEnemyController>();
  ASSERT_NE(enemy, nullptr);
  t.Step();
  // The local position serves for the comparison after pooling, whatever the piece's own place is;
  // the world height serves for the flight.
  const Vec3 start = enemy->GetTransform().LocalPosition();
  const float height = enemy->GetTransform().Position().y;

  engine::GameObject& bird = t.AddRunner({-3.0f, 0.5f, 0.0f}, ObjectTag::PlayerHead);
  Fly(bird, 5.0f, 0.2);
  EXPECT_EQ(enemy->GetTransform().LocalPosition().x, start.x) << "it waits for the bird";
  Fly(bird, 5.0f, 0.4);  // over its trigger, 10 units before it
  // Measured once the enemy is under way: 30 frames are 0.5 s, so it should cover 4 units, with
  // 0.3 allowed for frame timing.
  const float x0 = enemy->GetTransform().Position().x;
  for (int i = 0; i < 30; ++i) t.Step();
  EXPECT_NEAR(enemy->GetTransform().Position().x, x0 - 8.0f * 0.5f, 0.3f) << "8 units a second to the left";
  EXPECT_EQ(enemy->GetTransform().Position().y, height) << "at its own height";

  ASSERT_TRUE(yolkrise::LevelPiecePoolService::PoolLevelPiece(*piece));
  EXPECT_EQ(enemy->GetTransform().LocalPosition().x, start.x);
  // At 8 units a second a leftover velocity would carry it about 1.3 units in these ten frames.
  t.Step(10);
  EXPECT_EQ(enemy->GetTransform().LocalPosition().x, start.x) << "and at rest";
}

}  // namespace
