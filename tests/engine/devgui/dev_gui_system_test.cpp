// The developer tools' immediate-mode layer: scripted input reaches its widgets and what it
// builds is drawn over the game into the headless frame.
#include <gtest/gtest.h>

#include <string>

#include "engine/devgui/dev_gui.hpp"
#include "engine/devgui/dev_gui_system.hpp"
#include "engine/input/input_system.hpp"
#include "engine/loop/world.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/headless_backend.hpp"
#include "engine/render/render_system.hpp"
#include "tests/support/png_image.hpp"

namespace {

using engine::devgui::ScreenRect;
using yolkrise::testing::PngImage;
using yolkrise::testing::Rgba;

constexpr int kDevGuiWidth = 640;
constexpr int kDevGuiHeight = 360;
// Opaque black, the colour that PaintedIn treats as not painted.
constexpr Rgba kDevGuiClear{0, 0, 0, 255};

class DevGuiSystemTest : public ::testing::Test {
 protected:
  // Screen is reset before the systems are made, as its state lies outside the world. Drawing on
  // each frame is turned off, so a frame is rendered when Drawn asks for it and the steps in
  // between stay cheap.
  DevGuiSystemTest() {
    engine::Screen::Reset();
    render = &world.AddSystem<engine::RenderSystem>(engine::HeadlessBackend::Create(kDevGuiWidth, kDevGuiHeight));
    render->SetDrawsEachFrame(false);
    input = &world.AddSystem<engine::InputSystem>();
    gui = &engine::DevGuiSystem::Install(world);
  }
  // Resets the shared state again, so that the next test in this process does not start with what
  // this one left.
  ~DevGuiSystemTest() override { engine::Screen::Reset(); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step(1.0 / 60.0);
  }
  // A tap at a point given from the top-left, as the tools lay themselves out.
  void Tap(float x, float y) {
    // Scripted input counts y from the bottom, so a tap at y 50 from the top is sent as 310.
    const engine::Vec2 at{x, static_cast<float>(kDevGuiHeight) - y};
    input->Script().BeginTouch(1, at);
    Frames(1);
    // The touch is held for one step before it ends, so press and release fall in different
    // frames. The two steps after it let the panels run with the release.
    input->Script().EndTouch(1);
    Frames(2);
  }
  PngImage Drawn() {
    render->DrawFrame();
    return PngImage::FromSurface(render->Backend().ReadPixels().get());
  }
  // Pixels of the frame's rectangle that are not the clear colour.
  static int PaintedIn(const PngImage& image, ScreenRect r) {
    int painted = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
        if (!image.Near(x, y, kDevGuiClear, 4)) ++painted;
    return painted;
  }

