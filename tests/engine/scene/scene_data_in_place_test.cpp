// Scenes and prefabs are built from their shared, parsed data read in place; only what an
// instance overrides is copied. Data holding one of the builder's own "$" keys anywhere is
// copied without them instead, the way every build once read it: both must make the same
// objects with the same fields and report the same problems, and no build may change the
// shared data it read.
#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/scene/instantiate.hpp"
#include "engine/scene/resources.hpp"
#include "tests/engine/scene/scene_test_world.hpp"

namespace {

using engine::GameObject;
using engine::serialization::Json;
using scenetest::Counter;
using scenetest::Holder;

// Gives an object's place in the hierarchy as text, such as "Turret/Barrel" for a child of a root,
// or "none" for null. References are compared as paths because the two builds live in separate
// worlds, where the addresses of matching objects differ.
std::string InPlacePathOf(const GameObject* object) {
  if (!object) return "none";
  std::string path = object->Name();
  // Starts at the parent, since the object's own name is already in the path, and puts each
  // ancestor in front until a root, whose parent is null, ends the walk.
  for (const engine::Transform* t = object->GetTransform().Parent(); t; t = t->Parent())
    path = t->GetGameObject().Name() + "/" + path;
  return path;
}

// Writes one line per object, then its children two spaces deeper, so a change of order or nesting
// shows up as well as a changed value. The comparison sees just what is printed here: a field
// added to Holder or Counter has to be printed too before the two builds are compared on it.
void InPlaceDescribe(const GameObject& object, const std::string& indent, std::ostringstream& out) {
  const engine::Transform& t = object.GetTransform();
  out << indent << object.Name() << " tag=" << object.Tag() << " layer=" << object.Layer()
      << " active=" << object.ActiveSelf() << " at=" << t.LocalPosition().x << "," << t.LocalPosition().y << ","
      << t.LocalPosition().z << " turn=" << t.LocalRotation() << " scale=" << t.LocalScale().x << ","
      << t.LocalScale().y;
  // The type name is printed for any component, so a missing, extra or reordered one shows even
  // when its fields are not written out.
  for (const auto& c : object.Components()) {
    out << " [" << c->TypeName();
    if (const auto* h = dynamic_cast<const Holder*>(c.get())) {
      // Tally refers to a component, which has no path of its own, so the path of the object
      // carrying it stands for it.
      out << " Count=" << h->Count << " Label=" << h->Label << " Target=" << InPlacePathOf(h->Target.Get())
          << " Tally=" << (h->Tally ? InPlacePathOf(&h->Tally->GetGameObject()) : "none") << " Items=";
      for (const auto& item : h->Items) out << InPlacePathOf(item.Get()) << ";";
      // The callback is reduced to whether it is set; what it would call is not compared.
      out << " Nested=" << h->Nested.Label << "/" << InPlacePathOf(h->Nested.Target.Get())
          << " OnFire=" << static_cast<bool>(h->OnFire);
    }
    if (const auto* counter = dynamic_cast<const Counter*>(c.get())) out << " Value=" << counter->Value;
    out << "]";
  }
  out << "\n";
  for (const engine::Transform* child : t.Children()) InPlaceDescribe(child->GetGameObject(), indent + "  ", out);
}

// One set of files to build twice. The prefab paths carry no ".json", because the same text serves
// as the resource path and, with the extension added, as the file name.
struct InPlaceCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> prefabs;  // resource path, text
  std::string scene;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const InPlaceCase& c, std::ostream* os) { *os << c.name; }

// The prefab shared by all the cases. It sets a reference directly in a field and another inside
// the nested struct, and gives Barrel a Counter without any fields, so overrides have values at
// several depths to meet.
const char* const kInPlaceTurret = R"({"name": "Turret", "tag": "Base", "transform": {"position": {"x": 2, "y": 1}},
  "components": [{"type": "Holder", "fields": {"Count": 2, "Label": "turret", "Target": {"ref": "Barrel"},
                                               "Nested": {"Label": "keep", "Target": {"ref": "."}}}},
                 {"type": "Counter", "fields": {"Value": 1}}],
  "children": [{"name": "Barrel", "components": [{"type": "Counter"}]}]})";

