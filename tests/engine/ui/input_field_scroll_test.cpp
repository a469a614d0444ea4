// The text field and the scroll view, driven by pushed SDL events and scripted touches.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/input/input_system.hpp"
#include "engine/loop/world.hpp"
#include "engine/platform/event_pump.hpp"
#include "engine/platform/screen.hpp"
#include "engine/text/utf8.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"
#include "tests/support/ui_tree.hpp"

namespace {

namespace ui = engine::ui;
using yolkrise::testing::UiTree;

class FieldsAndScrolling : public ::testing::Test {
 protected:
  ~FieldsAndScrolling() override { engine::Screen::Reset(); }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(1.0 / 60.0);
  }
  void Tap(engine::Vec2 at) {
    input.Script().BeginTouch(0, at);
    Step();
    input.Script().EndTouch(0);
    Step(2);
  }
  void Type(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::strncpy(event.text.text, utf8, sizeof(event.text.text) - 1);
    pump.Push(event);
    Step();
  }
  void Press(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    pump.Push(event);
    Step();
  }

  engine::World world;
  engine::EventPump& pump = world.AddSystem<engine::EventPump>();
  engine::InputSystem& input = world.AddSystem<engine::InputSystem>();
  UiTree tree{world};
};

TEST_F(FieldsAndScrolling, AFieldTakesTypedUtf8UpToItsLimitInCodePoints) {
  engine::GameObject& object = tree.Element("Name", {100, 100, 400, 60});
  object.AddComponent<ui::Image>();
  auto& field = object.AddComponent<ui::InputField>();
  engine::GameObject& label = tree.Element("Text", {0, 0, 400, 60}, &object);
  auto& text = label.AddComponent<ui::Text>();
  text.SetRaycastTarget(false);
  field.SetTextComponent(&text);
  field.SetCharacterLimit(5);
  std::vector<std::string> changes, ends;
  field.OnValueChanged().AddListener([&](const std::string& t) { changes.push_back(t); });
  field.OnEndEdit().AddListener([&](const std::string& t) { ends.push_back(t); });

  Type("ignored");  // not focused yet
  EXPECT_EQ(field.GetText(), "");
  Tap(UiTree::CentreOf(object));
  ASSERT_TRUE(field.IsFocused());
  Type("Jo\xC3\xA3o");        // "João": four code points, five bytes
  Type("\xE2\x9C\x93!!");     // one more fits: the check mark
  EXPECT_EQ(field.GetText(), "Jo\xC3\xA3o\xE2\x9C\x93");
  EXPECT_EQ(engine::text::CodePointCount(field.GetText()), 5u);
  Press(SDLK_BACKSPACE);      // the whole three-byte character goes
  EXPECT_EQ(field.GetText(), "Jo\xC3\xA3o");
  Type("<b>");                // markup is shown as typed
  EXPECT_FALSE(text.RichText());
  EXPECT_EQ(text.GetText(), "Jo\xC3\xA3o<");
  Press(SDLK_RETURN);
  EXPECT_FALSE(field.IsFocused());
  EXPECT_EQ(ends, (std::vector<std::string>{"Jo\xC3\xA3o<"}));
  EXPECT_EQ(changes.size(), 4u);

  // Broken UTF-8 and control characters never reach the text; a press elsewhere ends the edit.
  field.SetCharacterLimit(0);
  Tap(UiTree::CentreOf(object));
  Type("\xFF\xC3(\x01ok");
  EXPECT_EQ(field.GetText(), "Jo\xC3\xA3o<(ok");
  Tap({1000, 600});
  EXPECT_FALSE(field.IsFocused());
  EXPECT_EQ(ends.size(), 2u);
}

TEST_F(FieldsAndScrolling, DraggingMovesTheContentWithinTheViewportAndIsNoClick) {
  engine::GameObject& view = tree.Element("View", {100, 100, 300, 300});
  view.AddComponent<ui::Image>();
  view.AddComponent<ui::RectMask>();
  auto& scroll = view.AddComponent<ui::ScrollRect>();
  engine::GameObject& content = tree.Element("Content", {}, &view);
  auto* contentRect = content.GetComponent<ui::RectTransform>();
  contentRect->SetAnchors({0, 1}, {1, 1});
  contentRect->SetPivot({0, 1});
  contentRect->SetSizeDelta({0, 900});  // three times the viewport's height, at its top
  contentRect->SetAnchoredPosition({0, 0});
  scroll.SetContent(contentRect);
  engine::GameObject& row = tree.Element("Row", {0, 800, 300, 100}, &content);
  row.AddComponent<ui::Image>();
  int clicks = 0;
  row.AddComponent<ui::Button>().OnClick().AddListener([&] { ++clicks; });

  EXPECT_FLOAT_EQ(contentRect->ScreenRect().y + contentRect->ScreenRect().height, 400.0f);
  // A drag that starts on the row scrolls and does not click it.
  input.Script().BeginTouch(0, {200, 350});
  Step();
  input.Script().MoveTouch(0, {200, 450});
  Step();
  input.Script().EndTouch(0);
  Step(2);
  EXPECT_EQ(clicks, 0);
  EXPECT_FLOAT_EQ(contentRect->AnchoredPosition().y, 100.0f);
  scroll.ScrollBy({0, 5000});  // no further than the content's end
  EXPECT_FLOAT_EQ(contentRect->ScreenRect().y, 100.0f);
  scroll.ScrollBy({0, -5000});
  EXPECT_FLOAT_EQ(contentRect->AnchoredPosition().y, 0.0f);
  // The row is out of the mask's reach once scrolled away: taps there miss it.
  scroll.ScrollBy({0, 400});
  Tap({200, 350});
  EXPECT_EQ(clicks, 0);
  scroll.ScrollBy({0, -400});
  Tap({200, 350});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
