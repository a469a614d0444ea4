/*
 * Checks how a scene file becomes live objects: nested children, component fields, links between
 * objects, prefab instances with overrides, and calls wired by method name. A test writes its JSON
 * files into the scene test world, loads the scene, finds objects by path and compares their
 * state. The log is part of the result: a good scene must log no warning, and a faulty one must
 * name the problem while the rest is still built.
 */
#include <gtest/gtest.h>

#include "tests/engine/scene/scene_test_world.hpp"

namespace {

using engine::GameObject;
using scenetest::Counter;
using scenetest::Holder;
using scenetest::Journal;

// Root links to Other, which comes later in the file, and to its own grandchild. Neither exists
// yet when Root is read in file order, so links can be resolved only once the objects are there,
// but still before Awake.
TEST(SceneBuild, BuildsNestedObjectsWithSettingsAndLinksResolvedBeforeAwake) {
  scenetest::SceneTestWorld t;
  // These two are made in code before the load and kept across scenes. The file reaches them by
  // paths with a leading slash, as in "/GameManager/Pools", whereas paths without one start at the
  // scene's own roots.
  GameObject& kept = t.world.CreateGameObject("GameManager");
  GameObject& pools = t.world.CreateGameObject("Pools", &kept.GetTransform());
  t.world.DontDestroyOnLoad(kept);
  t.Write("scenes/Level.json", R"({"objects": [
    {"name": "Root", "tag": "Player", "layer": 3, "transform": {"position": {"x": 1, "y": 2}, "rotation": 90},
     "components": [{"type": "Holder", "fields": {
        "Count": 7, "Label": "root",
        "Target": {"ref": "Root/Body/Head"},
        "Tally": {"ref": "Other", "component": "Counter"},
        "Items": [{"ref": "Other"}, {"ref": "/GameManager/Pools"}, null],
        "Nested": {"Label": "n", "Target": {"ref": "/GameManager"}}}}],
     "children": [
       {"name": "Body", "transform": {"position": {"x": 1}},
        "children": [{"name": "Head", "active": false}]}]},
    {"name": "Other", "components": [{"type": "Counter", "fields": {"Value": 4}}]}
  ]})");

  t.LoadNow("Level");

  GameObject& root = t.Find("Root");
  GameObject& head = t.Find("Root/Body/Head");
  EXPECT_EQ(root.Tag(), "Player");
  EXPECT_EQ(root.Layer(), 3);
  EXPECT_FLOAT_EQ(root.GetTransform().Rotation(), 90.0f);
  EXPECT_FLOAT_EQ(t.Find("Root/Body").GetTransform().LocalPosition().x, 1.0f);
  EXPECT_FALSE(head.ActiveSelf());
  EXPECT_EQ(t.scenes.ActiveScene()->name, "Level");
  EXPECT_EQ(root.SceneHandle(), t.scenes.ActiveScene()->handle);

  const Holder* h = root.GetComponent<Holder>();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->Count, 7);
  EXPECT_EQ(h->Label, "root");
  EXPECT_EQ(h->Target.Get(), &head);
  ASSERT_TRUE(h->Tally);
  EXPECT_EQ(h->Tally->Value, 4);
  // The null in the list keeps its place as an empty link, so there are three entries and not two.
  ASSERT_EQ(h->Items.size(), 3u);
  EXPECT_EQ(h->Items[0].Get(), &t.Find("Other"));
  EXPECT_EQ(h->Items[1].Get(), &pools);
  EXPECT_FALSE(h->Items[2]);
  EXPECT_EQ(h->Nested.Label, "n");
  EXPECT_EQ(h->Nested.Target.Get(), &kept);
  // Awake already saw the fields and the linked object.
  EXPECT_EQ(Journal().front(), "Root:Awake Count=7 Target=Head");
  // Counting from Warning upwards also catches problems that leave the checked values intact.
  EXPECT_EQ(t.log.CountAtLeast(engine::LogLevel::Warning), 0);
}

