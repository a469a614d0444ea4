// The canvas toolkit driven by scripted taps on the virtual clock.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input_system.hpp"
#include "engine/loop/world.hpp"
#include "engine/platform/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/toggle_group.hpp"
#include "engine/ui/ui_drawer.hpp"
#include "engine/ui/ui_event_system.hpp"
#include "tests/support/ui_tree.hpp"

namespace {

using engine::Rect;
using engine::Vec2;
namespace ui = engine::ui;

// Input is a system of the world, so a scripted touch has no effect until Step runs a frame.
// Buttons from MakeButton write their names into `clicks`, which lets a test check both who was
// clicked and in what order.
class UiToolkit : public ::testing::Test {
 protected:
  ~UiToolkit() override { engine::Screen::Reset(); }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(1.0 / 60.0);
  }
  void Tap(Vec2 at) { PressAndRelease(at, at); }
  // Each change of the touch gets a frame of its own, so the press is seen before the move and the
  // move before the release. A tap has no move and skips that frame. The frames after EndTouch let
  // the release be handled before a test looks at the result.
  void PressAndRelease(Vec2 press, Vec2 release) {
    input.Script().BeginTouch(0, press);
    Step();
    if (!(release == press)) {
      input.Script().MoveTouch(0, release);
      Step();
    }
    input.Script().EndTouch(0);
    Step(2);
  }
  ui::Button& MakeButton(const char* name, Rect rect, engine::GameObject* parent = nullptr) {
    engine::GameObject& object = tree.Element(name, rect, parent);
    auto& image = object.AddComponent<ui::Image>();
    auto& button = object.AddComponent<ui::Button>();
    button.SetTargetGraphic(&image);
    // The listener keeps the pointer, not a copy of the text, so `name` must live as long as the
    // button; the tests pass string literals.
    button.OnClick().AddListener([this, name] { clicks.push_back(name); });
    return button;
  }

  engine::World world;
  // The systems and the tree are made from the world, so they are declared after it.
  engine::InputSystem& input = world.AddSystem<engine::InputSystem>();
  yolkrise::testing::UiTree tree{world};
  std::vector<std::string> clicks;
};

TEST_F(UiToolkit, RectanglesFollowAnchorsPivotSizeAndTheCanvasScale) {
  engine::GameObject& panel = tree.Element("Panel", {100, 50, 400, 200});
  engine::GameObject& child = tree.Element("Child", {}, &panel);
  auto& rect = *child.GetComponent<ui::RectTransform>();
  rect.SetAnchors({0.5f, 0.0f}, {1.0f, 1.0f});  // the right half, full height
  // The anchors span x 300 to 500 and y 50 to 250 of the screen, a 200 x 200 area. The size delta
  // is added to that span, giving 180 x 180, and the centred pivot spreads the missing 20 evenly:
  // 10 on each side, so the corner is (310, 60).
  rect.SetSizeDelta({-20.0f, -20.0f});
  rect.SetPivot({0.5f, 0.5f});
  rect.SetAnchoredPosition({0.0f, 0.0f});
  EXPECT_EQ(rect.ScreenRect(), (Rect{310, 60, 180, 180}));
  // The canvas scales its reference resolution to the screen: twice the size, twice the pixels.
  engine::Screen::SetSize(2560, 1440);
  EXPECT_FLOAT_EQ(tree.Canvas().ScaleFactor(), 2.0f);
  EXPECT_EQ(rect.ScreenRect(), (Rect{620, 120, 360, 360}));
  // The object's scale scales about the pivot, children and all.
  engine::Screen::SetSize(1280, 720);
  panel.GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f});
  EXPECT_EQ(panel.GetComponent<ui::RectTransform>()->ScreenRect(), (Rect{100, 50, 200, 100}));
  // The panel scales about its top left corner, which stays at (100, 50). The child's corner was
  // (210, 10) away from it, so it is now (105, 5) away, and its 180 x 180 becomes 90 x 90.
  EXPECT_EQ(rect.ScreenRect(), (Rect{205, 55, 90, 90}));
}

