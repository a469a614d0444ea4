/*
 * Gives the scene tests a world with a scene manager, a temporary assets folder and two components
 * whose fields cover the kinds of value scene data can set. A test writes JSON files with Write,
 * loads them, and looks at the objects through Find or at the component calls recorded in Journal.
 * The Fields functions tie JSON keys to members, and a component can be built from data by its
 * type name once it has been registered. Journal is shared by the whole process, so constructing a
 * second SceneTestWorld empties what the first one recorded.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/object/ref.hpp"
#include "engine/scene/asset_ref.hpp"
#include "engine/scene/callback.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/field_binder.hpp"
#include "engine/scene/scene_manager.hpp"
#include "tests/support/scene_files.hpp"
#include "tests/support/temp_dir.hpp"

namespace scenetest {

// What the test components saw, in order; cleared by each fixture.
inline std::vector<std::string>& Journal() {
  static std::vector<std::string> lines;
  return lines;
}

// Bump and Add are there for callbacks to call; RegisterTestComponents makes them known by name.
class Counter : public engine::Component {
  ENGINE_COMPONENT("Counter")
 public:
  int Value = 0;
  void Bump() { ++Value; }
  void Add(int amount) { Value += amount; }

  // The quoted name is the key used in the data, so renaming the member alone leaves existing
  // files readable.
  template <class V>
  friend void Fields(V& v, Counter& c) {
    v("Value", c.Value);
  }
};

struct Slot {
  std::string Label;
  engine::Ref<engine::GameObject> Target;
};
template <class V>
void Fields(V& v, Slot& s) {
  v("Label", s.Label);
  v("Target", s.Target);
}

// Holds plain values, references to objects and to a component, lists, a nested struct, callbacks
// and an asset reference, so one component exercises many field kinds.
class Holder : public engine::Component {
  ENGINE_COMPONENT("Holder")
 public:
  int Count = 1;
  std::string Label = "none";
  engine::Ref<engine::GameObject> Target;
  engine::Ref<Counter> Tally;
  std::vector<engine::Ref<engine::GameObject>> Items;
  Slot Nested;
  engine::Callback<> OnFire;
  std::vector<engine::Callback<int>> OnScore;
  engine::AssetRef<engine::Prefab> Piece;
  int Updates = 0;  // run-time state, not in the field table

  template <class V>
  friend void Fields(V& v, Holder& h) {
    v("Count", h.Count);
    v("Label", h.Label);
    v("Target", h.Target);
    v("Tally", h.Tally);
    v("Items", h.Items);
    v("Nested", h.Nested);
    v("OnFire", h.OnFire);
    v("OnScore", h.OnScore);
    v("Piece", h.Piece);
  }

 protected:
  // Recording Count and Target here shows that fields and references were filled in before the
  // component woke.
  void Awake() override {
    Journal().push_back(GetGameObject().Name() + ":Awake Count=" + std::to_string(Count) +
                        " Target=" + (Target ? Target->Name() : "none"));
  }
  void Start() override { Journal().push_back(GetGameObject().Name() + ":Start"); }
  void Update() override {
    // Just the first update is recorded, which keeps expected journals independent of how many
    // frames a test steps.
    if (Updates++ == 0) Journal().push_back(GetGameObject().Name() + ":Update");
  }
};

inline void RegisterTestComponents(engine::ComponentRegistry& registry) {
  registry.Register<Counter>().Method("Bump", &Counter::Bump).Method("Add", &Counter::Add);
  registry.Register<Holder>();
}

// A world with a scene manager over a temporary assets folder.
class SceneTestWorld {
 public:
  SceneTestWorld() : m_root(m_dir.Path()) {
    Journal().clear();
    RegisterTestComponents(m_registry);
  }

  // The path includes the extension, as in "scenes/A.json", whereas a load names the scene as "A".
  void Write(const std::string& relative, std::string_view text) {
    yolkrise::testing::WriteTextFile(m_dir.Path() / relative, text);
  }
  // Loads a scene and steps the frame at whose end it is built.
  void LoadNow(const std::string& name, engine::LoadSceneMode mode = engine::LoadSceneMode::Single) {
    scenes.LoadScene(name, mode);
    world.Step(1.0 / 60.0);
  }
  // Looks up the part before the first slash as an object of the world and the rest below it:
  // "Outer/Inner" finds Outer, then Inner under it. It throws when either is missing, so the
  // returned reference refers to a real object.
  engine::GameObject& Find(const std::string& path) {
    const auto slash = path.find('/');
    engine::GameObject* root = world.FindGameObject(path.substr(0, slash));
    if (!root) throw std::runtime_error("no object " + path);
    if (slash == std::string::npos) return *root;
    engine::Transform* t = root->GetTransform().Find(path.substr(slash + 1));
    if (!t) throw std::runtime_error("no object " + path);
    return t->GetGameObject();
  }

 private:
  // Members are built in this order and destroyed in reverse: the folder exists before the
  // resources root points at it, and goes away after the world that reads from it.
  yolkrise::testing::TempDir m_dir;
  yolkrise::testing::ScopedResourcesRoot m_root;
  engine::ComponentRegistry m_registry;

 public:
  // Declared ahead of the world so that it captures lines logged while the world is built and torn
  // down.
  engine::LogCapture log;
  engine::World world;
  // The initializer uses both world and m_registry, so it must stay below them.
  engine::SceneManager& scenes = world.AddSystem<engine::SceneManager>(world, m_registry);
};

}  // namespace scenetest