  engine::World world;
  engine::RenderSystem* render = nullptr;
  engine::InputSystem* input = nullptr;
  engine::DevGuiSystem* gui = nullptr;
};

TEST_F(DevGuiSystemTest, ATapPressesAButtonOnceAndAPanelTakenAwayTakesNone) {
  int presses = 0;
  const ScreenRect button{10, 10, 300, 80};
  // The fixture's address serves as the key by which RemovePanel finds the panel again. The body
  // runs anew during each step and counts through a reference, so a button that reported one tap
  // in two frames would give 2.
  gui->AddPanel(this, [&] {
    engine::devgui::BeginWindow("##buttons", {0, 0, 320, 100}, engine::devgui::WindowStyle::Bare);
    if (engine::devgui::ButtonAt("PRESS ME", button)) ++presses;
    engine::devgui::EndWindow();
  });
  Frames(2);
  Tap(150, 50);
  EXPECT_EQ(presses, 1);
  // The button spans x 10 to 310 and y 10 to 90, so this point is well outside it.
  Tap(500, 300);
  EXPECT_EQ(presses, 1) << "a tap beside the button";
  EXPECT_GT(PaintedIn(Drawn(), button), 300 * 80 / 2) << "the button is drawn over the frame";

  // The same tap and the same rectangle are tried again without the panel, so both the input and
  // the picture must change.
  gui->RemovePanel(this);
  Frames(2);
  Tap(150, 50);
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(PaintedIn(Drawn(), button), 0) << "nothing is drawn without a panel";
}

TEST_F(DevGuiSystemTest, TouchesOnAPanelAreTheToolsAndTheGameSeesOnlyTheOthers) {
  gui->AddPanel(this, [&] {
    engine::devgui::BeginWindow("##claims", {0, 0, 320, 100}, engine::devgui::WindowStyle::Bare);
    engine::devgui::ButtonAt("MINE", {10, 10, 300, 80});
    engine::devgui::EndWindow();
  });
  Frames(2);
  // Three pointers go down in one frame: a finger on the panel, a finger beside it, and the mouse
  // on the panel. The full list counts all three, while the game's list keeps the second finger.
  input->Script().BeginTouch(1, {100, static_cast<float>(kDevGuiHeight) - 50});
  input->Script().BeginTouch(2, {500, 100});
  input->Script().PressMouse(0, {100, static_cast<float>(kDevGuiHeight) - 50});
  Frames(1);
  ASSERT_EQ(input->Touches().size(), 1u) << "the touch on the panel is the tools'";
  EXPECT_EQ(input->Touches()[0].position, (engine::Vec2{500, 100}));
  EXPECT_EQ(input->AllTouches().size(), 3u);
  EXPECT_FALSE(input->GetMouseButtonDown(0)) << "nor does the game see the click";
  // The button has to come up before it goes down elsewhere, since GetMouseButtonDown reports a
  // new press and not one that is held.
  input->Script().ReleaseMouse(0, {100, static_cast<float>(kDevGuiHeight) - 50});
  input->Script().PressMouse(0, {500, 100});
  Frames(1);
  EXPECT_TRUE(input->GetMouseButtonDown(0)) << "a click beside the panel is the game's";
}

TEST_F(DevGuiSystemTest, TypedTextFillsAFocusedFieldAndTheEditingKeysWork) {
  std::string text;
  bool ticked = false;
  gui->AddPanel(this, [&] {
    engine::devgui::BeginWindow("Fields", {20, 20, 400, 0}, engine::devgui::WindowStyle::Panel);
    engine::devgui::InputText("##amount", text);
    engine::devgui::Checkbox("Tick", ticked);
    engine::devgui::EndWindow();
  });
  Frames(2);
  // The title bar is one line of the 18-pixel font; the field is the first row under it.
  Tap(120, 20 + 40);
  // Typing, pressing and releasing each get a frame of their own. Backspace then takes off the x
  // and leaves "12", which also shows that one press deletes one character.
  input->Script().TypeText("12x");
  Frames(1);
  input->Script().PressKey(engine::KeyCode::Backspace);
  Frames(1);
  input->Script().ReleaseKey(engine::KeyCode::Backspace);
  Frames(1);
  EXPECT_EQ(text, "12");
  // This is 60 from the top, the height of the field tapped above. The second point, x 600, lies
  // right of the panel, which ends at 420.
  input->Script().MoveMouse({120, static_cast<float>(kDevGuiHeight) - 60});
  Frames(1);
  EXPECT_TRUE(gui->WantsPointer()) << "over the panel";
  input->Script().MoveMouse({600, 20});
  Frames(1);
  EXPECT_FALSE(gui->WantsPointer()) << "over the game";
  // The box is tapped 32 pixels below the point used for the field, close to the panel's left edge
  // at 20.
  Tap(35, 20 + 72);
  EXPECT_TRUE(ticked) << "the box under the field";
}

TEST_F(DevGuiSystemTest, APanelThatHidesItselfFromItsOwnButtonStopsAtOnce) {
  int drawn = 0;
  gui->AddPanel(this, [&] {
    ++drawn;
    engine::devgui::BeginWindow("##self", {0, 0, 200, 100}, engine::devgui::WindowStyle::Bare);
    // The panel is removed while its own body is running. The body must still get to EndWindow, so
    // that the window it began is closed in the same frame.
    if (engine::devgui::ButtonAt("HIDE", {10, 10, 100, 50})) gui->RemovePanel(this);
    engine::devgui::EndWindow();
  });
  Frames(2);
  Tap(50, 30);
  // Tap has already run its frames after the release, so this count includes the one in which the
  // panel hid itself. Any later call of the body would raise it.
  const int drawnWhenHidden = drawn;
  Frames(3);
  EXPECT_EQ(drawn, drawnWhenHidden);
  EXPECT_EQ(gui->PanelCount(), 0u);
}

}  // namespace
