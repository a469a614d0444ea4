// A canvas of the game's controls drawn through the headless backend and read back from its PNG.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/loop/world.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/headless_backend.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "tests/support/png_image.hpp"
#include "tests/support/set_field.hpp"
#include "tests/support/temp_dir.hpp"
#include "tests/support/ui_tree.hpp"
#include "ui/components/button_component.hpp"
#include "ui/components/progress_slider.hpp"
#include "ui/components/rich_text_component.hpp"
#include "ui/components/toggle_component.hpp"
#include "ui/localisation/localiser.hpp"
#include "ui/register_components.hpp"
#include "engine/scene/component_registry.hpp"

namespace {

using engine::Color;
using engine::Rect;
using yolkrise::testing::PngImage;
using yolkrise::testing::Rgba;

// Builds a canvas with a coin count, a button, a toggle and a slider, runs two frames, saves the
// picture and checks it pixel by pixel. The fixture supplies the world, a 1280 by 720 headless
// renderer and a Portuguese localiser; Box and Label add the elements. Rects count y upwards from
// the bottom of the canvas while image rows count down from the top, so each lookup uses 720 - y.
// The colours are far enough apart to tell which control painted a pixel.
constexpr Color kPanel{0.16f, 0.2f, 0.3f, 1.0f};
constexpr Color kGreen{0.2f, 0.7f, 0.3f, 1.0f};
constexpr Color kBox{0.9f, 0.9f, 0.9f, 1.0f};
constexpr Color kCheck{0.1f, 0.4f, 0.9f, 1.0f};
constexpr Color kTrack{0.3f, 0.3f, 0.35f, 1.0f};
constexpr Color kFill{1.0f, 0.55f, 0.1f, 1.0f};

Rgba ToRgba(Color c) {
  // Rounds to the nearest byte: 0.55 gives 140.25 and so 140, 0.16 gives 40.8 and so 41.
  auto b = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {b(c.r), b(c.g), b(c.b), 255};
}

class CanvasScreenshot : public ::testing::Test {
 protected:
  CanvasScreenshot() {
    // The registry is dropped at the end of the constructor; the registration is run for what it
    // leaves behind.
    engine::ComponentRegistry registry;
    yolkrise::ui::RegisterComponents(registry);  // the text icons
    const yolkrise::LanguageEntry pt{"Português", "Localisation/pt-br.json", "pt-br", ""};
    yolkrise::Localiser::Reset();  // whatever an earlier game in this process started with
    yolkrise::Localiser::Init(pt, {pt});
  }
  ~CanvasScreenshot() override {
    // The world goes first, while the language and screen state its components use is still in
    // place.
    world.Quit();
    yolkrise::Localiser::Reset();
    engine::Screen::Reset();
  }

  // With a parent the rect counts from the parent's corner, not from that of the canvas.
  engine::ui::Image& Box(const char* name, Rect rect, Color colour, engine::GameObject* parent = nullptr) {
    auto& image = tree.Element(name, rect, parent).AddComponent<engine::ui::Image>();
    image.SetColor(colour);
    return image;
  }
  yolkrise::RichTextComponent& Label(const char* name, Rect rect, const char* key, int size,
                                     engine::GameObject* parent = nullptr) {
    engine::GameObject& object = tree.Element(name, rect, parent);
    auto& text = object.AddComponent<engine::ui::Text>();
    text.SetFontSize(size);
    // Keeps the label from being hit in place of the control it lies on.
    text.SetRaycastTarget(false);
    auto& rich = object.AddComponent<yolkrise::RichTextComponent>();
    rich.SetText(key);
    return rich;
  }

