/*
 * Checks when a World calls each component hook, from a log that Probe fills with "tag:hook"
 * strings. Adding a component wakes and enables it at once, Step runs the frame hooks, and Destroy
 * only marks objects, whose OnDisable and OnDestroy follow in the next Step or in Quit. Each
 * comparison covers the whole log, so an extra, missing or reordered call fails it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/world.hpp"
#include "engine/object/ref.hpp"

namespace {

using engine::Component;
using engine::GameObject;
using engine::World;

// Records every lifecycle call into a shared list, tagged with its name.
class Probe : public Component {
  ENGINE_COMPONENT("Probe")
 public:
  Probe(std::vector<std::string>* log, std::string tag) : m_log(log), m_tag(std::move(tag)) {}

 protected:
  void Awake() override { Add("Awake"); }
  void OnEnable() override { Add("OnEnable"); }
  void Start() override { Add("Start"); }
  void FixedUpdate() override { Add("FixedUpdate"); }
  void Update() override { Add("Update"); }
  void LateUpdate() override { Add("LateUpdate"); }
  void OnDisable() override { Add("OnDisable"); }
  void OnDestroy() override { Add("OnDestroy"); }

 private:
  void Add(const char* what) { m_log->push_back(m_tag + ":" + what); }
  std::vector<std::string>* m_log;
  std::string m_tag;
};

TEST(WorldLifecycle, HooksRunInFrameOrder) {
  std::vector<std::string> log;  // outlives the world, whose teardown still logs
  World world;
  GameObject& go = world.CreateGameObject("A");
  go.AddComponent<Probe>(&log, "a");
  // Both hooks have run before any Step; Start waits for the first one.
  EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
  log.clear();
  world.Step(0.02);
  // One step of 0.02 gives exactly one FixedUpdate, which comes after Start and before Update.
  EXPECT_EQ(log, (std::vector<std::string>{"a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
}

TEST(WorldLifecycle, DestroyIsDeferredAndRefsReadMissingAtOnce) {
  std::vector<std::string> log;  // outlives the world, whose teardown still logs
  World world;
  GameObject& parent = world.CreateGameObject("Parent");
  GameObject& child = world.CreateGameObject("Child", &parent.GetTransform());
  auto& probe = child.AddComponent<Probe>(&log, "c");
  engine::Ref<Probe> ref(probe);
  world.Step(0.02);
  log.clear();
  world.Destroy(&parent);
  // The probe sits on the child while only the parent was destroyed, so the mark must reach down
  // the tree at once.
  EXPECT_FALSE(ref);
  EXPECT_TRUE(log.empty());
  world.Step(0.02);
  // No "c:Update" appears: a marked object gets no more frame hooks in the step that removes it.
  EXPECT_EQ(log, (std::vector<std::string>{"c:OnDisable", "c:OnDestroy"}));
  EXPECT_EQ(world.LiveObjectCount(), 0u);
}

TEST(WorldLifecycle, AChildDestroyedBeforeItsParentInOneFrameGoesOnce) {
  std::vector<std::string> log;  // outlives the world, whose teardown still logs
  World world;
  GameObject& parent = world.CreateGameObject("Parent");
  GameObject& child = world.CreateGameObject("Child", &parent.GetTransform());
  child.AddComponent<Probe>(&log, "c");
  world.Step(0.02);
  log.clear();
  world.Destroy(&child);
  // The child is now reached twice, by its own mark and through its parent, yet must log one
  // OnDisable and one OnDestroy.
  world.Destroy(&parent);
  world.Step(0.02);
  EXPECT_EQ(log, (std::vector<std::string>{"c:OnDisable", "c:OnDestroy"}));
  EXPECT_EQ(world.LiveObjectCount(), 0u);

  // The same when the world goes with a child already marked.
  GameObject& root = world.CreateGameObject("Root");
  GameObject& leaf = world.CreateGameObject("Leaf", &root.GetTransform());
  leaf.AddComponent<Probe>(&log, "leaf");
  world.Destroy(&leaf);
  // Comes after the Destroy to drop the leaf's Awake and OnEnable lines, along with those left
  // from the first half.
  log.clear();
  // No Step runs in between, so the teardown itself must finish the pending leaf, and only once.
  world.Quit();
  EXPECT_EQ(log, (std::vector<std::string>{"leaf:OnDisable", "leaf:OnDestroy"}));
}

}  // namespace
