// A body and its terrain built from scene data: the field tables of the physics components
// and the stacking script, through the component registries.
#include <gtest/gtest.h>

#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/register_components.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/scene_build.hpp"
#include "engine/serialization/json_fields.hpp"
#include "gameplay/collision/tag_rules.hpp"
#include "gameplay/collision/tagged_object.hpp"
#include "gameplay/physics/physics_script_registry.hpp"
#include "gameplay/physics/yolky_physics_script.hpp"
#include "gameplay/register_components.hpp"

namespace {

// Steps a falling egg for two seconds and checks the values that show its fields arrived. The
// ground is 1 high and centred at -0.5, so its top is at 0. The egg's collider is 0.5 high and
// raised by 0.25, which puts its bottom at the object's own y, 3 at the start.
TEST(StackingScene, EggFromSceneDataLandsOnTaggedTerrain) {
  // The registry is static, so scripts registered by an earlier test are dropped first, and this
  // test's own at the end.
  yolkrise::PhysicsScriptRegistry::Clear();
  engine::ComponentRegistry registry;
  engine::RegisterComponents(registry);
  yolkrise::gameplay::RegisterComponents(registry);
  // Captures from before the build, so that a warning about an unknown type or field in the scene
  // data would be counted below.
  engine::LogCapture log;
  engine::World world;
  world.AddSystem<engine::PhysicsSystem>();
  {
    engine::SceneBuild build(world, registry);
    // GravityScale 0 leaves the fall to the script, whose own GravityModifier is 2. The script's
    // RigidBody and Collider refer by name to the object it sits on.
    build.AddScene(engine::serialization::Json::parse(R"({"objects": [
      {"name": "Ground", "transform": {"position": {"y": -0.5}}, "components": [
        {"type": "BoxCollider2D", "fields": {"Size": {"x": 20, "y": 1}}},
        {"type": "TaggedObject", "fields": {"Tag": 8}}]},
      {"name": "Egg", "transform": {"position": {"y": 3}}, "components": [
        {"type": "Rigidbody2D", "fields": {"BodyType": 1, "GravityScale": 0}},
        {"type": "BoxCollider2D", "fields": {"Size": {"x": 0.5, "y": 0.5}, "Offset": {"x": 0, "y": 0.25}}},
        {"type": "YolkyPhysicsScript", "fields": {"GravityModifier": 2, "TargetVelocity": {"x": 1, "y": 0},
          "RigidBody": {"ref": "Egg"}, "Collider": {"ref": "Egg", "component": "BoxCollider2D"}}},
        {"type": "TaggedObject", "fields": {"Tag": 2}}]}
    ]})"), "test scene");
    build.Finish();
  }
  for (int i = 0; i < 100; ++i) world.Step(0.02);

  engine::GameObject* egg = world.FindGameObject("Egg");
  ASSERT_NE(egg, nullptr);
  const auto* script = egg->GetComponent<yolkrise::YolkyPhysicsScript>();
  ASSERT_NE(script, nullptr);
  EXPECT_TRUE(script->IsGrounded());
  EXPECT_FLOAT_EQ(script->GravityModifier(), 2.0f);
  // The egg rests 0.01 above the ground's top, the gap the script keeps.
  EXPECT_NEAR(egg->GetComponent<engine::BoxCollider2D>()->GetBounds().Min().y, 0.01f, 0.001f);
  // 100 steps of 0.02 at 1 unit per second make 2.0, less one step's travel of 0.02; the tolerance
  // is wider than that step.
  EXPECT_NEAR(egg->GetTransform().Position().x, 2.0f - 0.02f, 0.05f);
  EXPECT_TRUE(yolkrise::TagRules::IsPlayer(egg->GetComponent<yolkrise::TaggedObject>()));
  EXPECT_TRUE(yolkrise::TagRules::IsTerrain(world.FindGameObject("Ground")->GetComponent<yolkrise::TaggedObject>()));
  EXPECT_EQ(log.CountAtLeast(engine::LogLevel::Warning), 0);
  world.Quit();
  yolkrise::PhysicsScriptRegistry::Clear();
}

}  // namespace
