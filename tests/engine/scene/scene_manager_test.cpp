/*
 * Writes small scene and prefab files, asks the scene manager to load them, and steps the world
 * one frame at a time to see when files are read, objects are built and notifications are sent.
 * Loads move forward inside Step, so the number of steps between a request and a check is part of
 * what is tested. The order of events is read from the journal shared by the test components, to
 * which the first test adds its own line. The later tests cover which objects outlive a load, how
 * waiting loads queue, and how a failed load ends.
 */
#include <gtest/gtest.h>

#include "tests/engine/scene/scene_test_world.hpp"

namespace {

using engine::GameObject;
using engine::LoadSceneMode;
using scenetest::Journal;

// The tests count calls of Step, not elapsed time.
constexpr double kFrame = 1.0 / 60.0;

TEST(SceneManager, BackgroundLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
  scenetest::SceneTestWorld t;
  // Outer names Inner, so the third file becomes known only after the second has been read.
  t.Write("Prefabs/Outer.json", R"({"name": "Outer", "children": [{"prefab": "Prefabs/Inner"}]})");
  t.Write("Prefabs/Inner.json", R"({"name": "Inner"})");
  // Manager comes first in the file yet refers to an object nested in a prefab listed after it, so
  // its reference can't be resolved until the later objects exist.
  t.Write("scenes/Big.json", R"({"objects": [
    {"name": "Manager", "components": [{"type": "Holder", "fields": {"Target": {"ref": "Outer/Inner"}}}]},
    {"prefab": "Prefabs/Outer"}]})");
  std::vector<std::string> seenAtLoad;
  t.scenes.SubscribeSceneLoaded([&](const engine::SceneInfo& scene, LoadSceneMode mode) {
    Journal().push_back("loaded " + scene.name);
    EXPECT_EQ(mode, LoadSceneMode::Single);
    for (GameObject* root : scene.roots) seenAtLoad.push_back(root->Name());
  });

  const auto load = t.scenes.LoadSceneAsync("Big");
  // Has to come before the first step, or the load would be free to activate as soon as its files
  // are in.
  load->SetAllowSceneActivation(false);
  std::vector<float> progress;
  for (int frame = 0; frame < 6; ++frame) {
    t.world.Step(kFrame);
    progress.push_back(load->Progress());
  }
  // One file a frame (the scene, then each prefab as it is found), then held at 0.9.
  EXPECT_FLOAT_EQ(progress[0], 0.45f);
  // Progress is 0.9 times files read over files known so far: 1 of 2 gives 0.45 after the scene,
  // and 2 of 3 gives 0.6 once Outer has revealed Inner.
  EXPECT_FLOAT_EQ(progress[1], 0.6f);
  // Exactly the mark a loader waits for (three files: 0.9 * 3 / 3 rounds below it in float).
  for (std::size_t i = 2; i < progress.size(); ++i) EXPECT_EQ(progress[i], 0.9f);
  EXPECT_FALSE(load->IsDone());
  // While the load is held nothing of the scene exists, and no component has woken.
  EXPECT_EQ(t.world.FindGameObject("Manager"), nullptr);
  EXPECT_TRUE(Journal().empty());

  load->SetAllowSceneActivation(true);
  t.world.Step(kFrame);
  EXPECT_TRUE(load->IsDone());
  EXPECT_FLOAT_EQ(load->Progress(), 1.0f);
  EXPECT_EQ(load->SceneHandle(), t.scenes.ActiveScene()->handle);
  // Inner is missing from the list because it is a child of Outer, and the notification carries
  // roots.
  EXPECT_EQ(seenAtLoad, (std::vector<std::string>{"Manager", "Outer"}));
  // The notification comes after the objects woke and before their first frame.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Manager:Awake Count=1 Target=Inner", "loaded Big"}));
  t.world.Step(kFrame);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Manager:Awake Count=1 Target=Inner", "loaded Big", "Manager:Start",
                                                 "Manager:Update"}));
}

