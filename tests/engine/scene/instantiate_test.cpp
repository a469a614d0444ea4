/*
 * Checks copies made from live objects and from prefabs. The tests build a source from JSON or in
 * code, instantiate it, and then change one side to show that the other keeps its own state. They
 * also follow links, which must lead into the copy when their target was copied too, and look at
 * the log where something could not be copied or made.
 */
#include <gtest/gtest.h>

#include "engine/scene/instantiate.hpp"
#include "tests/engine/scene/scene_test_world.hpp"

namespace {

using engine::GameObject;
using scenetest::Counter;
using scenetest::Holder;
using scenetest::Journal;

TEST(Instantiate, CopiesAnObjectTreeWithIndependentStateAndLinksIntoTheCopy) {
  scenetest::SceneTestWorld t;
  t.Write("scenes/Level.json", R"({"objects": [
    {"name": "Outside", "components": [{"type": "Counter"}]},
    {"name": "Egg", "tag": "Egg", "transform": {"position": {"x": 2}}, "components": [{"type": "Holder", "fields": {
       "Count": 3, "Target": {"ref": "Egg/Shell"}, "Tally": {"ref": "Egg/Shell", "component": "Counter"},
       "Items": [{"ref": "Outside"}],
       "OnFire": {"target": "Egg/Shell", "component": "Counter", "method": "Bump"}}}],
     "children": [{"name": "Shell", "active": false, "components": [{"type": "Counter", "fields": {"Value": 1}}]}]}
  ]})");
  t.LoadNow("Level");
  GameObject& egg = t.Find("Egg");
  Holder& original = *egg.GetComponent<Holder>();
  original.Count = 5;  // changed at run time: the copy takes the current value
  original.Updates = 40;

  // The position replaces the source's x of 2, while name, tag, fields and children come from the
  // source.
  GameObject* copy = engine::Instantiate(egg, engine::Vec3{7, 1, 0}, 0.0f);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Name(), "Egg(Clone)");
  EXPECT_EQ(copy->Tag(), "Egg");
  EXPECT_FLOAT_EQ(copy->GetTransform().Position().x, 7.0f);
  Holder& cloned = *copy->GetComponent<Holder>();
  GameObject& shell = copy->GetTransform().Find("Shell")->GetGameObject();
  EXPECT_FALSE(shell.ActiveSelf());
  EXPECT_EQ(cloned.Count, 5);
  EXPECT_EQ(cloned.Updates, 0);  // not in the field table, so not copied
  EXPECT_EQ(cloned.Target.Get(), &shell);
  EXPECT_EQ(cloned.Tally.Get(), shell.GetComponent<Counter>());
  EXPECT_EQ(cloned.Items[0].Get(), &t.Find("Outside"));  // outside the tree: the same object
  // Awake of the copy saw its copied fields.
  EXPECT_EQ(Journal().back(), "Egg(Clone):Awake Count=5 Target=Shell");

  cloned.OnFire.Invoke();
  // The copied Shell starts from the source's Value of 1, so one Bump gives 2. The source's Shell
  // staying at 1 proves that the call was redirected into the copy.
  EXPECT_EQ(shell.GetComponent<Counter>()->Value, 2);
  EXPECT_EQ(egg.GetTransform().Find("Shell")->GetGameObject().GetComponent<Counter>()->Value, 1);
  cloned.Count = 9;
  EXPECT_EQ(original.Count, 5);
}

TEST(Instantiate, MakesPrefabInstancesUnderAParentAtAPosition) {
  scenetest::SceneTestWorld t;
  // The reference "." names the prefab's own root, so the Target of an instance must be that
  // instance itself.
  t.Write("Prefabs/Coin.json", R"({"name": "Coin", "components": [{"type": "Holder", "fields": {
     "Count": 4, "Target": {"ref": "."}}}]})");
  GameObject& pool = t.world.CreateGameObject("Pool");
  pool.GetTransform().SetPosition({10, 0, 0});
  const auto prefab = engine::Resources::Load<engine::Prefab>("Prefabs/Coin");
  ASSERT_TRUE(prefab);

  GameObject* first = engine::Instantiate(*prefab, engine::Vec3{12, 3, 0}, 0.0f, &pool.GetTransform());
  GameObject* second = engine::InstantiatePrefab("Prefabs/Coin", &pool.GetTransform());
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->Name(), "Coin(Clone)");
  EXPECT_EQ(first->GetTransform().Parent(), &pool.GetTransform());
  // The position passed in is in world space: 12 under a parent at 10 leaves a local x of 2. The
  // second instance is given no position and stands at its parent, at world x 10.
  EXPECT_FLOAT_EQ(first->GetTransform().LocalPosition().x, 2.0f);
  EXPECT_FLOAT_EQ(second->GetTransform().Position().x, 10.0f);
  EXPECT_EQ(first->GetComponent<Holder>()->Target.Get(), first);
  EXPECT_EQ(second->GetComponent<Holder>()->Target.Get(), second);
  first->GetComponent<Holder>()->Count = 1;
  EXPECT_EQ(second->GetComponent<Holder>()->Count, 4);

  EXPECT_EQ(engine::InstantiatePrefab("Prefabs/Nothing"), nullptr);
  EXPECT_TRUE(t.log.Contains("Resource 'Prefabs/Nothing' not found"));
}

// A working component that is not in the registry. GetComponent finds it by type, but copying goes
// through the registry, so the copy lacks it and a log line says so.
class Unlisted : public engine::Component {
  ENGINE_COMPONENT("Unlisted")
};

TEST(Instantiate, LeavesOutComponentsTheRegistryDoesNotKnow) {
  scenetest::SceneTestWorld t;
  GameObject& thing = t.world.CreateGameObject("Thing");
  thing.AddComponent<Unlisted>();
  // A registered component after the unlisted one shows that the copy goes on past the one it
  // leaves out.
  thing.AddComponent<Counter>().Value = 6;

  GameObject* copy = engine::Instantiate(thing);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetComponent<Unlisted>(), nullptr);
  EXPECT_EQ(copy->GetComponent<Counter>()->Value, 6);
  EXPECT_TRUE(t.log.Contains("component Unlisted is not registered"));
}

// The world is built bare here, without the scene fixture, so the object itself is valid and only
// the manager is lacking.
TEST(Instantiate, AnswersNoneWithoutASceneManager) {
  engine::LogCapture log;
  engine::World world;
  GameObject& thing = world.CreateGameObject("Thing");
  EXPECT_EQ(engine::Instantiate(thing), nullptr);
  EXPECT_TRUE(log.Contains("Instantiate needs a world with a SceneManager"));
}

}  // namespace
