/*
 * Checks terrain blocks from being hit to bursting and coming back, along with moving blocks,
 * their arrows and the burst colours. The base fixture builds tagged blocks in a physics world and
 * flies tagged bodies through them, so destruction and points run through real trigger contacts.
 * The moving fixture adds a trigger area and a reset manager around one block. Game type, theme,
 * configuration and burst pool are process-wide, so tests set or clear the ones they depend on.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/config/app_config_holder.hpp"
#include "core/config/shared_app_config.hpp"
#include "engine/loop/world.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/field_binder.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scene_manager.hpp"
#include "gameplay/facades/analytics_game_data_service.hpp"
#include "gameplay/register_components.hpp"
#include "gameplay/terrain/terrain_destruction_pool_manager_component.hpp"
#include "gameplay/terrain/terrain_destruction_pool_utility.hpp"
#include "gameplay/collision/tagged_object.hpp"
#include "gameplay/fever/fever_mode_manager_component.hpp"
#include "gameplay/fever/fever_mode_utility.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/reset/reset_manager_component.hpp"
#include "gameplay/reset/reset_manager_facade.hpp"
#include "gameplay/terrain/movement_arrow.hpp"
#include "gameplay/terrain/moving_terrain_controller.hpp"
#include "gameplay/terrain/moving_terrain_trigger.hpp"
#include "gameplay/terrain/terrain_collision_handler.hpp"
#include "gameplay/terrain/terrain_controller.hpp"
#include "gameplay/themes/level_theme.hpp"
#include "gameplay/themes/level_theme_service.hpp"
#include "gameplay/themes/theme_object_database.hpp"
#include "tests/support/physics_builders.hpp"
#include "tests/support/scene_files.hpp"
#include "tests/support/set_field.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using engine::Vec2;
using engine::Vec3;
using yolkrise::FeverModeUtility;
using yolkrise::GameFlowManager;
using yolkrise::GameType;
using yolkrise::ObjectTag;
using yolkrise::TaggedObject;
using yolkrise::TerrainController;
using yolkrise::testing::SetField;

// Tests step by this fixed frame, so frame counts translate directly into time: 60 steps make one
// second.
constexpr double kFrame = 1.0 / 60.0;

class TerrainTest : public ::testing::Test {
 protected:
  TerrainTest() {
    auto config = std::make_shared<yolkrise::SharedAppConfig>();
    // The long duration keeps fever mode running through a whole test, and the first entry of the
    // multiplier list is the 3 that the score test expects.
    config->GameConfig.ShootyModeTriggerCount = 1;
    config->GameConfig.ShootyModeDuration = 100.0f;
    config->GameConfig.TieredShootyModeMultiplier = "3/4/5";
    vantrel::AppConfigHolder::SetConfig(std::move(config));
    // Added before any collider is made, so the blocks and bodies of the tests meet in this
    // system.
    world.AddSystem<engine::PhysicsSystem>();
  }

  // A block as the level pieces have it: a trigger collider with the handler and its tag,
  // a sprite and an extra sprite.
  TerrainController& Block(Vec2 centre, ObjectTag tag) {
    auto& collider = yolkrise::testing::MakeStaticBox(world, centre, {1.0f, 1.0f}, "Block");
    // A trigger reports contacts without pushing back, so a shot passes through the block instead
    // of bouncing off it.
    collider.SetIsTrigger(true);
    engine::GameObject& object = collider.GetGameObject();
    auto& tagged = object.AddComponent<TaggedObject>();
    tagged.SetTag(tag);
    auto& block = object.AddComponent<TerrainController>();
    // SetField answers false for a field it cannot set, so a renamed field fails here and not
    // later as a block that never reacts.
    EXPECT_TRUE(SetField(block, "_Collider", engine::Ref<engine::Collider2D>(&collider)));
    EXPECT_TRUE(SetField(block, "_SpriteRenderer",
                         engine::Ref<engine::SpriteRenderer>(&object.AddComponent<engine::SpriteRenderer>())));
    // Must stay the block's first child, because Shown looks for the extra sprite at child 0.
    auto& extra = world.CreateGameObject("Edge", &object.GetTransform()).AddComponent<engine::SpriteRenderer>();
    EXPECT_TRUE(SetField(block, "_ExtraSprites", std::vector<engine::Ref<engine::SpriteRenderer>>{&extra}));
    // The handler joins the parts: it gets the contact, reads the block's tag and acts on the
    // controller. It therefore needs both references.
    auto& handler = object.AddComponent<yolkrise::TerrainCollisionHandler>();
    EXPECT_TRUE(SetField(handler, "_TerrainController", engine::Ref<TerrainController>(&block)));
    EXPECT_TRUE(SetField(handler, "_ObjectTag", engine::Ref<TaggedObject>(&tagged)));
    return block;
  }

  // A body carrying the tag, sent through the block's place.
  void Fly(ObjectTag tag, Vec2 from) {
    auto shot = yolkrise::testing::MakeBoxBody(world, from, {0.3f, 0.3f}, engine::RigidbodyType2D::Dynamic, "Shot");
    // Without gravity the shot keeps its height and cannot drop below the block on the way.
    shot.body->SetGravityScale(0.0f);
    shot.collider->SetIsTrigger(true);
    shot.object->AddComponent<TaggedObject>().SetTag(tag);
    // At 10 units a second for 60 frames the shot covers about 10 units, well past a block at x =
    // 3. It moves a sixth of a unit per frame, too little to jump over the block between two
    // steps.
    shot.body->SetVelocity({10.0f, 0.0f});
    for (int i = 0; i < 60; ++i) world.Step(kFrame);
  }

  static bool Shown(const TerrainController& block) {
    // Both the block's own sprite and its extra sprite must be on, so a block with just one of
    // them hidden does not count as shown.
    return block.GetGameObject().GetComponent<engine::SpriteRenderer>()->Enabled() &&
           block.GetGameObject().GetTransform().GetChild(0)->GetGameObject().GetComponent<engine::SpriteRenderer>()->Enabled();
  }

  engine::World world;
};

struct BulletCase {
  const char* name;
  ObjectTag blockTag;
  ObjectTag shotTag;
  GameType gameType;
  bool destroyed;
};

// Takes the block and shot helpers from the fixture and adds the table row as parameter.
class FeverBulletOnBlock : public TerrainTest, public ::testing::WithParamInterface<BulletCase> {};

TEST_P(FeverBulletOnBlock, DestroysOnlyDestructibleBlocksOutsideTheMiniGame) {
  const BulletCase& c = GetParam();
  GameFlowManager::SetGameType(c.gameType);
  TerrainController& block = Block({3.0f, 0.0f}, c.blockTag);
  Fly(c.shotTag, {0.0f, 0.0f});
  // One hit has three results, and they must agree: the block is no longer intact, its sprites are
  // off and points are earned.
  EXPECT_EQ(!block.IsIntact(), c.destroyed);
  EXPECT_EQ(!Shown(block), c.destroyed);
  EXPECT_EQ(GameFlowManager::AnalyticsGameData().PointsEarnedInLevel > 0, c.destroyed);
}

// Dirt is the one case that destroys. Each of the others changes a single thing from it, either
// the block's tag, the shot's tag or the game type, so a failure names the condition that broke.
// The names become part of the test names and so must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, FeverBulletOnBlock,
    ::testing::Values(BulletCase{"Dirt", ObjectTag::TerrainStatic, ObjectTag::FeverBullet, GameType::Normal, true},
                      BulletCase{"Indestructible", ObjectTag::TerrainStatic | ObjectTag::TerrainIndestructible,
                                 ObjectTag::FeverBullet, GameType::Normal, false},
                      BulletCase{"MiniGame", ObjectTag::TerrainStatic, ObjectTag::FeverBullet, GameType::MiniGame, false},
                      BulletCase{"NotABullet", ObjectTag::TerrainStatic, ObjectTag::PlayerBody, GameType::Normal, false},
                      BulletCase{"Untagged", ObjectTag::TerrainStatic, ObjectTag::Unset, GameType::Normal, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TerrainTest, AScoreEventGivesTheLevelTimesTheFeverTierAndChallengesGive25) {
  GameFlowManager::SetGameType(GameType::Normal);
  auto& fever = world.CreateGameObject("Fever").AddComponent<yolkrise::FeverModeManagerComponent>();
  // No start scene runs here, so the manager's initialisation is started by hand. Fever mode is
  // asked for only after this.
  fever.StartRoutine(fever.InitialiseComponent());
  EXPECT_EQ(GameFlowManager::PointsForScoreEvent(), 1);  // level 1 without a save: no fever

  FeverModeUtility::ActivateFeverModeDirectly();
  ASSERT_TRUE(FeverModeUtility::IsFeverModeActive());
  const int tier = FeverModeUtility::CurrentFeverModeTier().FeverModeScoreMultiplier;
  ASSERT_EQ(tier, 3);
  // The block is hit by a shot, so the points pass through the collision handler and the flow
  // instead of being read from the formula.
  TerrainController& block = Block({3.0f, 0.0f}, ObjectTag::TerrainStatic);
  Fly(ObjectTag::FeverBullet, {0.0f, 0.0f});
  EXPECT_FALSE(block.IsIntact());
  // Level 1 times tier 3 gives 3 points.
  EXPECT_EQ(GameFlowManager::AnalyticsGameData().PointsEarnedInLevel, 1 * tier);

  GameFlowManager::SetGameType(GameType::DailyChallenge);
  // Fever mode is still active, as only about one of its 100 seconds has passed. A challenge pays
  // a flat 25 even so, not 75.
  EXPECT_EQ(GameFlowManager::PointsForScoreEvent(), 25);
  GameFlowManager::HandlePlayerScored();
  EXPECT_EQ(GameFlowManager::DailyChallengeRunPoints(), 25);
}

TEST_F(TerrainTest, AResetBringsADestroyedBlockBackWhereItIs) {
  GameFlowManager::SetGameType(GameType::Normal);
  TerrainController& block = Block({3.0f, 0.0f}, ObjectTag::TerrainStatic);
  block.HandleTerrainDestruction();  // no destruction pool: destroyed all the same
  EXPECT_FALSE(block.IsIntact());
  block.ResetTerrain();
  // Reset has to undo the whole destruction, both the intact state and the two sprites, without
  // moving the block.
  EXPECT_TRUE(block.IsIntact());
  EXPECT_TRUE(Shown(block));
  EXPECT_EQ(block.GetTransform().Position().x, 3.0f);
}

// The movable block goes from (1, 2) by (2, -1) to (3, 1). The other has the same difference set
// and stays at (1, 2), so the movable flag alone decides.
TEST_F(TerrainTest, TryToMoveTerrainSlidesOnlyAMovableBlockAndAZeroTimeArrivesAtOnce) {
  for (const bool movable : {false, true}) {
    auto& block = world.CreateGameObject("Block").AddComponent<TerrainController>();
    block.GetTransform().SetPosition({1.0f, 2.0f, 0.0f});
    SetField(block, "_IsMovable", movable);
    SetField(block, "_Difference", Vec3{2.0f, -1.0f, 0.0f});
    // With no travel time there is nothing to spread over frames, so a single step has to reach
    // the target exactly.
    SetField(block, "_TimeToTravel", 0.0f);
    block.TryToMoveTerrain();
    world.Step(kFrame);
    const Vec3 expected = movable ? Vec3{3.0f, 1.0f, 0.0f} : Vec3{1.0f, 2.0f, 0.0f};
    EXPECT_EQ(block.GetTransform().Position().x, expected.x) << movable;
    EXPECT_EQ(block.GetTransform().Position().y, expected.y) << movable;
  }
}

class MovingTerrainTest : public TerrainTest {
 protected:
  MovingTerrainTest() {
    auto& resets = world.CreateGameObject("Resets").AddComponent<yolkrise::ResetManagerComponent>();
    // Registered so that a reset through the facade reaches the moving block, as the test of the
    // full reset needs.
    yolkrise::ResetManagerFacade::Register(&resets);
    engine::GameObject& root = world.CreateGameObject("MovingBlock");
    root.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    // The mover sits on the root at x = 10 and shifts the child terrain object, so the tests
    // measure the move in the child's local position.
    mover = &root.AddComponent<yolkrise::MovingTerrainController>();
    terrain = &world.CreateGameObject("Terrain", &root.GetTransform());
    block = &terrain->AddComponent<TerrainController>();
    SetField(*block, "_Collider", engine::Ref<engine::Collider2D>(&terrain->AddComponent<engine::BoxCollider2D>()));
    SetField(*mover, "_TerrainObject", engine::Ref<engine::GameObject>(terrain));
    SetField(*mover, "_TerrainController", engine::Ref<TerrainController>(block));
    SetField(*mover, "_TravelDiff", Vec2{0.0f, 3.0f});
    // Half a second is 30 frames. The tests step 40 to be past the end of a move.
    SetField(*mover, "_TravelTime", 0.5f);
    // The trigger before the block.
    auto& area = yolkrise::testing::MakeStaticBox(world, {6.0f, 0.0f}, {1.0f, 4.0f}, "Trigger");
    area.SetIsTrigger(true);
    auto& trigger = area.GetGameObject().AddComponent<yolkrise::MovingTerrainTrigger>();
    SetField(trigger, "_MovingTerrainController", engine::Ref<yolkrise::MovingTerrainController>(mover));
  }
  Vec3 Local() const { return terrain->GetTransform().LocalPosition(); }

  yolkrise::MovingTerrainController* mover = nullptr;
  engine::GameObject* terrain = nullptr;
  TerrainController* block = nullptr;
};

TEST_F(MovingTerrainTest, TheBirdNearMovesTheBlockOnceAndAResetPutsItBack) {
  auto bird = yolkrise::testing::MakeBoxBody(world, {6.0f, 0.0f}, {0.5f, 0.5f}, engine::RigidbodyType2D::Dynamic, "Bird");
  bird.body->SetGravityScale(0.0f);
  // The trigger reacts to what the bird is tagged as, so the tag must be on before the first step
  // brings the contact.
  bird.object->AddComponent<TaggedObject>().SetTag(ObjectTag::PlayerHead);
  world.Step(kFrame);
  world.Step(kFrame);
  ASSERT_TRUE(mover->IsActivated());
  // After two frames the block is under way but not there yet, which shows that it slides and does
  // not jump.
  EXPECT_GT(Local().y, 0.0f);
  EXPECT_LT(Local().y, 3.0f);
  for (int i = 0; i < 40; ++i) world.Step(kFrame);
  // Compared exactly: the move has to end on its target and not just near it.
  EXPECT_EQ(Local().y, 3.0f);
  EXPECT_EQ(Local().x, 0.0f);

  // Leaving and entering again starts no second move.
  bird.body->SetPosition({0.0f, 0.0f});
  world.Step(kFrame);
  bird.body->SetPosition({6.0f, 0.0f});
  world.Step(kFrame);
  world.Step(kFrame);
  EXPECT_EQ(Local().y, 3.0f);

  // Destroyed after it has moved, so that one reset has to put back both the place and the block.
  block->HandleTerrainDestruction();
  yolkrise::ResetManagerFacade::ResetComponentsBeforeSceneReload();
  EXPECT_EQ(Local().y, 0.0f);
  EXPECT_FALSE(mover->IsActivated());
  EXPECT_TRUE(block->IsIntact());
}

TEST_F(MovingTerrainTest, AResetDuringTheMoveStopsItAndTheNextContactStartsAfresh) {
  mover->ActivateTerrain();
  world.Step(kFrame);
  world.Step(kFrame);
  ASSERT_GT(Local().y, 0.0f);
  // Reset in the middle of the move. The routine still running must stop too, or it would go on
  // placing the block after the reset.
  mover->ResetTerrain();
  // 40 frames are longer than the whole move, so a routine that had survived would show.
  for (int i = 0; i < 40; ++i) world.Step(kFrame);
  EXPECT_EQ(Local().y, 0.0f);  // the stopped move places nothing more
  // Works only if the reset also cleared the activated state, since a block moves once per
  // activation.
  mover->ActivateTerrain();
  for (int i = 0; i < 40; ++i) world.Step(kFrame);
  EXPECT_EQ(Local().y, 3.0f);
}

// One travel vector with the arrow's expected opacity, length in units and turn in degrees.
struct ArrowCase {
  Vec2 travel;
  float alpha;
  float length;
  float rotation;
};

TEST(MovementArrowTest, TheArrowIsAsLongAsTheMoveAndPointsAlongIt) {
  // No travel makes the arrow fully transparent. Up by 3 needs no turn, because the arrow points
  // up by default, and right by 3 turns it by -90 degrees, which is clockwise.
  for (const ArrowCase c : {ArrowCase{{0.0f, 0.0f}, 0.0f, 0.0f, 0.0f}, ArrowCase{{0.0f, 3.0f}, 0.5f, 3.0f, 0.0f},
                            ArrowCase{{3.0f, 0.0f}, 0.5f, 3.0f, -90.0f}}) {
    engine::World world;
    engine::GameObject& object = world.CreateGameObject("Arrow");
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite.SetDrawMode(engine::SpriteDrawMode::Stretched);
    auto& arrow = object.AddComponent<yolkrise::MovementArrow>();
    SetField(arrow, "_ArrowSprite", engine::Ref<engine::SpriteRenderer>(&sprite));
    arrow.ArrangeArrowForTravelVector(c.travel);
    EXPECT_FLOAT_EQ(sprite.GetColor().a, c.alpha);
    // An invisible arrow has no size or direction worth checking. For the others only the length
    // follows the travel, and the width stays at 0.6.
    if (c.length > 0.0f) {
      EXPECT_FLOAT_EQ(sprite.Size().x, 0.6f);
      EXPECT_FLOAT_EQ(sprite.Size().y, c.length);
      EXPECT_NEAR(object.GetTransform().LocalRotation(), c.rotation, 1e-4f);
    }
  }
}

// A burst pool as start-up fills it, from a prefab with its particle system.
TEST(TerrainDestructionPool, ABlockBurstsFromThePoolAndTheBurstGoesBackWhenItsParticlesStop) {
  // The folder and the resource root are declared before the world, so they outlast the objects
  // made from the prefab.
  yolkrise::testing::TempDir dir;
  yolkrise::testing::ScopedResourcesRoot root{dir.Path()};
  // The prefab is written before the pool asks for it. The asset is named by its path under the
  // root without the extension, so Prefabs/Burst finds this file.
  yolkrise::testing::WriteTextFile(dir.Path() / "Prefabs/Burst.json", R"({"name": "Burst", "components": [
    {"type": "PoolableObject"}, {"type": "ParticleSystem"},
    {"type": "TerrainDestructionController", "fields": {"_Poolable": {"ref": ".", "component": "PoolableObject"}}}]})");
  engine::ComponentRegistry registry;
  yolkrise::gameplay::RegisterComponents(registry);
  // The prefab's text names the particle system, so it must be registered before the pool makes
  // its objects.
  registry.Register<engine::ParticleSystem>();
  engine::World world;
  world.AddSystem<engine::SceneManager>(world, registry);
  auto& pool = world.CreateGameObject("Bursts").AddComponent<yolkrise::TerrainDestructionPoolManagerComponent>();
  pool.Pool.ObjectToPool = engine::AssetRef<engine::Prefab>("Prefabs/Burst");
  // A single object, both made in advance and at most, means that a burst which is not given back
  // would leave the pool with nothing to hand out.
  pool.Pool.InitialAmount = 1;
  pool.Pool.MaxAmount = 1;
  pool.StartRoutine(pool.InitialiseComponent());
  ASSERT_EQ(pool.GetCurrentPoolCount(), 1);
  auto* burst = pool.AllObjects().front()->GetComponent<engine::ParticleSystem>();
  // Looping would keep the burst alive for good. With 0.2 s of emission and particles that live
  // 0.1 s it ends after about 0.3 s.
  burst->SetLooping(false);
  burst->SetDuration(0.2f);
  burst->SetStartLifetime(0.1f, 0.1f);

  auto& block = world.CreateGameObject("Block").AddComponent<TerrainController>();
  block.GetTransform().SetPosition({4.0f, 1.0f, 0.0f});
  block.HandleTerrainDestruction();
  ASSERT_EQ(pool.ActiveObjectCount(), 1);
  EXPECT_EQ(burst->GetTransform().Position().x, 4.0f);
  EXPECT_TRUE(burst->IsAlive());
  // Stops as soon as the burst is back. The limit of 400 frames, over 6 seconds, keeps a burst
  // that never returns from hanging the test.
  for (int i = 0; i < 400 && pool.ActiveObjectCount() > 0; ++i) world.Step(kFrame);
  EXPECT_EQ(pool.ActiveObjectCount(), 0);
  EXPECT_EQ(pool.GetCurrentPoolCount(), 1);
  // The pool goes with this test's world, so the process-wide utility must not keep pointing to
  // it.
  yolkrise::TerrainDestructionPoolUtility::Register(nullptr);
}

struct GradientCase {
  yolkrise::TerrainType type;
  // A pointer to member names the gradient without a theme, so one row can be checked against each
  // theme in turn.
  engine::Gradient yolkrise::LevelTheme::*gradient;  // null: no gradient
};

class BurstColours : public ::testing::TestWithParam<GradientCase> {};

// A block bursts in its shipped theme's colours for its kind; concrete keeps the fallback.
TEST_P(BurstColours, ABlockTakesItsThemesGradientForItsKind) {
  const GradientCase& c = GetParam();
  const auto themes = engine::Resources::Load<yolkrise::ThemeObjectDatabase>("Themes/ThemeDatabase");
  ASSERT_NE(themes, nullptr);
  engine::World world;
  auto& block = world.CreateGameObject("Block").AddComponent<TerrainController>();
  ASSERT_TRUE(SetField(block, "_TerrainType", c.type));
  // Removes a theme that an earlier test may have left, so the block is first asked while there is
  // none.
  yolkrise::LevelThemeService::Reset();
  EXPECT_FALSE(block.GetDestructionGradient().has_value()) << "no theme, no colours";
  // The same block is asked under both themes, so colours remembered from the first would fail
  // under the second.
  for (const char* key : {"Theme1", "Theme2"}) {
    const auto theme = themes->Find(key);
    ASSERT_NE(theme, nullptr) << key;
    yolkrise::LevelThemeService::UpdateTheme(theme);
    const std::optional<engine::Gradient> gradient = block.GetDestructionGradient();
    // For concrete both sides are false and the loop goes on to the next theme. For the other
    // kinds a missing gradient ends the test before it is read.
    ASSERT_EQ(gradient.has_value(), c.gradient != nullptr) << key;
    if (!gradient) continue;
    const engine::Gradient& want = (*theme).*c.gradient;
    // Both ends and the middle are compared exactly, since the block should hand out the theme's
    // own gradient and not an approximation.
    for (const float t : {0.0f, 0.5f, 1.0f}) {
      const engine::Color got = gradient->Evaluate(t);
      const engine::Color expected = want.Evaluate(t);
      EXPECT_EQ(got.r, expected.r) << key << " at " << t;
      EXPECT_EQ(got.g, expected.g) << key << " at " << t;
      EXPECT_EQ(got.b, expected.b) << key << " at " << t;
    }
    // Not black: the shipped themes colour every burst.
    const engine::Color middle = gradient->Evaluate(0.5f);
    EXPECT_GT(middle.r + middle.g + middle.b, 0.1f) << key;
  }
  // The theme is process-wide, so it is cleared for the tests that follow.
  yolkrise::LevelThemeService::Reset();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BurstColours,
    ::testing::Values(GradientCase{yolkrise::TerrainType::Dirt, &yolkrise::LevelTheme::TerrainDirtParticleGradient},
                      GradientCase{yolkrise::TerrainType::Grass, &yolkrise::LevelTheme::TerrainTopParticleGradient},
                      GradientCase{yolkrise::TerrainType::Spike, &yolkrise::LevelTheme::TerrianSpikeParticleGradient},
                      GradientCase{yolkrise::TerrainType::Concrete, nullptr}));

}  // namespace
