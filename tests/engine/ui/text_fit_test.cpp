// Texts fitted to their rectangles, and a toggle showing one state's label at a time.
#include <gtest/gtest.h>

#include <string>

#include "engine/loop/world.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/font_cache.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "tests/support/ui_tree.hpp"

namespace {

using engine::Rect;
namespace ui = engine::ui;

// Allows half a pixel on each edge, so rounding in the layout does not fail a test: against an
// outer right edge at 240, an inner one at 240.4 passes and one at 240.6 does not.
bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.x + inner.width <= outer.x + outer.width + 0.5f &&
         inner.y + inner.height <= outer.y + outer.height + 0.5f;
}

class TextFit : public ::testing::Test {
 protected:
  // The screen size is shared by the whole program, and a test here changes it, so it is put back
  // after each test.
  ~TextFit() override { engine::Screen::Reset(); }

  ui::Text& Label(const std::string& text, Rect rect, int size, engine::GameObject* parent = nullptr) {
    auto& label = tree.Element("Label", rect, parent).AddComponent<ui::Text>();
    label.SetText(text);
    label.SetFontSize(size);
    return label;
  }

  // The tree is built on the world, so the world has to be declared first.
  engine::World world;
  yolkrise::testing::UiTree tree{world};
  engine::FontCache fonts;
};

TEST_F(TextFit, ABestFitTextShrinksToItsBoxThenClipsAtTheMinimum) {
  struct Case {
    const char* text;
    Rect box;
    int size;
    bool shrinks;
  };
  const Case cases[] = {
      {"Jogar", {0, 0, 240, 60}, 27, false},                        // fits: keeps its size
      {"Restaurar sem anúncios", {0, 0, 240, 60}, 27, true},       // too wide: shrinks
      {"Comunidade", {0, 0, 120, 60}, 30, true},                   // too wide: shrinks
      {"Two\nlines", {0, 0, 400, 40}, 30, true},                   // too tall: shrinks
  };
  for (const Case& c : cases) {
    ui::Text& text = Label(c.text, c.box, c.size);
    const Rect area = text.GetRectTransform()->ScreenRect();
    // Proves that the case really overflows at its full size; otherwise the fit checked below
    // could pass without having done anything.
    if (c.shrinks) {
      EXPECT_FALSE(Inside(text.DrawnRect(fonts), area)) << c.text << " overflows without best fit";
    }
    text.SetBestFit(true);
    // Compares two truths, so it works both ways: a text marked as shrinking must come out
    // smaller, and "Jogar" must not drop below its 27.
    EXPECT_EQ(text.LaidOutFontSize(fonts) < c.size, c.shrinks) << c.text;
    EXPECT_GE(text.LaidOutFontSize(fonts), text.MinFontSize()) << c.text;
    EXPECT_TRUE(Inside(text.DrawnRect(fonts), area)) << c.text;
  }
  // Too long even at the minimum: laid out at the minimum and cut at the box's edges.
  ui::Text& text = Label("Uma frase comprida demais para qualquer botão", {100, 100, 120, 40}, 30);
  text.SetBestFit(true);
  text.SetMinFontSize(14);
  EXPECT_EQ(text.LaidOutFontSize(fonts), 14);
  // LaidOutSize measures the whole text, wider than the box, while DrawnRect is what is left after
  // the cut: exactly the box's 120.
  EXPECT_GT(text.LaidOutSize(fonts).x, 120.0f);
  EXPECT_EQ(text.DrawnRect(fonts).width, 120.0f);
  EXPECT_TRUE(Inside(text.DrawnRect(fonts), text.GetRectTransform()->ScreenRect()));
}

TEST_F(TextFit, ButtonsFitTheirLabelsAndTheFitFollowsTheCanvasScale) {
  engine::GameObject& object = tree.Element("Button", {100, 100, 240, 60});
  object.AddComponent<ui::Image>();
  object.AddComponent<ui::Button>();
  ui::Text& label = Label("Restaurar sem anúncios", {0, 0, 240, 60}, 27, &object);
  // The label never asks for best fit itself. The button above it turns that on, and the frame has
  // to run before it can be seen.
  world.Step(1.0 / 60.0);
  ASSERT_TRUE(label.BestFit());
  const Rect before = label.DrawnRect(fonts);
  EXPECT_TRUE(Inside(before, label.GetRectTransform()->ScreenRect()));
  // Both sides of the screen get smaller, so the canvas scale falls. No frame runs before the
  // checks: the rectangle and the fitted size must follow the screen as soon as they are asked
  // for.
  engine::Screen::SetSize(800, 600);
  EXPECT_TRUE(Inside(label.DrawnRect(fonts), label.GetRectTransform()->ScreenRect())) << "fitted again at the new scale";
  EXPECT_LT(label.DrawnRect(fonts).width, before.width);
}

TEST_F(TextFit, AToggleShowsOnlyTheLabelOfItsState) {
  engine::GameObject& object = tree.Element("Toggle", {100, 100, 120, 56});
  auto& toggle = object.AddComponent<ui::Toggle>();
  toggle.SetTargetGraphic(&object.AddComponent<ui::Image>());
  Label("Desligado", {0, 0, 120, 56}, 26, &object);
  engine::GameObject& check = tree.Element("Check", {0, 0, 120, 56}, &object);
  check.AddComponent<ui::Image>();
  // This label is a child of the check, so it shows and hides with it. That needs the check's
  // whole object switched off, not just its image, hence the tests of ActiveInHierarchy below.
  Label("Ligado", {0, 0, 120, 56}, 26, &check);
  toggle.SetCheckGraphic(check.GetComponent<ui::Image>());
  world.Step(1.0 / 60.0);
  EXPECT_FALSE(check.ActiveInHierarchy()) << "off: the check and its \"on\" label are hidden";
  // From here on the change must show at once, without another frame.
  toggle.SetIsOn(true);
  EXPECT_TRUE(check.ActiveInHierarchy());
  toggle.SetIsOn(false);
  EXPECT_FALSE(check.ActiveInHierarchy());
  // Turning off hides the check alone; the toggle's own object has to stay active, or it could not
  // be tapped on again.
  EXPECT_TRUE(object.ActiveInHierarchy());
}

}  // namespace
