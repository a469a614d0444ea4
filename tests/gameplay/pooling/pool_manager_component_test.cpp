/*
 * Tests the object pool from its first fill to its background top-up. Most tests build a pool in
 * code, fill it, take objects out and give them back by raising the object's own remove event,
 * then compare the waiting count, the active count and the list of all copies. The top-up tests
 * load a scene instead and step the world's clock. Prefabs and scenes are JSON files in a
 * temporary resources directory, so they must be written before a pool asks for them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/field_binder.hpp"
#include "engine/scene/scene_manager.hpp"
#include "gameplay/register_components.hpp"
#include "gameplay/pooling/pool_manager_component.hpp"
#include "gameplay/pooling/pool_utility.hpp"
#include "tests/support/scene_files.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using engine::GameObject;
using yolkrise::PoolableObject;
using yolkrise::PoolManagerComponent;
using yolkrise::PoolUtility;

// The spawn listener of the test template: counts its hand-outs.
class SpawnCounter : public engine::Component, public yolkrise::IPooledObject {
  // The name given here is the type that the JSON templates refer to.
  ENGINE_COMPONENT("SpawnCounter")
 public:
  int Spawns = 0;
  void OnObjectSpawn() override { ++Spawns; }
};

// Wired to the custom activation events of a template.
class ActivationRecorder : public engine::Component {
  ENGINE_COMPONENT("ActivationRecorder")
 public:
  // Kept in call order, since the order of the events is what gets compared.
  std::vector<std::string> Calls;
  void Shown() { Calls.push_back("shown"); }
  void Hidden() { Calls.push_back("hidden"); }
};

// The ref "." means the object itself, so ReferencedComponent resolves to the counter that sits
// beside the poolable part.
constexpr const char* kEgg = R"({"name": "Egg", "components": [
  {"type": "PoolableObject", "fields": {"ReferencedComponent": {"ref": ".", "component": "SpawnCounter"}}},
  {"type": "SpawnCounter"}]})";

// Gives each test its own directory, registry, world and scene manager.
class PoolTest : public ::testing::Test {
 protected:
  PoolTest() {
    yolkrise::gameplay::RegisterComponents(m_registry);
    m_registry.Register<SpawnCounter>();
    // The methods are registered by name because a template wires its events to them by name.
    m_registry.Register<ActivationRecorder>().Method("Shown", &ActivationRecorder::Shown).Method("Hidden",
                                                                                                  &ActivationRecorder::Hidden);
    Write("Prefabs/Egg.json", kEgg);
  }

  void Write(const std::string& path, const std::string& text) {
    yolkrise::testing::WriteTextFile(m_dir.Path() / path, text);
  }

  // Leaves the pool empty: the settings are assigned after the component has been added, so a test
  // calls FillInitialPool itself or lets the first request make a copy. An empty prefab path gives
  // a pool without a template.
  PoolManagerComponent& MakePool(int initial, int max, bool expandable, const char* prefab = "Prefabs/Egg") {
    GameObject& object = m_world.CreateGameObject("EggPool");
    auto& pool = object.AddComponent<PoolManagerComponent>();
    pool.Pool.ObjectToPool = engine::AssetRef<engine::Prefab>(prefab);
    pool.Pool.InitialAmount = initial;
    pool.Pool.MaxAmount = max;
    pool.Pool.Expandable = expandable;
    return pool;
  }

  // A level whose pool tops itself up to 10 objects, `perCycle` at a time, every 0.5 s;
  // answers the pool once the level has loaded.
  PoolManagerComponent* LoadToppingUpPool(int perCycle) {
    Write("scenes/Level.json", R"({"objects": [{"name": "EggPool", "components": [{"type": "PoolManagerComponent",
      "fields": {"Pool": {"ObjectToPool": {"asset": "Prefabs/Egg"}, "Expandable": true},
        "AutoGenerateObjects": true, "ObjectsToGeneratePerCycle": )" +
                                      std::to_string(perCycle) + R"(, "TargetInactiveObjects": 10,
        "AutoGenerationInterval": 0.5}}]}]})");
    m_scenes.LoadScene("Level");
    // Half an interval. The first cycle has run by the time this returns, so a pool with 3 per
    // cycle already holds 3 objects.
    m_world.Step(0.25);
    return m_world.FindObjectOfType<PoolManagerComponent>();
  }

  // The pool is not called directly: it hears of the return through the object's event.
  static void GiveBack(PoolableObject* object) { object->PooledObjectRemove.Raise(); }

  // Members are built from top to bottom and destroyed in reverse: the directory exists before it
  // becomes the resources root and goes last, and the scene manager is added once the registry and
  // the world exist.
  yolkrise::testing::TempDir m_dir;
  yolkrise::testing::ScopedResourcesRoot m_root{m_dir.Path()};
  engine::LogCapture m_log;
  engine::ComponentRegistry m_registry;  // outlives the world
  engine::World m_world;
  engine::SceneManager& m_scenes = m_world.AddSystem<engine::SceneManager>(m_world, m_registry);
};

TEST_F(PoolTest, FillsSwitchedOffCopiesUnderThePool) {
  PoolManagerComponent& pool = MakePool(3, 5, false);
  pool.FillInitialPool();
  EXPECT_EQ(pool.GetCurrentPoolCount(), 3);
  EXPECT_EQ(pool.ActiveObjectCount(), 0);
  ASSERT_EQ(pool.AllObjects().size(), 3u);
  for (const auto& object : pool.AllObjects()) {
    EXPECT_FALSE(object->GetGameObject().ActiveSelf());
    EXPECT_EQ(object->GetTransform().Parent(), &pool.GetTransform());
    // The reference is already resolved in a copy that has not been handed out yet.
    EXPECT_EQ(object->PooledObject(), object->GetComponent<SpawnCounter>());
  }
}

TEST_F(PoolTest, HandsOutOldestFirstAndReusesReturnedObjects) {
  PoolManagerComponent& pool = MakePool(3, 5, false);
  pool.FillInitialPool();
  std::vector<PoolableObject*> out;
  // The x positions are 1, 2 and 3, so out[1] is expected at (2, 2).
  for (int i = 0; i < 3; ++i) out.push_back(pool.GetPoolableObject(1.0f + i, 2.0f));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(out[i], pool.AllObjects()[i].Get()) << i;

  PoolableObject& egg = *out[1];
  EXPECT_TRUE(egg.GetGameObject().ActiveSelf());
  EXPECT_EQ(egg.GetTransform().Position(), (engine::Vec3{2.0f, 2.0f, 0.0f}));
  EXPECT_EQ(egg.GetComponent<SpawnCounter>()->Spawns, 1);
  EXPECT_EQ(egg.ReferencedComponent.Get(), egg.GetComponent<SpawnCounter>());
  EXPECT_EQ(pool.ActiveObjectCount(), 3);
  EXPECT_EQ(pool.GetCurrentPoolCount(), 0);

  // Given back in the order 2, 0, which differs from the order of creation, so the next two
  // requests can tell a queue from a stack or a search from the front of the list.
  GiveBack(out[2]);
  GiveBack(out[0]);
  EXPECT_FALSE(out[2]->GetGameObject().ActiveSelf());
  EXPECT_EQ(pool.ActiveObjectCount(), 1);
  EXPECT_EQ(pool.GetCurrentPoolCount(), 2);
  EXPECT_EQ(pool.GetPoolableObject(0, 0, 90.0f), out[2]);  // first back, first out again
  EXPECT_FLOAT_EQ(out[2]->GetTransform().Rotation(), 90.0f);
  EXPECT_EQ(out[2]->GetComponent<SpawnCounter>()->Spawns, 2);
  EXPECT_EQ(pool.GetPoolableObject(), out[0]);
  // Five hand-outs were served by the three original copies.
  EXPECT_EQ(pool.AllObjects().size(), 3u);
}

TEST_F(PoolTest, AnExpandablePoolGrowsWhenEmpty) {
  PoolManagerComponent& pool = MakePool(0, 0, true);
  PoolableObject* first = pool.GetPoolableObject();
  ASSERT_NE(first, nullptr);
  // The new copy goes straight out, so it never counts as waiting.
  EXPECT_EQ(pool.GetCurrentPoolCount(), 0);
  EXPECT_EQ(pool.ActiveObjectCount(), 1);
  PoolableObject* second = pool.GetPoolableObject();
  EXPECT_NE(second, first);
  EXPECT_EQ(pool.AllObjects().size(), 2u);
  EXPECT_EQ(pool.GetTransform().ChildCount(), 2u);
}

TEST_F(PoolTest, APoolThatMayNotGrowStopsAtItsCapAndHandsOutNothingWhenEmpty) {
  // Asks for 4 copies with a cap of 2; the cap wins.
  PoolManagerComponent& pool = MakePool(4, 2, false);
  pool.FillInitialPool();
  EXPECT_EQ(pool.GetCurrentPoolCount(), 2);
  EXPECT_EQ(pool.GetTransform().ChildCount(), 2u);  // no copies made beyond the cap

  ASSERT_NE(pool.GetPoolableObject(), nullptr);
  ASSERT_NE(pool.GetPoolableObject(), nullptr);
  // Cleared so that the message found below can only come from the next request.
  m_log.Clear();
  EXPECT_EQ(pool.GetPoolableObject(), nullptr);
  EXPECT_TRUE(m_log.Contains("is empty and may not grow"));
  EXPECT_EQ(pool.ActiveObjectCount(), 2);
  EXPECT_EQ(pool.GetTransform().ChildCount(), 2u);
  EXPECT_EQ(PoolUtility::GetPoolableObject(&pool, 1, 1), nullptr);
}

TEST_F(PoolTest, AReturnBeyondTheCapSwitchesTheObjectOff) {
  PoolManagerComponent& pool = MakePool(0, 0, true);
  std::vector<PoolableObject*> out;
  for (int i = 0; i < 3; ++i) out.push_back(pool.GetPoolableObject());
  // The pool has grown to three copies and is then capped at 2 while all are out. The first two
  // returns fill it; the third finds no room, yet it still leaves the active count and is switched
  // off.
  pool.Pool.Expandable = false;
  pool.Pool.MaxAmount = 2;
  for (PoolableObject* object : out) GiveBack(object);
  EXPECT_EQ(pool.GetCurrentPoolCount(), 2);
  EXPECT_EQ(pool.ActiveObjectCount(), 0);
  EXPECT_FALSE(out[2]->GetGameObject().ActiveSelf());
}

TEST_F(PoolTest, ASecondReturnOfOneHandOutIsIgnored) {
  PoolManagerComponent& pool = MakePool(2, 5, false);
  pool.FillInitialPool();
  PoolableObject* egg = pool.GetPoolableObject();
  GiveBack(egg);
  GiveBack(egg);
  // A second entry for the same egg would make this 3.
  EXPECT_EQ(pool.GetCurrentPoolCount(), 2);
  EXPECT_EQ(pool.ActiveObjectCount(), 0);
  EXPECT_NE(pool.GetPoolableObject(), pool.GetPoolableObject());
}

TEST_F(PoolTest, MissingTemplatesAndDestroyedCopiesGiveNothing) {
  // Expandable makes no difference here: without a template there is nothing to copy, neither for
  // the fill nor for a request.
  PoolManagerComponent& empty = MakePool(3, 3, true, "");
  empty.FillInitialPool();
  EXPECT_TRUE(m_log.Contains("Pool prefab not initialized!"));
  EXPECT_EQ(empty.GetCurrentPoolCount(), 0);
  EXPECT_EQ(empty.GetPoolableObject(), nullptr);

  PoolManagerComponent& pool = MakePool(2, 2, false);
  pool.FillInitialPool();
  // The destroyed copy keeps its place in the list, so index 1 still means the second copy. No
  // frame passes before the request, so the skip must work at once.
  m_world.Destroy(&pool.AllObjects()[0]->GetGameObject());
  EXPECT_EQ(pool.GetPoolableObject(), pool.AllObjects()[1].Get());  // the destroyed copy is skipped
  // One copy is out, the other is destroyed and the pool may not grow.
  EXPECT_EQ(pool.GetPoolableObject(), nullptr);
}

TEST_F(PoolTest, CustomActivationRaisesTheEventsInsteadOfSwitching) {
  Write("Prefabs/Popup.json", R"({"name": "Popup", "components": [
    {"type": "PoolableObject", "fields": {"CustomActivation": true,
      "Activated": [{"target": ".", "component": "ActivationRecorder", "method": "Shown"}],
      "Deactivated": [{"target": ".", "component": "ActivationRecorder", "method": "Hidden"}]}},
    {"type": "ActivationRecorder"}]})");
  PoolManagerComponent& pool = MakePool(1, 1, false, "Prefabs/Popup");
  pool.FillInitialPool();
  PoolableObject* popup = pool.GetPoolableObject();
  GiveBack(popup);
  EXPECT_TRUE(popup->GetGameObject().ActiveSelf());
  // The first "hidden" comes from the fill, "shown" from the hand-out and the last "hidden" from
  // the return. The object itself stays active throughout.
  EXPECT_EQ(popup->GetComponent<ActivationRecorder>()->Calls, (std::vector<std::string>{"hidden", "shown", "hidden"}));
}

TEST_F(PoolTest, TopsUpInTheBackgroundOneIntervalApartUntilTheTarget) {
  PoolManagerComponent* pool = LoadToppingUpPool(3);
  ASSERT_NE(pool, nullptr);
  std::vector<int> counts;
  for (int frame = 0; frame < 10; ++frame) {
    counts.push_back(pool->GetCurrentPoolCount());
    m_world.Step(0.25);
  }
  // A cycle lasts two frames of 0.25. At 9 the target of 10 is not reached, so one more full cycle
  // runs and overshoots to 12; the size of a cycle is not trimmed to fit.
  EXPECT_EQ(counts, (std::vector<int>{3, 3, 6, 6, 9, 9, 12, 12, 12, 12}));

  // Finished: taking objects does not restart it until the pool is enabled again.
  for (int i = 0; i < 5; ++i) pool->GetPoolableObject();
  m_world.Step(1.0);
  // 12 less the 5 taken. Two intervals have passed and 7 is below the target, but the finished
  // routine does not look again.
  EXPECT_EQ(pool->GetCurrentPoolCount(), 7);
  pool->SetEnabled(false);
  pool->SetEnabled(true);
  // Enabling runs a cycle at once, without a step of the world: 7 + 3 = 10.
  EXPECT_EQ(pool->GetCurrentPoolCount(), 10);
}

TEST_F(PoolTest, DisablingStopsTheTopUp) {
  PoolManagerComponent* pool = LoadToppingUpPool(2);
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(pool->GetCurrentPoolCount(), 2);
  // Switches off the whole object rather than the component, which has to stop the routine just
  // the same.
  pool->GetGameObject().SetActive(false);
  // Two seconds, or four intervals, in which a running top-up would have reached 10.
  for (int frame = 0; frame < 8; ++frame) m_world.Step(0.25);
  EXPECT_EQ(pool->GetCurrentPoolCount(), 2);
}

// Callers may pass a null manager to each of these overloads and get null or 0 back, so this needs
// no world.
TEST(PoolUtility, AMissingManagerAnswersNothing) {
  EXPECT_EQ(PoolUtility::GetPoolableObject(nullptr), nullptr);
  EXPECT_EQ(PoolUtility::GetPoolableObject(nullptr, 1.0f, 2.0f), nullptr);
  EXPECT_EQ(PoolUtility::GetPoolableObject(nullptr, 1.0f, 2.0f, 45.0f), nullptr);
  EXPECT_EQ(PoolUtility::GetCurrentPoolCount(nullptr), 0);
  EXPECT_EQ(PoolUtility::GetPoolData(nullptr), nullptr);
}

}  // namespace
