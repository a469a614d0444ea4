// UI built from prefab data: the registry names every toolkit component and its fields.
#include <gtest/gtest.h>

#include "engine/input/input_system.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/platform/screen.hpp"
#include "engine/register_components.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "tests/support/scene_files.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

namespace ui = engine::ui;

TEST(UiSceneData, APrefabBuildsACanvasWithItsControlsAndTheirLinks) {
  yolkrise::testing::TempDir dir;
  // Prefab paths are looked up under this root, so "Prefabs/Menu" below finds the Menu.json
  // written here. It must stay in scope while the prefab is loaded.
  yolkrise::testing::ScopedResourcesRoot root{dir.Path()};
  // References are paths from the prefab's root object, without its name: "Sound/Check" is the
  // Check under Sound. They may point at an object written further down, as that one does, so they
  // can only be linked once the children exist. Enumerations are stored as numbers: Type 2 is read
  // back below as Filled and Alignment 0 as Left.
  yolkrise::testing::WriteTextFile(dir.Path() / "Prefabs" / "Menu.json", R"({
    "name": "Menu", "components": [
      {"type": "RectTransform"},
      {"type": "Canvas", "fields": {"SortingOrder": 3, "ReferenceResolution": {"x": 640, "y": 360}, "MatchWidthOrHeight": 1}},
      {"type": "CanvasGroup", "fields": {"Alpha": 0.5}}],
    "children": [
      {"name": "Play", "components": [
        {"type": "RectTransform", "fields": {"AnchorMin": {"x": 0.5, "y": 0.5}, "AnchorMax": {"x": 0.5, "y": 0.5},
                                             "SizeDelta": {"x": 200, "y": 80}}},
        {"type": "Image", "fields": {"Color": {"r": 0, "g": 1, "b": 0, "a": 1}, "Type": 2, "FillAmount": 0.25}},
        {"type": "Button", "fields": {"TargetGraphic": {"ref": "Play"}}}],
       "children": [{"name": "Label", "components": [
         {"type": "RectTransform"}, {"type": "Text", "fields": {"Text": "Play", "FontSize": 40, "Alignment": 0, "RaycastTarget": false}}]}]},
      {"name": "Sound", "components": [
        {"type": "RectTransform"}, {"type": "Image"},
        {"type": "Toggle", "fields": {"IsOn": true, "Graphic": {"ref": "Sound/Check"}}}],
       "children": [{"name": "Check", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
      {"name": "Volume", "components": [
        {"type": "RectTransform"}, {"type": "Image"},
        {"type": "Slider", "fields": {"MaxValue": 4, "Value": 1, "FillRect": {"ref": "Volume/Fill"}}}],
       "children": [{"name": "Fill", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]}
    ]})");
  engine::ComponentRegistry registry;
  engine::RegisterComponents(registry);
  // Capturing starts before the prefab is loaded, so the count at the end covers loading and the
  // first frame.
  engine::LogCapture log;
  engine::World world;
  // InstantiatePrefab is given only a path, so the world and the registry with its component types
  // have to be set up before it is called.
  world.AddSystem<engine::SceneManager>(world, registry);
  engine::Screen::SetSize(1280, 720);

  engine::GameObject* menu = engine::InstantiatePrefab("Prefabs/Menu");
  ASSERT_NE(menu, nullptr);
  world.Step(1.0 / 60.0);
  // Paths start below the menu, just as the prefab's references do.
  auto child = [&](const char* path) -> engine::GameObject& { return menu->GetTransform().Find(path)->GetGameObject(); };
  const auto& canvas = *menu->GetComponent<ui::Canvas>();
  EXPECT_EQ(canvas.SortingOrder(), 3);
  // MatchWidthOrHeight 1 scales by height alone: 720 / 360 = 2.
  EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 2.0f);
  EXPECT_FLOAT_EQ(menu->GetComponent<ui::CanvasGroup>()->Alpha(), 0.5f);
  auto* image = child("Play").GetComponent<ui::Image>();
  EXPECT_EQ(image->Type(), ui::ImageType::Filled);
  EXPECT_FLOAT_EQ(image->FillAmount(), 0.25f);
  EXPECT_EQ(child("Play").GetComponent<ui::Button>()->TargetGraphic(), image);
  // Anchored at the middle of the 640 x 360 canvas, the 200 x 80 button is centred on (320, 180)
  // and starts at (220, 140). The scale of 2 turns that into (440, 280) and 400 x 160 pixels.
  EXPECT_EQ(child("Play").GetComponent<ui::RectTransform>()->ScreenRect(), (engine::Rect{440, 280, 400, 160}));
  auto* label = child("Play/Label").GetComponent<ui::Text>();
  EXPECT_EQ(label->GetText(), "Play");
  EXPECT_EQ(label->Alignment(), engine::TextAlignment::Left);
  EXPECT_FALSE(label->RaycastTarget());
  auto* toggle = child("Sound").GetComponent<ui::Toggle>();
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_TRUE(child("Sound/Check").GetComponent<ui::Image>()->Enabled());
  auto* slider = child("Volume").GetComponent<ui::Slider>();
  // The data gives no minimum, which leaves it at 0, so the value 1 of 4 is a quarter.
  EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.25f);
  // The slider shows its value by moving the fill's right anchor, so the fill covers the same
  // share of its parent at any size.
  EXPECT_FLOAT_EQ(child("Volume/Fill").GetComponent<ui::RectTransform>()->AnchorMax().x, 0.25f);
  EXPECT_EQ(log.CountAtLeast(engine::LogLevel::Warning), 0);
  // The screen size outlives this test's world, so it is put back for the tests that follow.
  engine::Screen::Reset();
}

}  // namespace