TEST(SceneBuild, PrefabInstancesKeepTheirOwnLinksAndTakeTheSceneOverrides) {
  scenetest::SceneTestWorld t;
  // Paths inside a prefab start below its root, so the link says "Barrel" and not "Turret/Barrel".
  // It therefore holds whatever name an instance is given.
  t.Write("Prefabs/Turret.json", R"({"name": "Turret",
    "components": [{"type": "Holder", "fields": {"Count": 2, "Label": "turret", "Target": {"ref": "Barrel"},
                                                 "Nested": {"Label": "keep"}}}],
    "children": [{"name": "Barrel", "components": [{"type": "Counter"}]}]})");
  // Overrides are keyed by a path within the instance, "." being its root. Links written in an
  // override belong to the scene, though, so the same child is the key "Barrel" but the reference
  // "Tuned/Barrel".
  t.Write("scenes/Level.json", R"({"objects": [
    {"name": "Boss"},
    {"name": "Plain", "prefab": "Prefabs/Turret"},
    {"name": "Tuned", "prefab": "Prefabs/Turret", "transform": {"position": {"x": 5}}, "overrides": {
       ".": {"components": {"Holder": {"Count": 9, "Tally": {"ref": "Tuned/Barrel", "component": "Counter"},
                                        "Nested": {"Target": {"ref": "Boss"}}}}},
       "Barrel": {"tag": "Gun", "components": {"Counter": {"Value": 3}}}}}
  ]})");

  t.LoadNow("Level");

  const Holder* plain = t.Find("Plain").GetComponent<Holder>();
  const Holder* tuned = t.Find("Tuned").GetComponent<Holder>();
  ASSERT_TRUE(plain && tuned);
  EXPECT_EQ(plain->Count, 2);
  EXPECT_EQ(tuned->Count, 9);
  // Label is not among the overrides, so the prefab's value stays next to the changed Count.
  EXPECT_EQ(tuned->Label, "turret");
  EXPECT_EQ(tuned->Nested.Label, "keep");  // a record override changes only what it names
  // Links written in the prefab stay inside each instance; the scene's resolve in the scene.
  EXPECT_EQ(plain->Target.Get(), &t.Find("Plain/Barrel"));
  EXPECT_EQ(tuned->Target.Get(), &t.Find("Tuned/Barrel"));
  EXPECT_EQ(tuned->Tally.Get(), t.Find("Tuned/Barrel").GetComponent<Counter>());
  EXPECT_EQ(tuned->Nested.Target.Get(), &t.Find("Boss"));
  EXPECT_EQ(t.Find("Tuned/Barrel").Tag(), "Gun");
  EXPECT_EQ(t.Find("Tuned/Barrel").GetComponent<Counter>()->Value, 3);
  // Plain comes from the same prefab but has no overrides; the 0 shows that Tuned's value of 3 did
  // not leak into what they share.
  EXPECT_EQ(t.Find("Plain/Barrel").GetComponent<Counter>()->Value, 0);
  EXPECT_FLOAT_EQ(t.Find("Tuned").GetTransform().Position().x, 5.0f);
  EXPECT_EQ(t.log.CountAtLeast(engine::LogLevel::Warning), 0);
}

TEST(SceneBuild, AnInstanceNamesItsPrefabsRootThroughPrefabsBuiltOnOthers) {
  scenetest::SceneTestWorld t;
  t.Write("Prefabs/Turret.json", R"({"name": "Turret",
    "components": [{"type": "Holder", "fields": {"Target": {"ref": "Barrel"}}}],
    "children": [{"name": "Barrel"}]})");
  // A prefab built on another one: it takes over Turret's component and child and adds a name and
  // a tag of its own.
  t.Write("Prefabs/Wrapped.json", R"({"name": "Wrapped", "prefab": "Prefabs/Turret", "tag": "Gun"})");
  // With no name here, an instance is called what the scene calls it, or "GameObject" if the scene
  // gives no name either.
  t.Write("Prefabs/Nameless.json", R"({"children": [{"name": "Part"}]})");
  t.Write("scenes/Level.json", R"({"objects": [
    {"name": "Outer", "prefab": "Prefabs/Wrapped"},
    {"prefab": "Prefabs/Wrapped"},
    {"name": "Named", "prefab": "Prefabs/Nameless"},
    {"prefab": "Prefabs/Nameless"}
  ]})");

  t.LoadNow("Level");

  // The outer name wins over the inner prefab's and the middle one's; each prefab file is
  // left as written, so the second instance takes the middle prefab's name.
  for (const char* name : {"Outer", "Wrapped"}) {
    const Holder* holder = t.Find(name).GetComponent<Holder>();
    ASSERT_NE(holder, nullptr) << name;
    // The link was written two prefabs down, yet it must find the Barrel of this very instance
    // under whatever name the root ended up with.
    EXPECT_EQ(holder->Target.Get(), &t.Find(std::string(name) + "/Barrel")) << name;
    EXPECT_EQ(t.Find(name).Tag(), "Gun") << name;
  }
  EXPECT_EQ(t.Find("Named/Part").Name(), "Part");
  EXPECT_EQ(t.Find("GameObject/Part").Name(), "Part");
  EXPECT_EQ(t.log.CountAtLeast(engine::LogLevel::Warning), 0);
}

