// A press finds the element on top without collecting the whole screen: the answer must be
// the one the full, drawing-ordered list of elements gives, at every point of the screen.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/loop/world.hpp"
#include "engine/platform/screen.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_event_system.hpp"
#include "tests/support/ui_tree.hpp"

namespace {

using engine::Rect;
using engine::Vec2;
namespace ui = engine::ui;

// The element a press at `screen` lands on, searched as drawing goes: every element of the
// canvas in drawing order, the last one that takes the press wins.
std::optional<ui::UiElement> TopmostHitByFullList(const ui::Canvas& canvas, Vec2 screen) {
  std::vector<ui::UiElement> elements;
  canvas.CollectElements(elements);
  for (auto e = elements.rbegin(); e != elements.rend(); ++e) {
    if (!e->blocksRaycasts || !e->graphic->RaycastTarget()) continue;
    if (e->clip && !e->clip->Contains(screen)) continue;
    if (!e->graphic->HitTest(e->turn.Undo(screen))) continue;
    return *e;
  }
  return std::nullopt;
}

class TopmostHit : public ::testing::Test {
 protected:
  ~TopmostHit() override { engine::Screen::Reset(); }

  ui::Image& Picture(const char* name, Rect rect, engine::GameObject* parent = nullptr) {
    return tree.Element(name, rect, parent).AddComponent<ui::Image>();
  }
  // Compares the search with the full list over a grid of points, and answers the names hit.
  std::set<std::string> CompareOverTheScreen() {
    std::set<std::string> names;
    for (float x = 5.0f; x < 1280.0f; x += 20.0f)
      for (float y = 5.0f; y < 720.0f; y += 20.0f) {
        const Vec2 at{x, y};
        const std::optional<ui::UiElement> expected = TopmostHitByFullList(tree.Canvas(), at);
        const std::optional<ui::UiElement> found = tree.Canvas().TopmostHit(at);
        EXPECT_EQ(found.has_value(), expected.has_value()) << x << ", " << y;
        if (!found || !expected) continue;
        EXPECT_EQ(found->graphic, expected->graphic) << x << ", " << y;
        EXPECT_EQ(found->alpha, expected->alpha);
        EXPECT_EQ(found->interactable, expected->interactable);
        EXPECT_EQ(found->blocksRaycasts, expected->blocksRaycasts);
        EXPECT_EQ(found->clip, expected->clip);
        const Vec2 undone = found->turn.Undo(at), expectedUndone = expected->turn.Undo(at);
        EXPECT_EQ(undone.x, expectedUndone.x);
        EXPECT_EQ(undone.y, expectedUndone.y);
        const std::optional<ui::UiEventSystem::Hit> pressed = ui::UiEventSystem::Raycast(at);
        EXPECT_TRUE(pressed && pressed->object == &found->graphic->GetGameObject());
        names.insert(found->graphic->GetGameObject().Name());
      }
    return names;
  }

  engine::World world;
  yolkrise::testing::UiTree tree{world};
};

TEST_F(TopmostHit, IsTheElementTheFullDrawingOrderPutsOnTopEverywhere) {
  Picture("Backdrop", {0, 0, 1280, 720});
  // A group that lets presses through, with a picture that would otherwise take them.
  engine::GameObject& passing = tree.Element("Passing", {0, 0, 640, 720});
  ui::CanvasGroup& passingGroup = passing.AddComponent<ui::CanvasGroup>();
  passingGroup.SetBlocksRaycasts(false);
  Picture("Passed", {100, 100, 300, 300}, &passing);
  // A faded group that may not act: what it holds is still hit, and says so.
  engine::GameObject& faded = tree.Element("Faded", {600, 0, 400, 300});
  ui::CanvasGroup& fadedGroup = faded.AddComponent<ui::CanvasGroup>();
  fadedGroup.SetAlpha(0.5f);
  fadedGroup.SetInteractable(false);
  Picture("InFaded", {50, 50, 200, 200}, &faded);
  // A mask shows (and lets be hit) only what lies within it. Rectangles are the parent's.
  engine::GameObject& window = tree.Element("Window", {200, 400, 300, 200});
  window.AddComponent<ui::RectMask>();
  Picture("Framed", {-100, -100, 600, 400}, &window);
  // Turned, and holding a later sibling laid over an earlier one.
  engine::GameObject& turned = tree.Element("Turned", {800, 350, 300, 300});
  turned.GetComponent<ui::RectTransform>()->Place({0, 0}, {950, 500}, {300, 300});
  turned.GetTransform().SetLocalRotation(30.0f);
  Picture("Under", {50, 50, 200, 200}, &turned);
  Picture("Over", {100, 100, 200, 200}, &turned);
  // Pictures that take no press: not a target, switched off, on a switched-off object.
  Picture("NoTarget", {1100, 0, 180, 200}).SetRaycastTarget(false);
  Picture("SwitchedOff", {1100, 200, 180, 150}).SetEnabled(false);
  Picture("Hidden", {0, 600, 300, 120}).GetGameObject().SetActive(false);
  // Two pictures on one object: the later one is drawn, and hit, over the earlier.
  engine::GameObject& pair = tree.Element("Pair", {400, 620, 200, 100});
  pair.AddComponent<ui::Image>();
  pair.AddComponent<ui::Image>().SetRaycastTarget(false);
  world.Step(1.0 / 60.0);

  const std::set<std::string> names = CompareOverTheScreen();
  for (const char* name : {"Backdrop", "InFaded", "Framed", "Under", "Over", "Pair"}) EXPECT_TRUE(names.count(name)) << name;
  for (const char* name : {"Passed", "NoTarget", "SwitchedOff", "Hidden"}) EXPECT_FALSE(names.count(name)) << name;

  // The screen changes between presses: the search follows.
  passingGroup.SetBlocksRaycasts(true);
  fadedGroup.SetEnabled(false);
  window.GetComponent<ui::RectMask>()->SetEnabled(false);
  turned.GetTransform().SetLocalRotation(-60.0f);
  const std::set<std::string> changed = CompareOverTheScreen();
  EXPECT_TRUE(changed.count("Passed"));
}

}  // namespace