// What each build made (the objects, their settings and fields) and every line it logged.
struct InPlaceBuilt {
  // The text InPlaceDescribe makes of the active scene's roots and everything below them.
  std::string objects;
  std::vector<std::string> log;
  std::vector<std::string> sharedDataChanged;  // files whose shared tree no longer reads as written
};

// Builds the case in a world of its own and reports what came of it. It runs the three ways
// objects are made from data or from each other (a scene load, a prefab instance, a copy of a live
// object) before looking at the shared data, so a change made by one of them is still there to be
// seen.
InPlaceBuilt InPlaceBuild(const InPlaceCase& c, bool withBuilderKeys) {
  // A "$" key anywhere in a file (here one at its top) makes the builder copy that file's values.
  auto marked = [&](const std::string& text) {
    // Without the marker the text is written exactly as the case gives it; with it, the text is
    // parsed and dumped again.
    if (!withBuilderKeys) return text;
    Json json = Json::parse(text);
    // Adding a key by name needs a JSON object at the top of the file. An array there would make
    // this line throw, so each case's texts start with an object.
    json["$note"] = "builder's own";
    return json.dump();
  };
  scenetest::SceneTestWorld t;
  // Keeps the text as written, marker included, because the shared trees are compared with it at
  // the end.
  std::vector<std::pair<std::string, std::string>> files;
  for (const auto& [path, text] : c.prefabs) files.emplace_back(path, marked(text));
  files.emplace_back("scenes/Level", marked(c.scene));
  for (const auto& [path, text] : files) t.Write(path + ".json", text);
  t.LoadNow("Level");
  // A second instance of each prefab, made while the scene's instances live.
  for (const auto& [path, text] : c.prefabs) engine::InstantiatePrefab(path);
  // And a copy of the scene's first object as it stands.
  engine::Instantiate(*t.scenes.ActiveScene()->roots.front());

  InPlaceBuilt built;
  std::ostringstream out;
  for (const GameObject* root : t.scenes.ActiveScene()->roots) InPlaceDescribe(*root, "", out);
  built.objects = out.str();
  // The missing prefab's line names the test's own folder.
  for (const auto& line : t.log.Lines()) built.log.push_back(line.text.substr(0, line.text.find(" under /")));
  // The marked build goes through this check as well: copying the values must leave the source
  // tree alone, and the "$note" key must still be in it.
  for (const auto& [path, text] : files) {
    const auto shared = engine::Resources::ReadSharedJson(path);
    // A file that can't be read back counts as changed, and testing for null first keeps the
    // dereference valid. Parsed values are compared, so spacing in the text doesn't matter.
    if (!shared || *shared != Json::parse(text)) built.sharedDataChanged.push_back(path);
  }
  return built;
}

// Carries nothing but the parameter type; InPlaceBuild makes the world, so both builds of a case
// start from fresh state.
class SceneDataInPlace : public ::testing::TestWithParam<InPlaceCase> {};

TEST_P(SceneDataInPlace, BuildsWhatTheCopiedDataBuildsAndLeavesTheSharedDataAsWritten) {
  const InPlaceBuilt inPlace = InPlaceBuild(GetParam(), false);
  const InPlaceBuilt copied = InPlaceBuild(GetParam(), true);
  // Comparing whole texts means a failure prints both object trees, which shows where they part.
  EXPECT_EQ(inPlace.objects, copied.objects);
  EXPECT_EQ(inPlace.log, copied.log);
  // GoogleTest evaluates the streamed message only when the check fails, so front() is not called
  // on an empty list.
  EXPECT_TRUE(inPlace.sharedDataChanged.empty()) << inPlace.sharedDataChanged.front();
  EXPECT_TRUE(copied.sharedDataChanged.empty()) << copied.sharedDataChanged.front();
  // Two builds that both made nothing would be equal, and this keeps such a case from passing.
  EXPECT_FALSE(inPlace.objects.empty());
}

