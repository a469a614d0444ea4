// Tags, tag rules, contact sides and the terrain probe.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/world.hpp"
#include "engine/physics/collision2d.hpp"
#include "engine/physics/physics_system.hpp"
#include "gameplay/collision/collision_side_helper.hpp"
#include "gameplay/collision/tag_rules.hpp"
#include "gameplay/collision/tagged_object.hpp"
#include "gameplay/collision/terrain_probe.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "tests/support/physics_builders.hpp"

namespace {

using engine::Collision2D;
using engine::Vec2;
using yolkrise::CollisionSideHelper;
using yolkrise::GameFlowManager;
using yolkrise::GameType;
using yolkrise::ObjectTag;
using yolkrise::TaggedObject;
using yolkrise::TagRules;

class Tags : public ::testing::Test {
 protected:
  // The game type is global and the rules depend on it, so it is put back before another test can
  // see it.
  ~Tags() override { GameFlowManager::SetGameType(GameType::Unset); }
  TaggedObject& Tagged(ObjectTag tag) {
    auto& t = world.CreateGameObject("Tagged").AddComponent<TaggedObject>();
    t.SetTag(tag);
    return t;
  }
  engine::World world;
};

// One shared flag is enough: the egg is no head, but asking for head or coin matches through the
// coin. Asking for no flag at all matches nothing.
TEST_F(Tags, HasTagIsTrueForAnyOfTheAskedFlagsAndFalseForNone) {
  const TaggedObject& egg = Tagged(ObjectTag::PlayerBody | ObjectTag::DroppedCoin);
  EXPECT_TRUE(egg.HasTag(ObjectTag::PlayerBody));
  EXPECT_TRUE(egg.HasTag(ObjectTag::PlayerHead | ObjectTag::DroppedCoin));
  EXPECT_FALSE(egg.HasTag(ObjectTag::PlayerHead | ObjectTag::Enemy));
  EXPECT_FALSE(egg.HasTag(ObjectTag::Unset));
}

// One row of the rules: a tag, the game type it is judged in, and the three answers expected.
struct RuleCase {
  ObjectTag tag;
  GameType game;
  bool player, terrain, fatal;
};

// Deriving from Tags also brings its destructor, so each row leaves the game type unset again.
class RuleTable : public Tags, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(RuleTable, Rules) {
  const RuleCase& c = GetParam();
  // The rules are given just the object, so the game type has to be in place before they are
  // asked.
  GameFlowManager::SetGameType(c.game);
  const TaggedObject& t = Tagged(c.tag);
  EXPECT_EQ(TagRules::IsPlayer(&t), c.player);
  EXPECT_EQ(TagRules::IsTerrain(&t), c.terrain);
  EXPECT_EQ(TagRules::IsFatalToPlayer(&t), c.fatal);
}

// Spikes are fatal in both game types tried, while an enemy is fatal except in the mini game. The
// row that combines both tags in the mini game expects no harm, so there the enemy's exemption
// outweighs the spike. That object still counts as terrain, because the terrain rule looks at the
// flags alone.
INSTANTIATE_TEST_SUITE_P(
    Tags, RuleTable,
    ::testing::Values(RuleCase{ObjectTag::PlayerHead, GameType::Normal, true, false, false},
                      RuleCase{ObjectTag::PlayerBody, GameType::Normal, true, false, false},
                      RuleCase{ObjectTag::TerrainStatic, GameType::Normal, false, true, false},
                      RuleCase{ObjectTag::TerrainMoving, GameType::Normal, false, true, false},
                      RuleCase{ObjectTag::TerrainFever, GameType::Normal, false, true, false},
                      RuleCase{ObjectTag::TerrainIndestructible, GameType::Normal, false, true, false},
                      RuleCase{ObjectTag::TerrainSpike, GameType::Normal, false, true, true},
                      RuleCase{ObjectTag::TerrainSpike, GameType::MiniGame, false, true, true},
                      RuleCase{ObjectTag::Enemy, GameType::Normal, false, false, true},
                      RuleCase{ObjectTag::Enemy, GameType::Unset, false, false, true},
                      RuleCase{ObjectTag::Enemy, GameType::MiniGame, false, false, false},
                      RuleCase{ObjectTag::Enemy | ObjectTag::TerrainSpike, GameType::MiniGame, false, true, false},
                      RuleCase{ObjectTag::Trigger | ObjectTag::DroppedCoin, GameType::Normal, false, false, false},
                      RuleCase{ObjectTag::Unset, GameType::Normal, false, false, false}));

// Colliders without a tag component reach the rules as null and belong to no group.
TEST(TagRulesWithoutTaggedObject, AreAllFalse) {
  EXPECT_FALSE(TagRules::IsPlayer(nullptr));
  EXPECT_FALSE(TagRules::IsTerrain(nullptr));
  EXPECT_FALSE(TagRules::IsFatalToPlayer(nullptr));
}

// Contact reports as the receiver sees them: points and their normals (the first one counts).
struct SideCase {
  const char* name;
  std::vector<Vec2> points;
  Vec2 normal;
  bool right, left, top, bottom;
};

// Gives each point the same normal. An empty list yields a report with a contact count of zero,
// which must match no side.
Collision2D Report(const SideCase& c) {
  Collision2D report;
  report.contactCount = static_cast<int>(c.points.size());
  for (std::size_t i = 0; i < c.points.size(); ++i) report.contacts[i] = {c.points[i], c.normal, 0.0f};
  return report;
}

class SideTable : public ::testing::TestWithParam<SideCase> {};

// All four sides are checked for each row, because one contact may count for two of them or for
// none.
TEST_P(SideTable, Sides) {
  const SideCase& c = GetParam();
  const Collision2D report = Report(c);
  EXPECT_EQ(CollisionSideHelper::HasCollidedRight(report), c.right);
  EXPECT_EQ(CollisionSideHelper::HasCollidedLeft(report), c.left);
  EXPECT_EQ(CollisionSideHelper::HasCollidedTop(report), c.top);
  EXPECT_EQ(CollisionSideHelper::HasCollidedBottom(report), c.bottom);
}

// Normals point towards the receiver, so a wall on its right has a normal of -1 in x. The side
// limit lies between the rows with 0.87, which is no longer a side, and 0.9, which is. Two points
// whose heights differ by 0.009 count as flat and give no side even with a sideways normal, while
// a difference of 0.01 does give one. A single point is not held back by that flatness check, as
// the row with one point on the right shows.
INSTANTIATE_TEST_SUITE_P(
    Contacts, SideTable,
    ::testing::Values(
        SideCase{"none", {}, {-1.0f, 0.0f}, false, false, false, false},
        SideCase{"wallOnTheRight", {{1, 0}, {1, 0.5f}}, {-1.0f, 0.0f}, true, false, false, false},
        SideCase{"wallOnTheLeft", {{-1, 0}, {-1, 0.5f}}, {1.0f, 0.0f}, false, true, false, false},
        SideCase{"onePointRight", {{1, 0}}, {-0.9f, 0.436f}, true, false, false, true},
        SideCase{"atTheSideLimit", {{1, 0}}, {-0.87f, 0.493f}, false, false, false, true},
        SideCase{"flatEvenWithSideNormal", {{0, 0}, {1, 0.009f}}, {-1.0f, 0.0f}, false, false, false, false},
        SideCase{"twoPointsJustNotFlat", {{0, 0}, {1, 0.01f}}, {-1.0f, 0.0f}, true, false, false, false},
        SideCase{"flatLanding", {{0, 0}, {1, 0}}, {0.0f, 1.0f}, false, false, false, true},
        SideCase{"headBump", {{0, 1}, {1, 1}}, {0.0f, -1.0f}, false, false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Names each contact it enters with the sides the helper sees.
class Sides : public engine::Component {
  ENGINE_COMPONENT("Sides")
 public:
  // The list belongs to the test and has to outlive the component, which keeps a bare pointer to
  // it.
  explicit Sides(std::vector<std::string>* seen) : m_seen(seen) {}

 protected:
  // Just the right and bottom sides are spelled out. A contact on another side would add the bare
  // name and so fail the comparison in the test.
  void OnCollisionEnter2D(const Collision2D& c) override {
    m_seen->push_back(c.OtherGameObject().Name() + (CollisionSideHelper::HasCollidedRight(c) ? " right" : "") +
                      (CollisionSideHelper::HasCollidedBottom(c) ? " bottom" : ""));
  }

 private:
  std::vector<std::string>* m_seen;
};

// Real contacts of a script-driven box: landing flat on a block, running into a wall.
TEST(SidesOfRealContacts, LandingIsBottomAndFlatRunningIntoAWallIsRight) {
  // Declared before the world, so it is still there when the world takes its components down.
  std::vector<std::string> seen;
  engine::World world;
  world.AddSystem<engine::PhysicsSystem>();
  yolkrise::testing::MakeStaticBox(world, {0.0f, -0.5f}, {4.0f, 1.0f}, "Block");
  yolkrise::testing::MakeStaticBox(world, {10.0f, 3.0f}, {1.0f, 4.0f}, "Wall");  // left face at 9.5
  // The box's bottom is at 0.51 - 0.5 = 0.01, just above the block's top at 0. That small gap must
  // still be reported as a contact.
  auto box = yolkrise::testing::MakeBoxBody(world, {0.0f, 0.51f}, {1.0f, 1.0f}, engine::RigidbodyType2D::Kinematic,
                                            "Bird");
  // The listener is added before the first step, or the landing would go unseen.
  box.object->AddComponent<Sides>(&seen);
  world.Step(0.02);
  // At height 3 the box is far above the block and level with the wall, which reaches from 1 to 5,
  // so the wall is the one thing it can newly touch.
  box.body->SetPosition({8.99f, 3.0f});  // right face 0.01 before the wall
  world.Step(0.02);
  // The exact list also shows that each contact is entered once and that neither is taken for a
  // second side.
  EXPECT_EQ(seen, (std::vector<std::string>{"Block bottom", "Wall right"}));
}

class Probe : public ::testing::Test {
 protected:
  Probe() { world.AddSystem<engine::PhysicsSystem>(); }
  // With Unset the block gets no tag component at all, so the row named untagged covers a collider
  // without one.
  void Block(Vec2 centre, ObjectTag tag, bool trigger = false) {
    auto& box = yolkrise::testing::MakeStaticBox(world, centre, {1.0f, 1.0f});
    box.SetIsTrigger(trigger);
    if (tag != ObjectTag::Unset) box.GetGameObject().AddComponent<TaggedObject>().SetTag(tag);
  }
  engine::World world;
};

struct ProbeCase {
  const char* name;
  ObjectTag tag;
  bool trigger;
  bool found;
};

// Takes the world and the block helper from Probe and adds the table's parameter.
class ProbeTable : public Probe, public ::testing::WithParamInterface<ProbeCase> {};

TEST_P(ProbeTable, FindsTerrainAlongTheRay) {
  const ProbeCase& c = GetParam();
  Block({0.0f, 3.0f}, ObjectTag::PlayerBody);  // not terrain, nearer: passed over
  // This block starts at 4.5, within the ray's length of 10 and behind the one that covers 2.5 to
  // 3.5.
  Block({0.0f, 5.0f}, c.tag, c.trigger);
  // The start is a 3D point while the physics is 2D, so its depth of 7 must not keep the ray from
  // finding the block.
  EXPECT_EQ(yolkrise::TerrainProbe::HasTerrain({0.0f, 0.0f, 7.0f}, {0.0f, 1.0f}, 10.0f), c.found);
}

// Terrain is found whether it is solid or a trigger. Enemies and untagged blocks are passed over
// even though the ray crosses them.
INSTANTIATE_TEST_SUITE_P(Probes, ProbeTable,
                         ::testing::Values(ProbeCase{"static", ObjectTag::TerrainStatic, false, true},
                                           ProbeCase{"spike", ObjectTag::TerrainSpike, false, true},
                                           ProbeCase{"triggerTerrain", ObjectTag::TerrainMoving, true, true},
                                           ProbeCase{"enemy", ObjectTag::Enemy, false, false},
                                           ProbeCase{"untagged", ObjectTag::Unset, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first cast finds the block, and the two after it must not repeat that answer: one is too
// short and the other points away. An answer left over from the earlier cast would make them fail.
TEST_F(Probe, OnlyThisCastsHitsCountAndTheDistanceLimitsIt) {
  Block({0.0f, 5.0f}, ObjectTag::TerrainStatic);
  EXPECT_TRUE(yolkrise::TerrainProbe::HasTerrain({0.0f, 0.0f, 0.0f}, {0.0f, 1.0f}, 10.0f));
  EXPECT_FALSE(yolkrise::TerrainProbe::HasTerrain({0.0f, 0.0f, 0.0f}, {0.0f, 1.0f}, 4.0f)) << "the block starts at 4.5";
  EXPECT_FALSE(yolkrise::TerrainProbe::HasTerrain({0.0f, 0.0f, 0.0f}, {0.0f, -1.0f}, 10.0f));
}

}  // namespace
