/*
 * Reads polymorphic features from JSON by looking up their type names in an installed table. A
 * full scene load shows entries being made, filled from their fields, set up and later initialised
 * by the context. A direct read without a table shows how each problem is reported. The table is
 * installed globally by pointer, so it must outlive its use and be taken out again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/features/application_context.hpp"
#include "core/features/feature_types.hpp"
#include "core/threading/global_dispatcher.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/field_binder.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/serialization/json_fields.hpp"
#include "tests/support/scene_files.hpp"
#include "tests/support/temp_dir.hpp"

namespace feature_types_test {

using vantrel::features::ApplicationContext;
using vantrel::features::Feature;
using vantrel::features::FeatureTypes;

// Counts its initialisations and has one field of its own, so a test can tell data that was read
// from a default.
class Counting : public Feature {
 public:
  int Step = 1;
  int inits = 0;
  vantrel::features::IFeature* Init(vantrel::features::IContext&) override {
    ++inits;
    return this;
  }
};
// The reader finds this overload through the type's namespace. The shared fields, among them the
// enabled flag, come from ConfigAssetFields; leaving that call out would make the false in the
// scene data go unread.
template <class V>
void Fields(V& v, Counting& f) {
  ConfigAssetFields(v, f);
  v("Step", f.Step);
}

// Deliberately kept out of the table, to show what happens to an unknown type.
class Other : public Counting {};

TEST(FeatureTypes, TheContextsFeatureListIsReadFromSceneDataThroughTheClosedTable) {
  const yolkrise::testing::TempDir assets;
  // Four entries become three features. The first Counting is disabled with a step of 3, the null
  // stays as an empty place, Other is dropped with a log entry, and the last Counting moves up to
  // index 2 with its defaults.
  yolkrise::testing::WriteTextFile(assets.Path() / "scenes" / "Start.json", R"({"objects": [
    {"name": "Context", "components": [{"type": "ApplicationContext", "fields": {"Features": {"Features": [
      {"type": "Counting", "fields": {"_IsEnabled": false, "Step": 3}},
      null,
      {"type": "Other"},
      {"type": "Counting"}]}}}]}]})");
  const yolkrise::testing::ScopedResourcesRoot root(assets.Path());
  int setUps = 0;
  // The callback runs once for each feature the table makes, so the two Counting entries give 2.
  const FeatureTypes types({FeatureTypes::Of<Counting>("Counting", [&](Counting&) { ++setUps; })});
  FeatureTypes::Install(&types);
  engine::ComponentRegistry registry;
  registry.Register<ApplicationContext>();
  engine::LogCapture log;
  {
    // The inner scope destroys the world and its features before the table is taken out and the
    // dispatcher is reset.
    engine::World world;
    auto& scenes = world.AddSystem<engine::SceneManager>(world, registry);
    scenes.LoadScene("Start");
    world.Step(1.0 / 60.0);
    auto* context = world.FindObjectOfType<ApplicationContext>();
    ASSERT_NE(context, nullptr);
    ASSERT_TRUE(context->Features());
    const auto& features = context->Features()->Features;
    ASSERT_EQ(features.size(), 3u);  // a class the table does not hold is left out
    auto* first = dynamic_cast<Counting*>(features[0].get());
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->IsEnabled());
    EXPECT_EQ(first->Step, 3);
    EXPECT_EQ(features[1], nullptr);
    ASSERT_NE(features[2], nullptr);
    EXPECT_TRUE(features[2]->IsEnabled());
    EXPECT_EQ(setUps, 2);
    EXPECT_EQ(log.Count("no feature type 'Other'"), 1);
    world.Step(1.0 / 60.0);
    EXPECT_EQ(first->inits, 1);  // disabled features are initialised too
  }
  FeatureTypes::Install(nullptr);
  vantrel::threading::GlobalDispatcher::Reset();
}

TEST(FeatureTypes, WithoutAnInstalledTableNoFeatureIsMade) {
  // Returns the list together with the errors, so each input can be judged by both.
  const auto read = [](const char* text) {
    std::shared_ptr<vantrel::features::FeatureList> list;
    std::vector<std::string> errors;
    engine::serialization::ReadJsonValue(engine::serialization::Json::parse(text), list, "$", errors);
    return std::make_pair(list, errors);
  };
  const auto [list, errors] = read(R"({"Features": [{"type": "Counting"}]})");
  ASSERT_TRUE(list);
  EXPECT_TRUE(list->Features.empty());
  EXPECT_EQ(errors, std::vector<std::string>{"$.Features[0]: no feature type 'Counting'"});
  // A JSON null gives no list at all, unlike the unknown type above, which leaves a list that is
  // empty. An array in place of an object is reported as one error.
  EXPECT_FALSE(read("null").first);
  EXPECT_EQ(read("[1]").second.size(), 1u);
}

}  // namespace feature_types_test