TEST(SceneBuild, WiredCallsReachTheirMethods) {
  scenetest::SceneTestWorld t;
  t.Write("scenes/Level.json", R"({"objects": [
    {"name": "Score", "components": [{"type": "Counter"}]},
    {"name": "Button", "components": [{"type": "Holder", "fields": {
       "OnFire": {"target": "Score", "component": "Counter", "method": "Bump"},
       "OnScore": [{"target": "Score", "component": "Counter", "method": "Add"},
                   {"target": "Score", "component": "Counter", "method": "Bump"}]}}]}
  ]})");
  // OnFire holds a single call and OnScore a list of calls; both name their target by path,
  // component and method.
  t.LoadNow("Level");

  const Holder* button = t.Find("Button").GetComponent<Holder>();
  const Counter* score = t.Find("Score").GetComponent<Counter>();
  button->OnFire.Invoke();
  EXPECT_EQ(score->Value, 1);
  // The argument reaches the method that takes it; the one without parameters still runs.
  engine::InvokeAll(button->OnScore, 10);
  // Starting from 1, Add brings the value to 11 and Bump to 12.
  EXPECT_EQ(score->Value, 12);

  t.world.Destroy(&t.Find("Score"));
  button->OnFire.Invoke();  // the target is gone: nothing happens
  // A call whose target was destroyed tests as false, just like one that was never wired.
  EXPECT_FALSE(button->OnFire);
}

