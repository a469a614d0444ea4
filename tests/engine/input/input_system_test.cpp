// The frame's touches, keys and buttons, from the scripted source and from real SDL events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/input/input.hpp"
#include "engine/input/input_system.hpp"
#include "engine/loop/world.hpp"
#include "engine/platform/event_pump.hpp"
#include "engine/platform/screen.hpp"
#include "engine/platform/video_session.hpp"

namespace {

using engine::Input;
using engine::InputSystem;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vec2;
using engine::World;

// "id:phase" for each touch of the frame, in list order.
std::string Touches() {
  std::string out;
  for (const engine::Touch& t : Input::Touches()) {
    // The phase's number picks the name, so this array has to stay in the order of TouchPhase.
    // Every entry ends with a space, the last one too, which is why the expected strings end with
    // one.
    static const char* names[] = {"began", "moved", "still", "ended", "cancelled"};
    out += std::to_string(t.fingerId) + ":" + names[static_cast<int>(t.phase)] + " ";
  }
  return out;
}

// Each test queues input on the script and then calls Frame, and only that step turns the queued
// input into what the static Input calls report.
class ScriptedInputTest : public ::testing::Test {
 protected:
  void Frame() { world.Step(1.0 / 60.0); }
  World world;
  // Members are built in the order they are declared: the system needs the world, and the script
  // reference below is taken from the system. Reordering them would bind a reference to something
  // not yet built.
  InputSystem& input = world.AddSystem<InputSystem>();
  engine::ScriptedInput& script = input.Script();
};

TEST_F(ScriptedInputTest, TouchesRunThroughTheirPhasesWithSmallReusedFingerIds) {
  // The 7 is the source's own id. Touches report a small id instead, the lowest one free, so 7
  // shows up as 0 and 8 as 1.
  script.BeginTouch(7, {10, 20});
  Frame();
  EXPECT_EQ(Touches(), "0:began ");
  EXPECT_EQ(Input::Touches()[0].position, (Vec2{10, 20}));
  Frame();
  EXPECT_EQ(Touches(), "0:still ");
  script.MoveTouch(7, {15, 20});
  script.BeginTouch(8, {100, 100});
  Frame();
  EXPECT_EQ(Touches(), "0:moved 1:began ");
  // An ended touch is still listed for one frame and holds its id during it. Only in the frame
  // after that can the touch from source id 9 take over id 0, and it is listed after 1 because it
  // began later.
  script.EndTouch(7);
  Frame();
  EXPECT_EQ(Touches(), "0:ended 1:still ");
  script.BeginTouch(9, {0, 0});
  Frame();
  EXPECT_EQ(Touches(), "1:still 0:began ") << "the freed id 0 is handed out again";
  script.CancelTouch(8);
  Frame();
  EXPECT_EQ(Touches(), "1:cancelled 0:still ");
  Frame();
  EXPECT_EQ(Touches(), "0:still ");
}

TEST_F(ScriptedInputTest, TapWithinOneFrameIsBegunThenEnded) {
  script.BeginTouch(1, {5, 5});
  // Both changes are queued before a single frame, yet the end is held back until the next one.
  // Without that, code looking for a began phase would miss quick taps.
  script.EndTouch(1);
  Frame();
  EXPECT_EQ(Touches(), "0:began ");
  Frame();
  EXPECT_EQ(Touches(), "0:ended ");
  Frame();
  EXPECT_EQ(Touches(), "");
}

TEST_F(ScriptedInputTest, LostFingerLeavesTheListWithoutEnding) {
  script.BeginTouch(1, {5, 5});
  Frame();
  // Unlike EndTouch and CancelTouch, this gives no closing phase: the touch is simply absent from
  // the next frame's list.
  script.LoseTouch(1);
  Frame();
  EXPECT_EQ(Touches(), "");
}

TEST_F(ScriptedInputTest, KeysAndMouseButtonsReportDownHeldAndUp) {
  script.PressKey(KeyCode::Space);
  script.PressMouse(1, {3, 4});
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_EQ(Touches(), "") << "only the left button makes a touch";
  // Nothing new was queued, so the down flag drops after its one frame while the held state stays
  // until the release.
  Frame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  script.ReleaseKey(KeyCode::Space);
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));

  // The left button drives both views at once: the mouse button calls and a touch that begins and
  // ends with it.
  script.PressMouse(0, {50, 60});
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Touches(), "0:began ");
  script.ReleaseMouse(0, {50, 60});
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Touches(), "0:ended ");
}

TEST_F(ScriptedInputTest, LosingFocusCancelsTouchesAndReleasesEverything) {
  script.BeginTouch(1, {5, 5});
  script.PressKey(KeyCode::Space);
  Frame();
  // No release was scripted for the key. Losing focus alone has to produce its up event and cancel
  // the touch, or both would stay held.
  script.LoseFocus();
  Frame();
  EXPECT_EQ(Touches(), "0:cancelled ");
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}

