// Every button and toggle of the shipped screens, popups and store clicks when pressed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/object/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/toggle.hpp"
#include "tests/support/screen_world.hpp"
#include "ui/audio/generic_button.hpp"
#include "ui/components/button_component.hpp"
#include "ui/components/toggle_component.hpp"

namespace {

// Relative to the assets folder, and compared exactly with the text in the prefab data.
constexpr const char* kClick = "Audio/SFX_UI_Click.wav";

// The clip file a component was given by the prefab, by its field's serialised name.
template <class C>
std::string ClipFile(C& component, std::string_view name) {
  // Stays empty when no string field has that name, which never equals the click's path.
  std::string file;
  auto visitor = [&](std::string_view field, auto& slot) {
    // The visitor is instantiated for slots of different types; `if constexpr` drops the
    // assignment for those that are not strings, which might not compile otherwise.
    if constexpr (std::is_same_v<std::decay_t<decltype(slot)>, std::string>)
      if (field == name) file = slot;
  };
  Fields(visitor, component);
  return file;
}

// Objects below inactive ones have not loaded their clips yet: their data says what they will play.
bool Clicks(engine::GameObject& object) {
  // The two button components name their clip field differently. One with another clip does not
  // settle the matter: the remaining components are still tried.
  if (auto* button = object.GetComponent<yolkrise::GenericButton>(); button && ClipFile(*button, "InteractSFX") == kClick)
    return true;
  if (auto* button = object.GetComponent<yolkrise::ButtonComponent>(); button && ClipFile(*button, "Clip") == kClick)
    return true;
  auto* toggle = object.GetComponent<yolkrise::ToggleComponent>();
  return toggle && ClipFile(*toggle, "Clip") == kClick;
}

std::string PathOf(const engine::GameObject& object) {
  std::string path = object.Name();
  // Walks from the object up to the root, putting parents in front: "Label" becomes "Panel/Label",
  // then "Root/Panel/Label".
  for (const engine::Transform* t = object.GetTransform().Parent(); t; t = t->Parent())
    path = t->GetGameObject().Name() + "/" + path;
  return path;
}

TEST(ShippedButtonClicks, EveryShippedButtonAndToggleHasTheClickSound) {
  const auto assets = std::filesystem::path(YOLKRISE_SOURCE_DIR) / "assets";
  // Without this, prefabs that all name a missing file would still pass.
  ASSERT_TRUE(std::filesystem::exists(assets / kClick));
  const auto prefabs = assets / "Prefabs";
  int controls = 0;
  for (const char* folder : {"Screens", "Popups", "Store"}) {
    for (const auto& entry : std::filesystem::directory_iterator(prefabs / folder)) {
      if (entry.path().extension() != ".json") continue;
      // A new world per prefab, so objects of one prefab are not around when the next is loaded.
      yolkrise::testing::ScreenWorld world;
      engine::GameObject& root = world.Load(std::string("Prefabs/") + folder + "/" + entry.path().stem().string());
      std::vector<engine::GameObject*> objects;
      for (auto* button : root.GetComponentsInChildren<engine::ui::Button>(true)) objects.push_back(&button->GetGameObject());
      // An object with both a button and a toggle is listed, and counted, twice.
      for (auto* toggle : root.GetComponentsInChildren<engine::ui::Toggle>(true)) objects.push_back(&toggle->GetGameObject());
      for (engine::GameObject* object : objects) {
        // `EXPECT` rather than `ASSERT`, so one run reports all the silent controls.
        EXPECT_TRUE(Clicks(*object)) << PathOf(*object) << " in " << entry.path().filename() << " makes no click";
        ++controls;
      }
    }
  }
  // Guards against passing on nothing: if the folders held no prefabs or the searches came back
  // empty, the loop would check no control.
  EXPECT_GE(controls, 60);
}

}  // namespace