TEST(SceneManager, SingleLoadReplacesTheLoadedScenesButKeepsTheKeptObjects) {
  scenetest::SceneTestWorld t;
  t.Write("scenes/First.json", R"({"objects": [{"name": "Title"}, {"name": "Services"}]})");
  // Services isn't in this file, so the reference can be met only by the object kept from First.
  t.Write("scenes/Second.json", R"({"objects": [{"name": "Level", "components": [{"type": "Holder", "fields": {
     "Target": {"ref": "/Services"}}}]}]})");
  t.Write("scenes/Overlay.json", R"({"objects": [{"name": "Hud"}]})");
  t.LoadNow("First");
  // The address is held on to so that the later checks prove the same object survived, not one
  // rebuilt under its name.
  GameObject& services = t.Find("Services");
  t.world.DontDestroyOnLoad(services);
  engine::Ref<GameObject> title(t.Find("Title"));

  t.LoadNow("Second");
  EXPECT_FALSE(title);
  EXPECT_EQ(t.world.FindGameObject("Services"), &services);
  EXPECT_EQ(t.Find("Level").GetComponent<scenetest::Holder>()->Target.Get(), &services);
  // The kept object doesn't make its old scene count as loaded.
  ASSERT_EQ(t.world.LoadedScenes().size(), 1u);
  EXPECT_EQ(t.scenes.ActiveScene()->name, "Second");

  t.LoadNow("Overlay", LoadSceneMode::Additive);
  EXPECT_NE(t.world.FindGameObject("Level"), nullptr);
  EXPECT_NE(t.world.FindGameObject("Hud"), nullptr);
  EXPECT_EQ(t.world.LoadedScenes().size(), 2u);
  EXPECT_EQ(t.scenes.ActiveScene()->name, "Second");  // an additive load leaves the active scene

  t.LoadNow("First");
  EXPECT_EQ(t.world.FindGameObject("Level"), nullptr);
  EXPECT_EQ(t.world.FindGameObject("Hud"), nullptr);
  EXPECT_NE(t.world.FindGameObject("Title"), nullptr);
  EXPECT_EQ(t.world.LoadedScenes().size(), 1u);
}

// Holding the first load back is what makes the order visible: the second has its one file read
// and still can't finish.
TEST(SceneManager, LoadsActivateInTheOrderTheyWereAskedFor) {
  scenetest::SceneTestWorld t;
  t.Write("scenes/A.json", R"({"objects": [{"name": "InA"}]})");
  t.Write("scenes/B.json", R"({"objects": [{"name": "InB"}]})");
  const auto first = t.scenes.LoadSceneAsync("A", LoadSceneMode::Additive);
  first->SetAllowSceneActivation(false);
  const auto second = t.scenes.LoadSceneAsync("B", LoadSceneMode::Additive);
  t.world.Step(kFrame);
  t.world.Step(kFrame);
  EXPECT_FLOAT_EQ(second->Progress(), 0.9f);
  EXPECT_FALSE(second->IsDone());  // waits behind the held-back load
  first->SetAllowSceneActivation(true);
  t.world.Step(kFrame);
  // One step is enough to activate both, since the second was ready and merely waiting its turn.
  EXPECT_TRUE(first->IsDone() && second->IsDone());
  EXPECT_NE(t.world.FindGameObject("InA"), nullptr);
  EXPECT_NE(t.world.FindGameObject("InB"), nullptr);
}

TEST(SceneManager, AMissingSceneIsLoggedAndItsLoadEndsFailed) {
  scenetest::SceneTestWorld t;
  t.Write("scenes/Bad.json", "{ not json");
  // A scene without a file fails within the call itself, while the damaged one below exists and
  // fails once a step has read it.
  const auto missing = t.scenes.LoadSceneAsync("Nowhere");
  EXPECT_TRUE(missing->IsDone());
  EXPECT_TRUE(missing->Failed());
  EXPECT_TRUE(t.log.Contains("Scene 'Nowhere' couldn't be loaded"));

  const auto bad = t.scenes.LoadSceneAsync("Bad");
  t.world.Step(kFrame);
  EXPECT_TRUE(bad->IsDone());
  EXPECT_TRUE(bad->Failed());
  EXPECT_TRUE(t.log.Contains("Resource 'scenes/Bad' (scenes/Bad.json): not valid JSON"));
  EXPECT_EQ(t.world.LoadedScenes().size(), 1u);  // the world's first scene stays
}

}  // namespace
