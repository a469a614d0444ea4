// Stacked rows, a horizontal strip and a scroll view moved by code, on frames of a real world.
#include <gtest/gtest.h>

#include <vector>

#include "engine/loop/world.hpp"
#include "engine/platform/screen.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "tests/support/ui_tree.hpp"

namespace {

namespace ui = engine::ui;
using yolkrise::testing::UiTree;

class LayoutAndScrollTo : public ::testing::Test {
 protected:
  ~LayoutAndScrollTo() override { engine::Screen::Reset(); }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(1.0 / 60.0);
  }
  // A 300 x 300 view at (100, 100) whose content is a column of rows of the given heights.
  std::vector<ui::RectTransform*> BuildList(const std::vector<float>& heights) {
    engine::GameObject& view = tree.Element("View", {100, 100, 300, 300});
    view.AddComponent<ui::Image>();
    view.AddComponent<ui::RectMask>();
    scroll = &view.AddComponent<ui::ScrollRect>();
    engine::GameObject& content = tree.Element("Content", {}, &view);
    content_ = content.GetComponent<ui::RectTransform>();
    content_->SetAnchors({0, 1}, {1, 1});
    content_->SetPivot({0, 1});
    content_->SetSizeDelta({0, 0});
    content_->SetAnchoredPosition({0, 0});
    scroll->SetContent(content_);
    column = &content.AddComponent<ui::LayoutGroup>();
    column->SetSpacing(10);
    column->SetPadding(5, 15, 20, 30);
    column->SetFitContent(true);
    std::vector<ui::RectTransform*> rows;
    for (float h : heights) {
      engine::GameObject& row = tree.Element("Row", {0, 0, 50, h}, &content);
      row.AddComponent<ui::Image>();
      rows.push_back(row.GetComponent<ui::RectTransform>());
    }
    return rows;
  }
  static float TopOf(const ui::RectTransform* r) { return r->ScreenRect().y + r->ScreenRect().height; }

  engine::World world;
  UiTree tree{world};
  ui::ScrollRect* scroll = nullptr;
  ui::RectTransform* content_ = nullptr;
  ui::LayoutGroup* column = nullptr;
};

TEST_F(LayoutAndScrollTo, RowsStackDownwardsFillTheWidthAndTheContentFitsThem) {
  std::vector<ui::RectTransform*> rows = BuildList({100, 40, 100, 100});
  rows[1]->GetGameObject().SetActive(false);  // an inactive row takes no room
  Step();  // the layout runs on the frame
  // Top of the view is 400; 20 of padding, then rows of 100 with 10 between.
  const float expectedTops[] = {380, 0, 270, 160};
  for (std::size_t i : {0u, 2u, 3u}) {
    SCOPED_TRACE(i);
    const engine::Rect r = rows[i]->ScreenRect();
    EXPECT_FLOAT_EQ(r.y + r.height, expectedTops[i]);
    EXPECT_FLOAT_EQ(r.height, 100);
    EXPECT_FLOAT_EQ(r.x, 105);
    EXPECT_FLOAT_EQ(r.width, 280);  // 300 less the side padding
  }
  EXPECT_FLOAT_EQ(content_->SizeDelta().y, 20 + 100 + 10 + 100 + 10 + 100 + 30);

  // Showing the row again makes room for it on the next layout.
  rows[1]->GetGameObject().SetActive(true);
  ui::LayoutGroup::ForceLayout(content_->GetGameObject());
  EXPECT_FLOAT_EQ(TopOf(rows[1]), 270);
  EXPECT_FLOAT_EQ(TopOf(rows[2]), 220);
}