TEST_F(UiToolkit, AClickIsAPressAndAReleaseOnTheSameTopmostElement) {
  MakeButton("Below", {100, 100, 200, 100});
  ui::Button& above = MakeButton("Above", {200, 100, 200, 100});
  Tap({250, 150});  // where the two overlap: the later sibling is on top
  Tap({150, 150});
  EXPECT_EQ(clicks, (std::vector<std::string>{"Above", "Below"}));
  clicks.clear();
  // x 150 lies only in "Below" and x 350 only in "Above", so neither button has both halves of a
  // click.
  PressAndRelease({150, 150}, {350, 150});  // pressed on one, released on the other
  EXPECT_TRUE(clicks.empty());
  // A button on an inactive object no longer catches the press, so the same point now reaches the
  // one beneath.
  above.GetGameObject().SetActive(false);
  Tap({250, 150});
  EXPECT_EQ(clicks, (std::vector<std::string>{"Below"}));
}

TEST_F(UiToolkit, NothingBelowANonInteractableOrNonBlockingGroupGetsClicks) {
  MakeButton("Under", {100, 100, 200, 100});  // beneath the panel, drawn first
  engine::GameObject& panel = tree.Element("Panel", {0, 0, 640, 720});
  auto& group = panel.AddComponent<ui::CanvasGroup>();
  // Has no group of its own: the panel's settings must reach the button through an object in
  // between.
  engine::GameObject& inner = tree.Element("Inner", {0, 0, 640, 720}, &panel);
  MakeButton("Grouped", {100, 100, 200, 100}, &inner);
  ui::Button& lone = MakeButton("Lone", {700, 100, 200, 100});

  // Not interactable still means hit: the press stops at "Grouped" and must not fall through to
  // "Under" at the same place.
  group.SetInteractable(false);
  Tap({150, 150});
  EXPECT_TRUE(clicks.empty()) << "the grouped button catches the ray but may not act";
  // A group that lets rays through: the button beneath gets the tap.
  group.SetInteractable(true);
  group.SetBlocksRaycasts(false);
  Tap({150, 150});
  EXPECT_EQ(clicks, (std::vector<std::string>{"Under"}));
  // A button that is not interactable is pressed in vain.
  clicks.clear();
  lone.SetInteractable(false);
  Tap(yolkrise::testing::UiTree::CentreOf(lone.GetGameObject()));
  EXPECT_TRUE(clicks.empty());
}

TEST_F(UiToolkit, ButtonStatesTintAndSwapTheTargetSprite) {
  ui::Button& button = MakeButton("Button", {100, 100, 200, 100});
  auto* image = button.GetGameObject().GetComponent<ui::Image>();
  const engine::Sprite pressed(ui::UiDrawer::White());
  // The middle sprite is the one for the pressed state. The others are empty and the image has
  // none of its own, so after the release no sprite may be left.
  button.SetSprites({{}, pressed, {}});
  input.Script().BeginTouch(0, {150, 150});
  Step();
  EXPECT_EQ(button.State(), ui::SelectionState::Pressed);
  EXPECT_EQ(image->ActiveSprite(), pressed);
  input.Script().EndTouch(0);
  Step(2);
  EXPECT_EQ(button.State(), ui::SelectionState::Normal);
  EXPECT_FALSE(image->ActiveSprite());
  button.SetInteractable(false);
  // The state is read after a frame has run, which gives the button the chance to take up the
  // change and tint its image.
  Step();
  EXPECT_EQ(button.State(), ui::SelectionState::Disabled);
  EXPECT_EQ(image->StateTint(), button.Colors().disabledColor);
}

