/*
 * Steps a small world frame by frame and watches how skin objects get loaded and placed under
 * their parents. The fixture writes templates and a catalogue to disk, then makes three displays
 * that refer to those templates by address. The tests start loads through a loader, through direct
 * calls with callbacks, and through a store controller. Loading spans frames, so the tests sample
 * the state after a step and compare the recorded sequence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "economy/store/skin_display_component.hpp"
#include "economy/store/skin_display_loader_component.hpp"
#include "economy/store/store_controller_component.hpp"
#include "economy/store/store_item_display_component.hpp"
#include "core/assets/addressed_asset_instantiator.hpp"
#include "engine/assets/addressables.hpp"
#include "tests/support/instantiation_world.hpp"
#include "tests/support/scene_files.hpp"
#include "tests/support/set_field.hpp"

namespace {

using yolkrise::SkinDisplayComponent;

// Three skin templates under "Skins/0" .. "Skins/2", each display with a parent of its own.
class SkinDisplayLoading : public ::testing::Test {
 protected:
  void SetUp() override {
    nlohmann::json assets = nlohmann::json::array();
    for (int i = 0; i < 3; ++i) {
      const std::string file = "skins/" + std::to_string(i) + ".json";
      yolkrise::testing::WriteTextFile(m_rig.assets.Path() / file, nlohmann::json{{"name", "Skin" + std::to_string(i)}}.dump());
      assets.push_back({{"address", "Skins/" + std::to_string(i)}, {"type", "Prefab"}, {"file", file}});
    }
    yolkrise::testing::WriteTextFile(m_rig.assets.Path() / "catalogue.json", nlohmann::json{{"assets", assets}}.dump());
    // Addressables is reached through static calls, so it is reset here, after the catalogue is on
    // disk and before any display asks for an address.
    engine::Addressables::Reset();
    for (int i = 0; i < 3; ++i) {
      engine::GameObject& object = m_rig.world.CreateGameObject("Display" + std::to_string(i));
      engine::GameObject& parent = m_rig.world.CreateGameObject("Parent" + std::to_string(i));
      auto& display = object.AddComponent<SkinDisplayComponent>();
      EXPECT_TRUE(yolkrise::testing::SetField(display, "_Skin",
                                              vantrel::runtime::SkinInfoObject{engine::AssetReference("Skins/" + std::to_string(i))}));
      EXPECT_TRUE(yolkrise::testing::SetField(display, "_SkinParent", engine::Ref<engine::GameObject>(parent)));
      m_displays.push_back(&display);
      m_parents.push_back(&parent);
    }
  }
  yolkrise::testing::InstantiationWorld m_rig;
  std::vector<SkinDisplayComponent*> m_displays;
  std::vector<engine::GameObject*> m_parents;
};

TEST_F(SkinDisplayLoading, ALoaderLoadsItsDisplaysOneAfterAnother) {
  auto& loader = m_rig.world.CreateGameObject("Loader").AddComponent<yolkrise::SkinDisplayLoaderComponent>();
  std::vector<engine::Ref<SkinDisplayComponent>> displays(m_displays.begin(), m_displays.end());
  ASSERT_TRUE(yolkrise::testing::SetField(loader, "_SkinDisplays", displays));
  std::vector<int> startedOrder;
  // An index is recorded when it differs from the last one, so a display that loads for several
  // frames counts once. A display that started again after another would show up as, say, {0, 1,
  // 0}. The check needs every load to be still under way after at least one step.
  for (int frame = 0; frame < 30; ++frame) {
    m_rig.Step();
    int loading = 0;
    for (int i = 0; i < 3; ++i) {
      if (!m_displays[i]->IsLoading()) continue;
      ++loading;
      if (startedOrder.empty() || startedOrder.back() != i) startedOrder.push_back(i);
    }
    EXPECT_LE(loading, 1) << frame;
  }
  EXPECT_EQ(startedOrder, (std::vector<int>{0, 1, 2}));
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(m_parents[i]->GetTransform().ChildCount(), 1u) << i;
    EXPECT_EQ(m_parents[i]->GetTransform().GetChild(0)->GetGameObject().Name(), "Skin" + std::to_string(i) + "(Clone)");
  }
}

TEST_F(SkinDisplayLoading, ADisplayDisabledDuringItsLoadNeverCallsBack) {
  // The callbacks add different amounts so that one number tells the cases apart: 1 for the
  // disabled display, 10 for the other with an object, 100 for the other with null. A total of 11
  // would mean that the disabled display had called back too.
  int calls = 0;
  m_displays[0]->InstantiateSkin([&](engine::GameObject*) { ++calls; });
  m_displays[1]->InstantiateSkin([&](engine::GameObject* made) { calls += made ? 10 : 100; });
  m_displays[0]->SetEnabled(false);
  for (int frame = 0; frame < 5; ++frame) m_rig.Step();
  EXPECT_EQ(calls, 10);
  EXPECT_FALSE(m_displays[0]->IsLoading());
}

TEST_F(SkinDisplayLoading, AStoreControllerShowsItsItemsEachAfterTheOneBefore) {
  std::vector<engine::Ref<yolkrise::StoreItemDisplayComponent>> items;
  for (int i = 0; i < 3; ++i) {
    auto& item = m_rig.world.CreateGameObject("Item" + std::to_string(i)).AddComponent<yolkrise::StoreItemDisplayComponent>();
    // The addresses run backwards: item 0 gets "Skins/2" and item 2 gets "Skins/0". The name check
    // at the end thus proves that an item shows its own skin and not the one at its position.
    ASSERT_TRUE(yolkrise::testing::SetField(
        item, "_Item", vantrel::runtime::StoreItemObject{"item", engine::AssetReference("Skins/" + std::to_string(2 - i))}));
    items.push_back(item);
  }
  auto& controller = m_rig.world.CreateGameObject("Store").AddComponent<yolkrise::StoreControllerComponent>();
  ASSERT_TRUE(yolkrise::testing::SetField(controller, "_ItemDisplays", items));
  // Totals are recorded when they change. Two items appearing in the same frame would skip a
  // number, as in {0, 2, 3}, and the leading 0 requires that nothing is shown after the first
  // step.
  std::vector<std::size_t> shownCounts;
  for (int frame = 0; frame < 20; ++frame) {
    m_rig.Step();
    std::size_t shown = 0;
    for (const auto& item : items) shown += item->GetTransform().ChildCount();
    if (shownCounts.empty() || shownCounts.back() != shown) shownCounts.push_back(shown);
  }
  EXPECT_EQ(shownCounts, (std::vector<std::size_t>{0, 1, 2, 3}));  // one at a time
  EXPECT_EQ(items[0]->GetTransform().GetChild(0)->GetGameObject().Name(), "Skin2(Clone)");
}

}  // namespace