  engine::World world;
  // Added before the tree and in the size that the coordinates below rely on.
  engine::RenderSystem& render = world.AddSystem<engine::RenderSystem>(engine::HeadlessBackend::Create(1280, 720));
  yolkrise::testing::UiTree tree{world};
  yolkrise::testing::TempDir dir;
};

TEST_F(CanvasScreenshot, ShowsTheCoinLeftOfItsNumberAndEveryControl) {
  Box("Panel", {0, 0, 1280, 720}, kPanel);
  auto& coins = Label("Coins", {440, 560, 400, 80}, "coins.count", 56);
  // Set before the first frame, so the number is there when the key is turned into "<sprite=0>
  // 250".
  ASSERT_TRUE(yolkrise::testing::SetField(coins, "Parameters", std::vector<std::string>{"250"}));

  engine::ui::Image& buttonImage = Box("Button", {490, 380, 300, 100}, kGreen);
  engine::GameObject& buttonObject = buttonImage.GetGameObject();
  buttonObject.AddComponent<engine::ui::Button>().SetTargetGraphic(&buttonImage);
  auto& button = buttonObject.AddComponent<yolkrise::ButtonComponent>();
  button.SetLabel(&Label("Label", {0, 0, 300, 100}, "button.continue", 40, &buttonObject));

  engine::ui::Image& toggleBox = Box("Toggle", {440, 250, 70, 70}, kBox);
  engine::GameObject& toggleObject = toggleBox.GetGameObject();
  auto& toggle = toggleObject.AddComponent<engine::ui::Toggle>();
  toggle.SetTargetGraphic(&toggleBox);
  // Leaves a border of 12 on each side of the 70 wide box (12 + 46 + 12), so box and check can
  // both be sampled.
  toggle.SetCheckGraphic(&Box("Check", {12, 12, 46, 46}, kCheck, &toggleObject));
  toggleObject.AddComponent<yolkrise::ToggleComponent>().SetIsOn(true);
  auto& toggleLabel = Label("ToggleLabel", {90, 0, 300, 70}, "settings.music", 40, &toggleObject);
  toggleLabel.GetComponent<engine::ui::Text>()->SetAlignment(engine::TextAlignment::Left);

  engine::ui::Image& track = Box("Slider", {440, 140, 400, 36}, kTrack);
  engine::GameObject& sliderObject = track.GetGameObject();
  auto& slider = sliderObject.AddComponent<engine::ui::Slider>();
  engine::ui::Image& fill = Box("Fill", {}, kFill, &sliderObject);
  // Covers the whole track at first; as the slider's fill rect it is then cut to the value.
  fill.GetRectTransform()->Stretch();
  slider.SetFillRect(fill.GetRectTransform());
  auto& progress = sliderObject.AddComponent<yolkrise::ProgressSlider>();
  auto& progressText = Label("Progress", {0, -50, 400, 40}, "", 32, &sliderObject);
  progressText.SetLocaliseOnStart(false);  // code writes it
  progress.SetProgressText(&progressText);
  // The maximum goes first, so 6 is in range when it is set. 6 of 10 fills 240 of the 400 units,
  // which ends the fill at x = 680.
  progress.SetMaxValue(10.0f);
  progress.SetProgress(6.0f);

  world.Step(1.0 / 60.0);
  world.Step(1.0 / 60.0);
  EXPECT_EQ(coins.Text(), "<sprite=0> 250");
  EXPECT_EQ(button.Label()->Text(), "Continuar");
  const auto file = dir.Path() / "canvas.png";
  ASSERT_TRUE(render.SaveScreenshot(file));
  const auto png = PngImage::Load(file);
  ASSERT_TRUE(png);

  // The coin (gold) sits left of the number (white), in the text's row.
  const int rowTop = 720 - 640, rowBottom = 720 - 560;
  // The start values lie outside what a scan can find. A missing coin leaves -1 and fails its
  // check, but missing text would leave 1280 and pass the comparison, hence the pixel count.
  int coinRight = -1, textLeft = 1280, textPixels = 0;
  for (int y = rowTop; y < rowBottom; ++y)
    for (int x = 440; x < 840; ++x) {
      const Rgba p = png->At(x, y);
      if (png->Near(x, y, {250, 196, 40, 255}, 12)) coinRight = std::max(coinRight, x);
      // The coin's gold has a blue of about 40, so it cannot be taken for the white number.
      if (p.r > 230 && p.g > 230 && p.b > 230) {
        textLeft = std::min(textLeft, x);
        ++textPixels;
      }
    }
  ASSERT_GE(coinRight, 0) << "the coin shows";
  EXPECT_GT(textPixels, 100) << "the number shows";
  EXPECT_LT(coinRight, textLeft);
  // Each control where it was put: the button's green beside its label, the toggle's
  // check inside its box, the slider filled to six tenths and empty beyond.
  EXPECT_TRUE(png->Near(500, 720 - 390, ToRgba(kGreen)));
  // 5 units in from the box's corner is still border; the check begins at x = 452, y = 262, so the
  // next point lies inside it.
  EXPECT_TRUE(png->Near(445, 720 - 255, ToRgba(kBox)));
  EXPECT_TRUE(png->Near(475, 720 - 285, ToRgba(kCheck)));
  // y = 158 is the middle of the track. x = 640 comes before the fill's end at 680, and x = 740
  // beyond it.
  EXPECT_TRUE(png->Near(440 + 200, 720 - 158, ToRgba(kFill)));
  EXPECT_TRUE(png->Near(440 + 300, 720 - 158, ToRgba(kTrack)));
  int labelPixels = 0;
  // The label starts 90 right of the toggle, at x = 530. The box ends at 510 and is bright enough
  // to be counted, so the scan has to stay clear of it.
  for (int y = 720 - 320; y < 720 - 250; ++y)
    for (int x = 530; x < 830; ++x) labelPixels += png->At(x, y).r > 200 ? 1 : 0;
  EXPECT_GT(labelPixels, 100) << "the toggle's label shows";
}

}  // namespace