TEST_F(UiToolkit, AToggleRaisesItsChangeOnlyWhenTheValueChangesAndAGroupKeepsOneOn) {
  auto makeToggle = [&](const char* name, Rect rect) -> ui::Toggle& {
    engine::GameObject& object = tree.Element(name, rect);
    object.AddComponent<ui::Image>();
    return object.AddComponent<ui::Toggle>();
  };
  ui::Toggle& a = makeToggle("A", {100, 100, 100, 100});
  ui::Toggle& b = makeToggle("B", {300, 100, 100, 100});
  std::vector<bool> changes;
  a.OnValueChanged().AddListener([&](bool on) { changes.push_back(on); });
  // A new toggle is off, so this sets the value it already has and must stay silent.
  a.SetIsOn(false);
  EXPECT_TRUE(changes.empty());
  a.SetIsOn(true);
  a.SetIsOn(true);
  EXPECT_EQ(changes, (std::vector<bool>{true}));

  auto& group = tree.Element("Group", {}).AddComponent<ui::ToggleGroup>();
  a.SetGroup(&group);
  b.SetGroup(&group);
  // `a` is on and `b` off when they join the group. Turning `b` on makes the group turn `a` off,
  // and that raises the `false` that ends the list of changes.
  Tap({350, 150});
  EXPECT_TRUE(b.IsOn());
  EXPECT_FALSE(a.IsOn());
  Tap({350, 150});  // the one that is on stays on
  EXPECT_TRUE(b.IsOn());
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(UiToolkit, ASliderShowsItsValueAndAnEmptyRangeShowsEmpty) {
  engine::GameObject& object = tree.Element("Slider", {100, 100, 400, 40});
  object.AddComponent<ui::Image>();
  auto& slider = object.AddComponent<ui::Slider>();
  engine::GameObject& fill = tree.Element("Fill", {}, &object);
  auto* fillRect = fill.GetComponent<ui::RectTransform>();
  // Fills the slider from edge to edge to begin with; the slider then narrows it to the share its
  // value has.
  fillRect->Stretch();
  slider.SetFillRect(fillRect);
  slider.SetMaxValue(10.0f);
  slider.SetValue(3.0f);
  EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.3f);
  // 3 of 10 is 0.3 of the slider's 400 pixels.
  EXPECT_FLOAT_EQ(fillRect->ScreenRect().width, 120.0f);
  // A value past the maximum is held at the maximum rather than refused.
  slider.SetValue(25.0f);
  EXPECT_FLOAT_EQ(slider.Value(), 10.0f);
  // Pressing sets the value where the finger is.
  Tap({200, 120});
  // x 200 is 100 pixels into a slider 400 wide, a quarter of the way, and a quarter of 10 is 2.5.
  EXPECT_FLOAT_EQ(slider.Value(), 2.5f);
  // The minimum is still 0, so the range is empty with a maximum of 0 and reversed with -5. Both
  // must read as 0 instead of the result of dividing by such a range.
  for (const float max : {0.0f, -5.0f}) {
    slider.SetMaxValue(max);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.0f) << max;
    EXPECT_FLOAT_EQ(fillRect->ScreenRect().width, 0.0f) << max;
  }
}

TEST_F(UiToolkit, RaysPassGraphicsThatAreNoRaycastTarget) {
  MakeButton("Button", {100, 100, 200, 100});
  // Made after the button, so it lies on top. It has a picture but no button, and that alone is
  // enough to swallow the first tap.
  engine::GameObject& cover = tree.Element("Cover", {0, 0, 1280, 720});
  auto& image = cover.AddComponent<ui::Image>();
  Tap({150, 150});
  EXPECT_TRUE(clicks.empty());
  image.SetRaycastTarget(false);
  Tap({150, 150});
  EXPECT_EQ(clicks, (std::vector<std::string>{"Button"}));
  // Only the cover lies at this point, so once it is no target the pointer counts as being over no
  // UI, although a picture is there.
  EXPECT_FALSE(ui::UiEventSystem::IsPointerOverUi({1000, 600}));
}

}  // namespace
