/*
 * Drives an engine::World by hand and reads the order of its component hooks from strings that
 * Actor pushes into a log owned by the test. A destroyed object reads as missing at once through a
 * Ref, but its OnDestroy comes later in the same Step. The tests that destroy objects first step
 * once and clear the log, so that only the frames after the Destroy calls are compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/loop/world.hpp"
#include "engine/object/ref.hpp"

namespace {

// Notes its hooks; when `victim` is set it destroys that object in its Update, twice.
class Actor : public engine::Component {
  ENGINE_COMPONENT("Actor")
 public:
  Actor(std::vector<std::string>* log, std::string name) : m_log(log), m_name(std::move(name)) {}
  engine::GameObject* victim = nullptr;
  // Read straight after the Destroy calls, inside the same Update, while the victim's OnDestroy is
  // still to come.
  engine::Ref<engine::Component> watched;
  bool sawVictimMissing = false;

 protected:
  void Awake() override { m_log->push_back(m_name + ":Awake"); }
  void Update() override {
    m_log->push_back(m_name + ":Update");
    if (!victim) return;
    auto& world = GetGameObject().GetWorld();
    world.Destroy(victim);
    // The repeated call must add nothing: the expected log holds a single "victim:OnDestroy".
    world.Destroy(victim);
    sawVictimMissing = !watched;
    // Cleared so that the next frame's Update doesn't pass a pointer to an object that is gone by
    // then.
    victim = nullptr;
  }
  void LateUpdate() override { m_log->push_back(m_name + ":LateUpdate"); }
  void OnDestroy() override { m_log->push_back(m_name + ":OnDestroy"); }

 private:
  // Not owned. The vector must be declared before the world, since locals are destroyed in reverse
  // order and OnDestroy may still push as the world goes.
  std::vector<std::string>* m_log;
  std::string m_name;
};

TEST(WorldDestroy, MidFrameHandlesReadMissingAtOnceAndOnDestroyRunsOnceAtTheEndOfTheFrame) {
  std::vector<std::string> log;  // outlives the world
  engine::World world;
  // Created before the victim: the expected log relies on the killer's Update coming first in the
  // frame.
  auto& killer = world.CreateGameObject("Killer").AddComponent<Actor>(&log, "killer");
  auto& victimObject = world.CreateGameObject("Victim");
  auto& victim = victimObject.AddComponent<Actor>(&log, "victim");
  world.Step(0.02);
  log.clear();

  killer.victim = &victimObject;
  killer.watched = &victim;
  world.Step(0.02);
  EXPECT_TRUE(killer.sawVictimMissing);
  // The victim misses its Update and LateUpdate of this frame and goes at its end.
  EXPECT_EQ(log, (std::vector<std::string>{"killer:Update", "killer:LateUpdate", "victim:OnDestroy"}));
  EXPECT_EQ(world.LiveObjectCount(), 1u);
  log.clear();
  world.Step(0.02);
  EXPECT_EQ(log, (std::vector<std::string>{"killer:Update", "killer:LateUpdate"}));
}

TEST(WorldDestroy, AComponentAddedToAnExistingObjectInABatchWakesWhenTheBatchCloses) {
  std::vector<std::string> log;
  engine::World world;
  auto& existing = world.CreateGameObject("Existing");
  // Awake normally runs inside AddComponent; an open batch holds it back, even for an object that
  // existed before the batch.
  world.BeginConstruction();
  existing.AddComponent<Actor>(&log, "late");
  EXPECT_TRUE(log.empty());
  world.EndConstruction();
  EXPECT_EQ(log, (std::vector<std::string>{"late:Awake"}));
}

TEST(WorldDestroy, ObjectsDestroyedOnTheirOwnAndWithTheirParentInOneFrameGoOnceInSmallAndLargeTrees) {
  // With 5 children, kids 0, 2 and 4 are destroyed on their own and kids 1 and 3 only through the
  // parent, which makes 6 OnDestroy lines; with 100 there are 101.
  for (const int children : {5, 100}) {
    std::vector<std::string> log;  // outlives the world
    {
      engine::World world;
      engine::GameObject& parent = world.CreateGameObject("Parent");
      parent.AddComponent<Actor>(&log, "parent");
      std::vector<engine::GameObject*> kids;
      for (int i = 0; i < children; ++i) {
        engine::GameObject& kid = world.CreateGameObject("Kid" + std::to_string(i));
        kid.GetTransform().SetParent(&parent.GetTransform());
        kid.AddComponent<Actor>(&log, "kid" + std::to_string(i));
        kids.push_back(&kid);
      }
      world.Step(0.02);
      log.clear();
      // Every other child on its own first, then the whole tree, all before the frame ends.
      for (int i = 0; i < children; i += 2) world.Destroy(kids[static_cast<std::size_t>(i)]);
      world.Destroy(&parent);
      world.Step(0.02);
      std::vector<std::string> destroyed;
      for (const std::string& line : log)
        if (line.ends_with(":OnDestroy")) destroyed.push_back(line);
      // The total rules out extra lines, and the counts per name below rule out one object going
      // twice while another is missed.
      EXPECT_EQ(destroyed.size(), static_cast<std::size_t>(children + 1)) << children << " children";
      for (int i = 0; i < children; ++i)
        EXPECT_EQ(std::count(destroyed.begin(), destroyed.end(), "kid" + std::to_string(i) + ":OnDestroy"), 1) << i;
      EXPECT_EQ(std::count(destroyed.begin(), destroyed.end(), std::string("parent:OnDestroy")), 1);
      EXPECT_EQ(world.FindGameObject("Parent"), nullptr);
    }
  }
}

}  // namespace