TEST_F(LayoutAndScrollTo, ScrollingToARowPutsItAtTheTopAsFarAsTheBoundsAllow) {
  std::vector<ui::RectTransform*> rows = BuildList({100, 100, 100, 100, 100, 100});
  ui::LayoutGroup::ForceLayout(content_->GetGameObject());
  struct Case {
    std::size_t row;
    float rowTop;       // where the row's top lands on the screen
    float contentShift; // the content's anchored position after it
  };
  // Content height: 20 + 6 * 100 + 5 * 10 + 30 = 700, so it moves at most 400 upwards.
  const Case cases[] = {{2, 400, 240}, {0, 400, 20}, {5, 230, 400}, {1, 400, 130}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    scroll->ScrollToTopOf(*rows[c.row]);
    EXPECT_FLOAT_EQ(TopOf(rows[c.row]), c.rowTop);
    EXPECT_FLOAT_EQ(scroll->ContentPosition().y, c.contentShift);
    EXPECT_FLOAT_EQ(scroll->ContentPosition().x, 0);
  }
  // A position set by code is kept in bounds on both axes.
  scroll->SetContentPosition({-50, 1000});
  EXPECT_FLOAT_EQ(scroll->ContentPosition().x, 0);
  EXPECT_FLOAT_EQ(scroll->ContentPosition().y, 400);
  scroll->SetContentPosition({0, 123});
  EXPECT_FLOAT_EQ(scroll->ContentPosition().y, 123);
  scroll->SetContentPosition({0, -10});
  EXPECT_FLOAT_EQ(scroll->ContentPosition().y, 0);
}

TEST_F(LayoutAndScrollTo, AStripRunsLeftToRightCentredAcrossAndAnEmptyListStaysPut) {
  engine::GameObject& strip = tree.Element("Strip", {200, 100, 100, 80});
  auto& group = strip.AddComponent<ui::LayoutGroup>();
  group.SetHorizontal(true);
  group.SetStretchAcross(false);
  group.SetSpacing(4);
  group.SetPadding(6, 0, 0, 0);
  group.SetFitContent(true);
  std::vector<ui::RectTransform*> items;
  for (float w : {30.0f, 50.0f, 20.0f}) {
    engine::GameObject& item = tree.Element("Item", {0, 0, w, 40}, &strip);
    items.push_back(item.GetComponent<ui::RectTransform>());
  }
  items[1]->SetPivot({0.0f, 1.0f});  // the pivot does not move where the item lands
  Step();
  const float lefts[] = {206, 240, 294};
  for (std::size_t i = 0; i < items.size(); ++i) {
    SCOPED_TRACE(i);
    const engine::Rect r = items[i]->ScreenRect();
    EXPECT_FLOAT_EQ(r.x, lefts[i]);
    EXPECT_FLOAT_EQ(r.y, 120);  // 40 high in the middle of 80
    EXPECT_FLOAT_EQ(r.height, 40);
  }
  EXPECT_FLOAT_EQ(strip.GetComponent<ui::RectTransform>()->SizeDelta().x, 6 + 30 + 4 + 50 + 4 + 20);

  // Without children a fitting group is as large as its padding; nothing else changes.
  engine::GameObject& empty = tree.Element("Empty", {0, 0, 10, 10});
  auto& none = empty.AddComponent<ui::LayoutGroup>();
  none.SetPadding(0, 0, 7, 3);
  none.SetFitContent(true);
  ui::LayoutGroup::ForceLayout(empty);
  EXPECT_FLOAT_EQ(empty.GetComponent<ui::RectTransform>()->SizeDelta().y, 10);
}

TEST(ScreenAspect, TheRatioFollowsTheSizeAndStaysFinite) {
  struct Case {
    int w, h;
    float ratio;
  };
  const Case cases[] = {{1280, 720, 1280.0f / 720.0f}, {900, 1950, 900.0f / 1950.0f}, {800, 600, 800.0f / 600.0f}, {50, 0, 50.0f}};
  for (const Case& c : cases) {
    engine::Screen::SetSize(c.w, c.h);
    EXPECT_FLOAT_EQ(engine::Screen::AspectRatio(), c.ratio) << c.w << "x" << c.h;
  }
  engine::Screen::Reset();
}

}  // namespace
