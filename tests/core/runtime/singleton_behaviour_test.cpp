#include <gtest/gtest.h>

#include <thread>

#include "core/runtime/singleton_behaviour.hpp"
#include "engine/loop/world.hpp"

namespace singleton_test {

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
  EXPECT_TRUE(secondObject.IsPendingDestroy());
  world.Step(0.02);
  EXPECT_EQ(world.LiveObjectCount(), 1u);
}

TEST(SingletonBehaviour, AnExistingObjectIsFoundBeforeAnyIsCreated) {
  engine::World world;
  world.BeginConstruction();
  auto& placed = world.CreateGameObject("Placed").AddComponent<AudioHub>();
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
  EXPECT_EQ(hub->seenWhileWaking, hub);
  EXPECT_EQ(world.LiveObjectCount(), 1u);
}

#ifndef NDEBUG
TEST(SingletonBehaviourDeathTest, InstanceFromAWorkerThreadIsCaught) {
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
