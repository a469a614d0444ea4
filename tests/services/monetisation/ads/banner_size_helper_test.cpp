// The strip a screen keeps free for the banner: its height by screen height, density and
// canvas scale, and how a content panel or a banner panel follows the screen's size.
#include <gtest/gtest.h>

#include "engine/loop/world.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/platform/screen.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "services/monetisation/ads/banner_size_helper.hpp"
#include "tests/support/ui_tree.hpp"

namespace {

using yolkrise::BannerSizeHelper;

// Checks the banner strip first as a plain calculation and then in a small UI tree.
// BannerHeightFor turns pixels and density into points and picks 88 or 78 units, divided by the
// canvas scale. BannerSpaceRig then puts the helper on a content panel and steps the world, so
// that it lays out from the global screen size, density and scaler. ResetLayout undoes the layout.
TEST(BannerSizeHelper, TheReservedHeightByScreenDensityAndCanvasScale) {
  struct Case {
    float pixels, dpi, scale, units;
  };
  // Points are pixels x 160 / dpi: 1920 at 480 dpi gives 640 points and 88 units, at 240 dpi 1280
  // points and 78. The limit lies at 720 points, which still gets 88. A density of 0 or less takes
  // pixels as points, and a scale of 0 or less counts as 1.
  for (const Case& c : {Case{1920, 480, 1, 88}, Case{1920, 240, 1, 78}, Case{1920, 480, 2, 44}, Case{1920, 240, 2, 39},
                        Case{720, 160, 1, 88}, Case{721, 160, 1, 78}, Case{1920, 0, 1, 78}, Case{600, -5, 1, 88},
                        Case{1920, 480, 0, 88}, Case{1920, 480, -1, 88}}) {
    EXPECT_EQ(BannerSizeHelper::BannerHeightFor(c.pixels, c.dpi, c.scale), c.units)
        << c.pixels << " px at " << c.dpi << " dpi, scale " << c.scale;
  }
}

struct BannerSpaceRig {
  engine::World world;
  yolkrise::testing::UiTree tree{world};
  engine::GameObject& scaler = tree.Element("Scaler", {0, 0, 1280, 720});
  engine::GameObject& content = tree.Element("Content", {0, 0, 1280, 720});
  engine::GameObject& banner = tree.Element("BannerSpace", {0, 0, 1280, 0});
  BannerSizeHelper* helper = nullptr;

  explicit BannerSpaceRig(bool inBannerObject) {
    engine::Screen::SetSize(1080, 1920);
    engine::Screen::SetDpi(480.0f);
    Rect(content).Stretch();
    Rect(banner).SetAnchors({0, 0}, {1, 0});
    // With the pivot on the bottom edge the panel grows upwards, so its height is also its top.
    Rect(banner).SetPivot({0.5f, 0.0f});
    Rect(banner).SetSizeDelta({0, 0});
    content.AddComponent<engine::ui::CanvasGroup>();
    helper = &content.AddComponent<BannerSizeHelper>();
    helper->InBannerObject = inBannerObject;
    helper->CanvasRectTransform = Rect(scaler);
    helper->PanelTransform = inBannerObject ? Rect(banner) : Rect(content);
    if (!inBannerObject) helper->BannerPanel = Rect(banner);
    helper->_CanvasGroup = content.GetComponent<engine::ui::CanvasGroup>();
  }
  // The screen's size and density are global and would otherwise carry over into later tests.
  ~BannerSpaceRig() { engine::Screen::Reset(); }
  static engine::ui::RectTransform& Rect(engine::GameObject& o) { return *o.GetComponent<engine::ui::RectTransform>(); }
  // On a stretched panel the size delta is the difference from the parent's height. With a pivot
  // of 0.5, a delta of -88 at y 44 puts the bottom at 44 + 44 = 88 and the top at 44 - 44 = 0.
  float ContentBottom() { return Rect(content).AnchoredPosition().y - Rect(content).SizeDelta().y * Rect(content).Pivot().y; }
  float ContentTop() { return Rect(content).AnchoredPosition().y + Rect(content).SizeDelta().y * (1 - Rect(content).Pivot().y); }
  float BannerTop() { return Rect(banner).AnchoredPosition().y + Rect(banner).SizeDelta().y * (1 - Rect(banner).Pivot().y); }
  void Step() { world.Step(1.0 / 60.0); }
};

TEST(BannerSizeHelper, AContentPanelIsLiftedByTheStripAndFollowsOnlyAShrinkingScreen) {
  BannerSpaceRig rig(false);
  rig.Step();
  EXPECT_FLOAT_EQ(rig.ContentBottom(), 88.0f);
  EXPECT_FLOAT_EQ(rig.ContentTop(), 0.0f) << "the top edge stays";
  EXPECT_FLOAT_EQ(rig.BannerTop(), 88.0f);
  EXPECT_FLOAT_EQ(rig.content.GetComponent<engine::ui::CanvasGroup>()->Alpha(), 1.0f);

  // A taller screen (out of split-screen) keeps the layout, even at another density.
  engine::Screen::SetDpi(240.0f);
  engine::Screen::SetSize(1080, 2000);
  rig.Step();
  // A new layout at 240 dpi would give 78, so 88 proves that none took place.
  EXPECT_FLOAT_EQ(rig.ContentBottom(), 88.0f);
  // A shorter one lays it out again: 1900 px at 240 dpi is 1266 points tall.
  engine::Screen::SetSize(1080, 1900);
  rig.Step();
  EXPECT_FLOAT_EQ(rig.ContentBottom(), 78.0f);
  EXPECT_FLOAT_EQ(rig.helper->LastScreenHeight(), 1900.0f);

  // A canvas scaled twice as large halves the units.
  rig.scaler.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
  // The height shrinks once more so that a layout runs with the new scale: 1800 px at 240 dpi is
  // 1200 points, and 78 / 2 = 39.
  engine::Screen::SetSize(1080, 1800);
  rig.Step();
  EXPECT_FLOAT_EQ(rig.ContentBottom(), 39.0f);

  rig.helper->ResetLayout();
  EXPECT_FLOAT_EQ(rig.ContentBottom(), 0.0f);
  EXPECT_FLOAT_EQ(rig.helper->LastScreenHeight(), 0.0f);
}

TEST(BannerSizeHelper, ABannerPanelIsSizedToTheStripAndClosedByAReset) {
  BannerSpaceRig rig(true);
  rig.Step();
  EXPECT_FLOAT_EQ(BannerSpaceRig::Rect(rig.banner).SizeDelta().y, 88.0f);
  EXPECT_FLOAT_EQ(rig.ContentBottom(), 0.0f) << "the content is not moved";
  rig.helper->ResetLayout();
  EXPECT_FLOAT_EQ(BannerSpaceRig::Rect(rig.banner).SizeDelta().y, 0.0f);
  // The screen has not shrunk since the reset, yet this step must lay the strip out again.
  rig.Step();
  EXPECT_FLOAT_EQ(BannerSpaceRig::Rect(rig.banner).SizeDelta().y, 88.0f) << "no purchase: the strip opens again";
}

}  // namespace
