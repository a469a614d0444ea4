// The store's scene data: the item database of the store controller and the list of skins
// downloadable content carries, as a scene file gives them.
#include <gtest/gtest.h>

#include "economy/store/register_store_components.hpp"
#include "economy/store/remote_skinnable_object_list.hpp"
#include "economy/store/store_controller_component.hpp"
#include "engine/loop/world.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/scene_manager.hpp"
#include "tests/support/scene_files.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

// Writes a scene file into a temporary folder, loads it through the registered store components
// and reads the values back through their getters, so the JSON field names, the nested database
// and both arrays are checked together.
TEST(StoreSceneData, TheStoreControllersItemsAndTheRemoteSkinsComeFromTheScene) {
  const yolkrise::testing::TempDir assets;
  yolkrise::testing::WriteTextFile(assets.Path() / "scenes" / "Store.json", R"({"objects": [
    {"name": "Store", "components": [{"type": "StoreControllerComponent", "fields": {"_ItemDatabase": {"Items": [
      {"StoreItemID": "id.hat", "StoreItemName": "Hat", "TemplateAsset": {"address": "Store/hat"}}]}}}]},
    {"name": "Remote", "components": [{"type": "RemoteSkinnableObjectList", "fields": {"RemoteSkins": [
      {"address": "Skins/player.robot"}, {"address": "Skins/player.alien"}]}}]}]})");
  // The scene is asked for by the bare name "Store", so the resources root has to point at the
  // temporary folder, which holds scenes/Store.json, before LoadScene runs.
  const yolkrise::testing::ScopedResourcesRoot root(assets.Path());
  engine::ComponentRegistry registry;
  yolkrise::economy::RegisterStoreComponents(registry);
  engine::World world;
  world.AddSystem<engine::SceneManager>(world, registry).LoadScene("Store");
  world.Step(1.0 / 60.0);
  const auto* store = world.FindObjectOfType<yolkrise::StoreControllerComponent>();
  ASSERT_NE(store, nullptr);
  const vantrel::runtime::StoreItemObject* hat = store->ItemDatabase().GetItem("Hat");
  ASSERT_NE(hat, nullptr);
  EXPECT_EQ(hat->TemplateAsset, engine::AssetReference("Store/hat"));
  // Items are found by StoreItemName: "Hat" gives the item, while its StoreItemID "id.hat" gives
  // null.
  EXPECT_EQ(store->ItemDatabase().GetItem("id.hat"), nullptr);
  const auto* remote = world.FindObjectOfType<yolkrise::RemoteSkinnableObjectList>();
  ASSERT_NE(remote, nullptr);
  // Comparing whole vectors holds both the count and the order of the scene's array.
  EXPECT_EQ(remote->RemoteSkins(),
            (std::vector<engine::AssetReference>{engine::AssetReference("Skins/player.robot"), engine::AssetReference("Skins/player.alien")}));
}

}  // namespace
