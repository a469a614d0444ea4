/*
 * Checks how a component type keeps a single instance per world, whether that instance is created
 * on demand, added by code or placed in scene data. Each test builds its own World, and an
 * instance from an earlier world must not count in the next one. The instance hook runs for the
 * component that registers itself on waking, not for a later duplicate. The last test goes through
 * the scene loader to show that a field in the data decides whether the instance moves to the kept
 * scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "core/startup/game_manager_component.hpp"
#include "core/runtime/singleton_behaviour.hpp"
#include "engine/loop/world.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/field_binder.hpp"
#include "engine/scene/scene_manager.hpp"
#include "tests/support/scene_files.hpp"
#include "tests/support/temp_dir.hpp"

namespace singleton_test {

// Counts runs of the instance hook, which tells a component that became the instance by waking
// from one that did not.
class AudioHub : public vantrel::runtime::SingletonBehaviour<AudioHub> {
  ENGINE_COMPONENT("AudioHub")
 public:
  int awakenings = 0;

 protected:
  void OnInstanceAwake() override { ++awakenings; }
};

// A manager that reaches its own instance while it wakes, as one that registers itself
// with a service reading `Instance()` would.
class SelfReachingHub : public vantrel::runtime::SingletonBehaviour<SelfReachingHub> {
  ENGINE_COMPONENT("SelfReachingHub")
 public:
  SelfReachingHub* seenWhileWaking = nullptr;

 protected:
  void OnInstanceAwake() override { seenWhileWaking = Instance(); }
};

TEST(SingletonBehaviour, InstanceCreatesANamedObjectOnFirstUseAndKeepsIt) {
  engine::World world;
  AudioHub* hub = AudioHub::Instance();
  ASSERT_NE(hub, nullptr);
  // The created object is named with a fixed prefix followed by the type's qualified name, so
  // moving the class to another namespace changes this text.
  EXPECT_EQ(hub->GetGameObject().Name(), "SGL+_singleton_test::AudioHub");
  EXPECT_EQ(hub->awakenings, 1);
  EXPECT_EQ(hub->GetGameObject().SceneHandle(), engine::World::kKeptScene);
  EXPECT_EQ(AudioHub::Instance(), hub);
  EXPECT_EQ(world.LiveObjectCount(), 1u);
}

TEST(SingletonBehaviour, TheFirstInstanceWinsAndALaterOneRemovesItsObject) {
  engine::World world;
  auto& first = world.CreateGameObject("First").AddComponent<AudioHub>();
  auto& secondObject = world.CreateGameObject("Second");
  auto& second = secondObject.AddComponent<AudioHub>();
  EXPECT_EQ(AudioHub::Instance(), &first);
  EXPECT_EQ(second.awakenings, 0);
  // The duplicate is only marked at first; its object leaves the live count in the next step.
  EXPECT_TRUE(secondObject.IsPendingDestroy());
  world.Step(0.02);
  EXPECT_EQ(world.LiveObjectCount(), 1u);
}

TEST(SingletonBehaviour, AnExistingObjectIsFoundBeforeAnyIsCreated) {
  engine::World world;
  // Between the Begin and End calls, added components do not wake yet. That gives Instance() the
  // chance to find and register one that is still asleep.
  world.BeginConstruction();
  auto& placed = world.CreateGameObject("Placed").AddComponent<AudioHub>();
  // Set before waking, so that the object is not moved to the kept scene.
  placed.SetKeepAcrossScenes(false);
  EXPECT_EQ(AudioHub::Instance(), &placed);  // found before it woke
  world.EndConstruction();
  EXPECT_EQ(placed.awakenings, 0);  // already the registered one when it woke
  EXPECT_EQ(world.LiveObjectCount(), 1u);
  EXPECT_NE(placed.GetGameObject().SceneHandle(), engine::World::kKeptScene);
}

TEST(SingletonBehaviour, AnInstanceThatReachesItselfWhileWakingGetsItself) {
  engine::World world;
  SelfReachingHub* hub = SelfReachingHub::Instance();
  ASSERT_NE(hub, nullptr);
  // Waking happens while the outer Instance() call is still creating the object. The component
  // must be registered before the hook runs, or the inner call would not find it and the count
  // below would not stay at one.
  EXPECT_EQ(hub->seenWhileWaking, hub);
  EXPECT_EQ(world.LiveObjectCount(), 1u);
}

#ifndef NDEBUG
TEST(SingletonBehaviourDeathTest, InstanceFromAWorkerThreadIsCaught) {
  // This style runs the test binary again for the child process instead of only forking, which
  // suits a statement that starts a thread.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        engine::World world;
        std::thread([] { AudioHub::Instance(); }).join();
      },
      "main-thread only");
}
#endif

}  // namespace singleton_test

namespace singleton_test {

// The game manager placed in scene data may be kept to its scene.
TEST(SingletonBehaviour, SceneDataDecidesWhetherTheInstanceOutlivesItsScene) {
  const yolkrise::testing::TempDir assets;
  for (const char* keep : {"true", "false"}) {
    SCOPED_TRACE(keep);
    // The value is spliced in without quotes, so the field is a JSON boolean and not a string. The
    // file is rewritten on each pass, and a new registry and world read it.
    yolkrise::testing::WriteTextFile(assets.Path() / "scenes" / "Start.json",
                                     std::string(R"({"objects": [{"name": "GameManager", "components": [
        {"type": "GameManagerComponent", "fields": {"_KeepAcrossScenes": )") + keep + "}}]}]}");
    const yolkrise::testing::ScopedResourcesRoot root(assets.Path());
    engine::ComponentRegistry registry;
    registry.Register<vantrel::runtime::GameManagerComponent>();
    engine::World world;
    auto& scenes = world.AddSystem<engine::SceneManager>(world, registry);
    scenes.LoadScene("Start");
    world.Step(1.0 / 60.0);
    auto* manager = world.FindObjectOfType<vantrel::runtime::GameManagerComponent>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->KeepAcrossScenes(), std::string(keep) == "true");
    EXPECT_EQ(manager->GetGameObject().SceneHandle() == engine::World::kKeptScene, std::string(keep) == "true");
  }
}

}  // namespace singleton_test