// One faulty set of fields. The text in fields goes into the scene file as it is, so it has to be
// a complete JSON object; report is a part of the expected log text.
struct BrokenCase {
  const char* name;
  const char* fields;
  const char* report;
};
// GoogleTest picks this up by its name and prints the case's name instead of the raw bytes of the
// struct.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class SceneBuildBroken : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(SceneBuildBroken, IsReportedWithFileObjectAndFieldAndTheObjectStillLoads) {
  scenetest::SceneTestWorld t;
  // The case's fields complete the open "fields" key, and the text added after them closes the
  // component, Piece, Level and the document in turn.
  t.Write("scenes/Broken.json", std::string(R"({"objects": [
    {"name": "Score", "components": [{"type": "Counter"}]},
    {"name": "Level", "children": [{"name": "Piece", "components": [{"type": "Holder", "fields": )") +
                                    GetParam().fields + "}]}]}]}");
  t.LoadNow("Broken");

  const Holder* holder = t.Find("Level/Piece").GetComponent<Holder>();
  ASSERT_NE(holder, nullptr);
  // This holds for all the cases: each either breaks one of these two fields or leaves it unset.
  EXPECT_FALSE(holder->Target);
  EXPECT_FALSE(holder->OnFire);
  EXPECT_TRUE(t.log.Contains(GetParam().report)) << GetParam().report;
  // One fault must give exactly one error, with no further ones following from it.
  EXPECT_EQ(t.log.CountAtLeast(engine::LogLevel::Error), 1);
}

// MissingComponent and WrongComponentType both point at Level, which has no components. The first
// names the component it wants and the second leaves the choice to the field's type, so their
// reports differ.
INSTANTIATE_TEST_SUITE_P(
    Links, SceneBuildBroken,
    ::testing::Values(
        BrokenCase{"MissingPath", R"({"Target": {"ref": "Level/Nope"}})",
                   "scenes/Broken.json: object 'Level/Piece', field 'Holder.Target': reference 'Level/Nope' not found"},
        BrokenCase{"MissingKeptObject", R"({"Target": {"ref": "/Nobody"}})",
                   "scenes/Broken.json: object 'Level/Piece', field 'Holder.Target': reference '/Nobody' not found"},
        BrokenCase{"MissingComponent", R"({"Tally": {"ref": "Level", "component": "Counter"}})",
                   "field 'Holder.Tally': reference 'Level' has no component Counter"},
        BrokenCase{"WrongComponentType", R"({"Tally": {"ref": "Level"}})",
                   "field 'Holder.Tally': reference 'Level': it has no component of the field's type"},
        BrokenCase{"UnknownMethod", R"({"OnFire": {"target": "Score", "component": "Counter", "method": "Explode"}})",
                   "field 'Holder.OnFire': reference 'Score': its component has no wired method 'Explode'"},
        BrokenCase{"CallWithoutComponent", R"({"OnFire": {"target": "Score", "method": "Bump"}})",
                   "field 'Holder.OnFire': expected a call"},
        BrokenCase{"NestedLink", R"({"Nested": {"Target": {"ref": "Gone"}}})",
                   "field 'Holder.Nested.Target': reference 'Gone' not found"},
        BrokenCase{"MissingAsset", R"({"Piece": {"asset": "Prefabs/Missing"}})",
                   "field 'Holder.Piece': asset 'Prefabs/Missing' not found"},
        BrokenCase{"WrongValueType", R"({"Count": "many"})", "field 'Holder.Count': expected an integer"}));

TEST(SceneBuild, DataProblemsOutsideFieldsAreReportedAndSkipped) {
  scenetest::SceneTestWorld t;
  // The nested object has no name of its own, so the report calls it by the prefab's name, as in
  // 'C/Loop'. Building must stop at that inner instance instead of recursing without end.
  t.Write("Prefabs/Loop.json", R"({"name": "Loop", "children": [{"prefab": "Prefabs/Loop"}]})");
  // Faults of several kinds share one scene, which shows that none of them keeps the objects after
  // it from being built.
  t.Write("scenes/Odd.json", R"({"objects": [
    {"name": "A", "components": [{"type": "Spaceship"}, {"type": "Counter"}]},
    {"name": "B", "prefab": "Prefabs/Nowhere"},
    {"name": "C", "prefab": "Prefabs/Loop"},
    {"name": "D", "prefab": "Prefabs/Loop", "overrides": {"Wing": {"active": false}}},
    {"name": 5, "transform": 7, "$scope": 40, "$id": "x", "children": [{"name": ["odd"]}],
     "components": [{"type": "Counter", "fields": 3}, {"type": 9},
                    {"type": "Holder", "fields": {"Target": {"ref": "A", "$scope": 99}}}]}
  ]})");
  t.LoadNow("Odd");

  EXPECT_TRUE(t.log.Contains("scenes/Odd.json: object 'A': unknown component type 'Spaceship'"));
  EXPECT_NE(t.Find("A").GetComponent<Counter>(), nullptr);
  EXPECT_TRUE(t.log.Contains("scenes/Odd.json: object 'B': prefab 'Prefabs/Nowhere' not found"));
  // An object whose prefab is missing is not created at all, unlike A, which loses only the
  // component of unknown type.
  EXPECT_EQ(t.world.FindGameObject("B"), nullptr);
  EXPECT_TRUE(t.log.Contains("Prefabs/Loop.json: object 'C/Loop': prefab 'Prefabs/Loop' contains itself"));
  // The outer instance stays, and only the child that would repeat the prefab is left out.
  EXPECT_EQ(t.Find("C").GetTransform().ChildCount(), 0u);
  EXPECT_TRUE(t.log.Contains("scenes/Odd.json: object 'D': override target 'Wing' not found"));
  // Values of the wrong kind, and the builder's own keys written in a file, break nothing.
  GameObject& odd = t.Find("GameObject");
  // The child is built although its name is a list and not a string.
  EXPECT_EQ(odd.GetTransform().ChildCount(), 1u);
  EXPECT_TRUE(t.log.Contains("object 'GameObject', field 'Counter': fields must be a JSON object"));
  EXPECT_TRUE(t.log.Contains("object 'GameObject': a component needs a \"type\""));
  // The reference carries an extra "$scope" key of its own, and it must still resolve to A in the
  // scene.
  EXPECT_EQ(odd.GetComponent<Holder>()->Target.Get(), &t.Find("A"));
}

}  // namespace