// Overrides changes parts of what the prefab sets: Tuned gives y 5 against the prefab's x 2, y 1,
// renames Barrel to Gun and then addresses it as Gun, and the last object reaches its root through
// both "." and "./". PrefabsBuiltOnOthers stacks layers: Barrel's Counter gets 6 from Wrapped and
// 9 from Outer. BrokenData puts wrong kinds of value, unknown names and a missing prefab where
// objects and lists belong, so the logged lines are compared too.
INSTANTIATE_TEST_SUITE_P(
    Scenes, SceneDataInPlace,
    ::testing::Values(
        InPlaceCase{"Overrides",
                    {{"Prefabs/Turret", kInPlaceTurret}},
                    R"({"objects": [
          {"name": "Boss", "components": [{"type": "Counter", "fields": {"Value": 8}}]},
          {"name": "Plain", "prefab": "Prefabs/Turret"},
          {"name": "Tuned", "prefab": "Prefabs/Turret", "active": false, "layer": 4,
           "transform": {"position": {"y": 5}, "scale": {"x": 2, "y": 2}}, "overrides": {
             ".": {"tag": "Top", "components": {"Holder": {"Count": 9, "Items": [{"ref": "Boss"}, {"ref": "Tuned/Gun"}],
                                                           "Tally": {"ref": "Boss", "component": "Counter"},
                                                           "Nested": {"Target": {"ref": "Boss"}}},
                                                "Counter": {"Value": 5}}},
             "Barrel": {"name": "Gun", "transform": {"rotation": 45}},
             "Gun": {"tag": "Renamed", "components": {"Counter": {"Value": 3}}}}},
          {"prefab": "Prefabs/Turret", "overrides": {".": {"components": {"Holder": {"Label": "twice"}}},
                                                     "./": {"components": {"Holder": {"Count": 11}}}}}
        ]})"},
        InPlaceCase{"PrefabsBuiltOnOthers",
                    {{"Prefabs/Turret", kInPlaceTurret},
                     {"Prefabs/Wrapped", R"({"name": "Wrapped", "prefab": "Prefabs/Turret", "tag": "Gun",
                        "transform": {"position": {"x": 7}}, "overrides": {
                          ".": {"components": {"Holder": {"Count": 4, "Nested": {"Label": "middle"}}}},
                          "Barrel": {"components": {"Counter": {"Value": 6}}}}})"},
                     {"Prefabs/Rack", R"({"name": "Rack", "children": [
                        {"name": "Left", "prefab": "Prefabs/Wrapped"},
                        {"name": "Right", "prefab": "Prefabs/Turret", "overrides": {"Barrel": {"active": false}}}]})"}},
                    R"({"objects": [
          {"name": "Outer", "prefab": "Prefabs/Wrapped", "transform": {"position": {"y": 3}}, "overrides": {
             ".": {"components": {"Holder": {"Label": "outer", "Nested": {"Target": {"ref": "Outer/Barrel"}}}}},
             "Barrel": {"components": {"Counter": {"Value": 9}}}}},
          {"prefab": "Prefabs/Wrapped"},
          {"name": "Racks", "prefab": "Prefabs/Rack", "overrides": {
             "Left": {"components": {"Holder": {"Count": 12}}}, "Right/Barrel": {"layer": 2}}}
        ]})"},
        InPlaceCase{"BrokenData",
                    {{"Prefabs/Turret", kInPlaceTurret},
                     {"Prefabs/Odd", R"({"name": "Odd", "components": 5, "children": [
                        {"name": "Kid", "components": [{"type": "Counter", "fields": []}, {"fields": {}}, 3]}, 7]})"}},
                    R"({"objects": [
          {"name": "A", "prefab": "Prefabs/Odd", "transform": 3, "overrides": {
             ".": {"components": {"Counter": {"Value": 1}}, "colour": "red"},
             "Kid": {"components": {"Counter": {"Value": 2}, "Holder": {"Count": 1}}, "transform": {"position": {"x": 1}}},
             "Nobody": {"tag": "x"}, "Kid/": 4}},
          {"name": "B", "prefab": "Prefabs/Turret", "overrides": [1]},
          {"name": "C", "prefab": "Prefabs/Turret", "overrides": {"Barrel": {"components": {"Counter": 3}}}},
          {"name": "D", "children": {"name": "E"}, "components": [{"type": "Counter", "fields": 2}],
           "tag": 5, "layer": "top", "active": "yes"},
          {"name": "F", "prefab": "Prefabs/Missing"},
          4
        ]})"}));

}  // namespace
