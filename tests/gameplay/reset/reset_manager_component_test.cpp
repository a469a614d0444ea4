/*
 * Tests the manager that resets registered objects before a scene reload, after a level has loaded
 * and after a revive. Small components implement the reset interfaces and write each call to a
 * shared list, which the tests compare in order. Calls mostly go through the static facade, which
 * reaches a manager only after that manager has been initialised. Objects that must live through a
 * scene load are marked as long-lived.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/loop/world.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/scene_manager.hpp"
#include "gameplay/register_components.hpp"
#include "gameplay/reset/reset_manager_component.hpp"
#include "gameplay/reset/reset_manager_facade.hpp"
#include "gameplay/reset/reset_trail_renderer.hpp"
#include "tests/support/scene_files.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using engine::GameObject;
using yolkrise::ResetManagerComponent;
using yolkrise::ResetManagerFacade;

// Every reset call lands here as "<object>:<reset>"; declared before the world.
std::vector<std::string> g_calls;

// An egg's revive reads "Egg:revive". Components share the labels, so the object's name tells them
// apart.
void Record(const engine::Component& c, const char* what) { g_calls.push_back(c.GetGameObject().Name() + ":" + what); }

// Like an egg: reset after a reload and after a revive.
class EggLike : public engine::Component, public yolkrise::IResetAfterSceneReload, public yolkrise::IResetAfterRevive {
  ENGINE_COMPONENT("EggLike")
 public:
  void ResetAfterSceneReload() override { Record(*this, "after-reload"); }
  void ResetAfterReviveCompleted() override { Record(*this, "revive"); }
};

class BeforeReload : public engine::Component, public yolkrise::IResetBeforeSceneReload {
  ENGINE_COMPONENT("BeforeReload")
 public:
  bool Throws = false;
  void ResetBeforeSceneReload() override {
    // Noted before the throw, so a failing reset still shows up in the list.
    Record(*this, "before-reload");
    if (Throws) throw std::runtime_error("reset failed");
  }
};

class ReviveOnly : public engine::Component, public yolkrise::IResetAfterRevive {
  ENGINE_COMPONENT("ReviveOnly")
 public:
  void ResetAfterReviveCompleted() override { Record(*this, "revive"); }
};

// Unregisters itself as it goes, as objects that can be destroyed must.
class SelfRemoving : public engine::Component, public yolkrise::IResetBeforeSceneReload {
  ENGINE_COMPONENT("SelfRemoving")
 public:
  void ResetBeforeSceneReload() override { Record(*this, "before-reload"); }

 protected:
  // Takes the object out of the manager's list while it can still be named.
  void OnDestroy() override { ResetManagerFacade::RemoveComponentToReset(&GetGameObject()); }
};

class ResetManagerTest : public ::testing::Test {
 protected:
  ResetManagerTest() {
    // The list is global and would otherwise carry calls over from the test before.
    g_calls.clear();
    yolkrise::gameplay::RegisterComponents(m_registry);
    // The scenes are all empty, so only their names can decide whether a load resets anything.
    for (const char* scene : {"EmptyScene", "EndlessScene", "InteriorScene", "GameScene", "MiniGameScene"})
      yolkrise::testing::WriteTextFile(m_dir.Path() / "scenes" / (std::string(scene) + ".json"), R"({"objects": []})");
  }

  // The manager on a long-lived object, initialised as start-up does.
  ResetManagerComponent& StartManager() {
    GameObject& object = m_world.CreateGameObject("GameManager");
    m_world.DontDestroyOnLoad(object);
    auto& manager = object.AddComponent<ResetManagerComponent>();
    // The initialisation makes the manager known to the facade; until then the facade drops its
    // calls.
    manager.StartRoutine(manager.InitialiseComponent());
    return manager;
  }

  // Makes an object that survives scene loads and adds the given component types to it from left
  // to right. With no types it is a bare object.
  template <class... Parts>
  GameObject& Kept(const char* name) {
    GameObject& object = m_world.CreateGameObject(name);
    m_world.DontDestroyOnLoad(object);
    (object.AddComponent<Parts>(), ...);
    return object;
  }

  // The step lets the load finish, so the resets that follow it are in the list when this returns.
  void Load(const char* scene) {
    m_scenes.LoadScene(scene);
    m_world.Step(0.02);
  }

  // Destroyed in reverse order: the world goes before the registry, and the directory last.
  yolkrise::testing::TempDir m_dir;
  yolkrise::testing::ScopedResourcesRoot m_root{m_dir.Path()};
  engine::ComponentRegistry m_registry;
  engine::World m_world;
  engine::SceneManager& m_scenes = m_world.AddSystem<engine::SceneManager>(m_world, m_registry);
};

TEST_F(ResetManagerTest, CallsBeforeRegistrationAreIgnored) {
  GameObject& egg = Kept<EggLike>("Egg");
  // Dropped, not kept for later: the manager started below does not know the egg, so the second
  // revive finds nothing either.
  ResetManagerFacade::AddComponentToReset(&egg);
  ResetManagerFacade::ResetComponentsAfterRevive();
  StartManager();
  ResetManagerFacade::ResetComponentsAfterRevive();
  EXPECT_TRUE(g_calls.empty());
}

TEST_F(ResetManagerTest, AnEggRegisteredTwiceIsResetOnceAfterAReloadAndTwiceAfterARevive) {
  StartManager();
  GameObject& egg = Kept<EggLike>("Egg");
  ResetManagerFacade::AddComponentToReset(&egg);
  // Registering does not check for duplicates. The revive walks both entries, while the reset
  // after a reload reaches the egg once.
  ResetManagerFacade::AddComponentToReset(&egg);
  ResetManagerFacade::ResetComponentsAfterRevive();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"Egg:revive", "Egg:revive"}));
  g_calls.clear();
  Load("GameScene");
  EXPECT_EQ(g_calls, (std::vector<std::string>{"Egg:after-reload"}));

  // Takes out a single entry, so an object registered twice has to be removed twice.
  ResetManagerFacade::RemoveComponentToReset(&egg);
  g_calls.clear();
  ResetManagerFacade::ResetComponentsAfterRevive();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"Egg:revive"}));  // one of the two entries left
}

TEST_F(ResetManagerTest, TheRevivePartMaySitOnAChildTheBeforeReloadPartMayNot) {
  ResetManagerComponent& manager = StartManager();
  GameObject& bird = m_world.CreateGameObject("Bird");
  GameObject& body = m_world.CreateGameObject("Body", &bird.GetTransform());
  body.AddComponent<BeforeReload>();
  body.AddComponent<ReviveOnly>();
  body.SetActive(false);  // found while switched off too
  // The parent is registered although only its child has reset parts. The child's revive part is
  // enough for it to be accepted, but its before-reload part is not found and stays silent.
  manager.AddComponentToReset(bird);
  ResetManagerFacade::ResetComponentsBeforeSceneReload();
  ResetManagerFacade::ResetComponentsAfterRevive();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"Body:revive"}));
}

TEST_F(ResetManagerTest, AnObjectWithoutResetPartsIsRefused) {
  ResetManagerComponent& manager = StartManager();
  GameObject& rock = m_world.CreateGameObject("Rock");
  try {
    manager.AddComponentToReset(rock);
    FAIL() << "no error";
  } catch (const std::logic_error& e) {
    // The text names the game object, "Rock", although it speaks of a class.
    EXPECT_STREQ(e.what(), "Object of class Rock does not implement any of the IResetManagerResetComponent interface!");
  }
}

TEST_F(ResetManagerTest, OnlyLevelScenesResetAfterLoading) {
  StartManager();
  // Registered once and kept through all five loads, so a missing call is due to the scene and not
  // to a lost object.
  ResetManagerFacade::AddComponentToReset(&Kept<EggLike>("Egg"));
  struct Case {
    const char* scene;
    bool resets;
  };
  for (const Case c : {Case{"EmptyScene", false}, Case{"EndlessScene", false}, Case{"InteriorScene", false},
                       Case{"GameScene", true}, Case{"MiniGameScene", true}}) {
    g_calls.clear();
    Load(c.scene);
    EXPECT_EQ(g_calls.size(), c.resets ? 1u : 0u) << c.scene;
  }
}

TEST_F(ResetManagerTest, AResetReloadResetsBeforeLeavingAndAfterTheLevelLoaded) {
  StartManager();
  ResetManagerFacade::AddComponentToReset(&Kept<BeforeReload, EggLike>("Bird"));
  // Called explicitly, as the load does not do this part. The markers pushed between the steps
  // show on which side of the scene change each reset falls.
  ResetManagerFacade::ResetComponentsBeforeSceneReload();
  g_calls.push_back("leave");
  Load("EmptyScene");
  g_calls.push_back("level");
  Load("GameScene");
  EXPECT_EQ(g_calls, (std::vector<std::string>{"Bird:before-reload", "leave", "level", "Bird:after-reload"}));
}

TEST_F(ResetManagerTest, DestroyedObjectsAreNeverReached) {
  StartManager();
  GameObject& gone = Kept<EggLike>("Gone");
  GameObject& unregistering = Kept<SelfRemoving>("Unregistering");
  ResetManagerFacade::AddComponentToReset(&gone);
  ResetManagerFacade::AddComponentToReset(&unregistering);
  ResetManagerFacade::AddComponentToReset(&Kept<EggLike>("Kept"));
  // This object does not unregister itself, so its entry stays behind and the walk must pass over
  // it. The other one removes its own entry as it is destroyed.
  m_world.Destroy(&gone);
  m_world.Destroy(&unregistering);
  // Gives the destruction a frame to complete before the resets run.
  m_world.Step(0.02);
  ResetManagerFacade::ResetComponentsAfterRevive();
  ResetManagerFacade::ResetComponentsBeforeSceneReload();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"Kept:revive"}));
}

TEST_F(ResetManagerTest, AFailingResetEndsTheWalkAndReachesTheCaller) {
  StartManager();
  GameObject& first = Kept<BeforeReload>("First");
  first.GetComponent<BeforeReload>()->Throws = true;
  ResetManagerFacade::AddComponentToReset(&first);
  ResetManagerFacade::AddComponentToReset(&Kept<BeforeReload>("Second"));
  EXPECT_THROW(ResetManagerFacade::ResetComponentsBeforeSceneReload(), std::runtime_error);
  // The exception is not caught on the way, so objects registered after the failing one are not
  // reset.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"First:before-reload"}));
}

TEST_F(ResetManagerTest, TheTrailIsClearedBeforeAResetReload) {
  // Has to come first, since the trail component registers on creation and would be ignored
  // without a manager.
  StartManager();
  GameObject& bird = m_world.CreateGameObject("Bird");
  auto& trail = bird.AddComponent<engine::TrailRenderer>();
  bird.AddComponent<yolkrise::ResetTrailRenderer>();  // registers itself when created
  // Five moves of one unit give the trail points to lose; the assertion below makes sure that the
  // final zero means something.
  for (int frame = 0; frame < 5; ++frame) {
    bird.GetTransform().Translate({1.0f, 0.0f, 0.0f});
    m_world.Step(0.02);
  }
  ASSERT_GT(trail.PositionCount(), 0u);
  ResetManagerFacade::ResetComponentsBeforeSceneReload();
  EXPECT_EQ(trail.PositionCount(), 0u);
}

}  // namespace