TEST(InputWithoutSystem, NothingIsPressed) {
  // This world has no InputSystem, and the static calls must still answer, with nothing pressed.
  World world;
  EXPECT_TRUE(Input::Touches().empty());
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  EXPECT_FALSE(Input::GetMouseButton(0));
}

// Real SDL events, pushed onto SDL's queue with the dummy video driver and read through the
// event pump as the game reads them.
class SdlInputTest : public ::testing::Test {
 protected:
  // The body runs after all members are built, so the reset comes once the video session and both
  // systems exist.
  SdlInputTest() { engine::Screen::Reset(); }
  // SDL_PushEvent returns 1 only when the event was queued; 0 means it was filtered out. A failed
  // ASSERT here leaves just this helper, not the calling test.
  void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
  // SDL gives finger positions as fractions of the window from 0 to 1, while mouse positions are
  // in pixels.
  static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  static SDL_Event Mouse(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  static SDL_Event Key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
  }
  // Declared first so that SDL is up before the world and its systems are built, and is shut down
  // after they are gone.
  engine::VideoSession video{engine::VideoSession::Driver::Dummy};
  World world;
  engine::EventPump& pump = world.AddSystem<engine::EventPump>();
  InputSystem& input = world.AddSystem<InputSystem>();
};

TEST_F(SdlInputTest, FingersMouseAndKeysFromSdl) {
  ASSERT_TRUE(video.Started());
  Push(Finger(SDL_FINGERDOWN, 42, 0.25f, 0.25f));
  Push(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 700));
  Push(Key(SDL_KEYDOWN, SDLK_SPACE));
  Push(Key(SDL_KEYDOWN, SDLK_ESCAPE));
  world.Step(1.0 / 60.0);
  EXPECT_EQ(Touches(), "0:began 1:began ");
  // On a 1280 by 720 screen, x is 0.25 * 1280 = 320. SDL counts y from the top, so 0.25 becomes
  // 0.75 * 720 = 540, and the mouse's 700 becomes 720 - 700 = 20.
  EXPECT_EQ(Input::Touches()[0].position, (Vec2{320.0f, 540.0f})) << "y counted from the bottom";
  EXPECT_EQ(Input::Touches()[1].position, (Vec2{100.0f, 20.0f}));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape)) << "the back button";

  Push(Key(SDL_KEYDOWN, SDLK_SPACE, 1));  // auto-repeat is not a new press
  Push(Finger(SDL_FINGERUP, 42, 0.25f, 0.25f));
  Push(Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 700));
  world.Step(1.0 / 60.0);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  EXPECT_EQ(Touches(), "0:ended 1:ended ");
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(SdlInputTest, ClickThatSdlMadeFromATouchIsNotASecondTouch) {
  ASSERT_TRUE(video.Started());
  Push(Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f));
  // SDL_TOUCH_MOUSEID marks a click SDL made from a finger. It lies at the finger's own spot, so
  // counting it would list one press twice.
  Push(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 640, 360, SDL_TOUCH_MOUSEID));
  world.Step(1.0 / 60.0);
  EXPECT_EQ(Touches(), "0:began ");
  EXPECT_TRUE(Input::GetMouseButton(0)) << "the click still counts as the button";
}

}  // namespace

namespace {

TEST_F(SdlInputTest, WheelTextAndFunctionKeysFromSdl) {
  ASSERT_TRUE(video.Started());
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 2;
  Push(wheel);
  SDL_Event flipped = wheel;
  flipped.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  flipped.wheel.y = 1;
  // Both wheel events fall in one frame and are summed with the flipped one negated: 2 - 1 = 1.
  Push(flipped);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // The last two bytes are one UTF-8 character, which has to arrive whole.
  SDL_strlcpy(text.text.text, "7\xc3\xa9", sizeof(text.text.text));
  Push(text);
  Push(Key(SDL_KEYDOWN, SDLK_F1));
  world.Step(1.0 / 60.0);
  EXPECT_FLOAT_EQ(Input::MouseScrollDelta(), 1.0f) << "a flipped wheel turns the other way";
  EXPECT_EQ(input.TypedText(), "7\xc3\xa9");
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::F1));
  world.Step(1.0 / 60.0);
  EXPECT_FLOAT_EQ(Input::MouseScrollDelta(), 0.0f) << "the wheel is this frame's";
  EXPECT_TRUE(input.TypedText().empty());
}

TEST_F(ScriptedInputTest, ScriptedWheelTextAndMouseMoves) {
  script.Scroll(-1.5f);
  script.TypeText("ab");
  // Text typed in several pieces within a frame is joined in order, giving "abc".
  script.TypeText("c");
  script.MoveMouse({30, 40});
  Frame();
  EXPECT_FLOAT_EQ(Input::MouseScrollDelta(), -1.5f);
  EXPECT_EQ(input.TypedText(), "abc");
  EXPECT_EQ(Input::MousePosition(), (Vec2{30, 40}));
  EXPECT_TRUE(Input::Touches().empty()) << "a move without the button is no touch";
}

}  // namespace
