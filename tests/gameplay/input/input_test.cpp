// The lay-egg control through the input manager and its facade, driven by scripted input and
// by SDL events, frame by frame.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/input/input_system.hpp"
#include "engine/loop/world.hpp"
#include "engine/platform/event_pump.hpp"
#include "engine/platform/video_session.hpp"
#include "gameplay/input/input_manager_component.hpp"
#include "gameplay/input/input_utility.hpp"
#include "gameplay/input/touch_input_source.hpp"

namespace {

using engine::KeyCode;
using yolkrise::InputManagerComponent;
using yolkrise::InputUtility;

// Holds a world with an input system, a script that feeds it and the manager under test. Scripted
// input takes effect at the next Frame, so a test changes the script, steps and then asks.
class LayEggControl : public ::testing::Test {
 protected:
  LayEggControl() {
    // InputUtility keeps static state, so a manager from an earlier test is dropped before the new
    // one is created, and this one is dropped in the destructor.
    InputUtility::Reset();
    manager = &world.CreateGameObject("Input").AddComponent<InputManagerComponent>();
  }
  ~LayEggControl() override { InputUtility::Reset(); }
  void Frame() { world.Step(1.0 / 60.0); }
  // Asks through the facade, which also heeds whether input is enabled; asking the manager
  // directly does not.
  bool Pressed() const { return InputUtility::IsLayEggControlPressed(); }

  engine::World world;
  engine::InputSystem& input = world.AddSystem<engine::InputSystem>();
  engine::ScriptedInput& script = input.Script();
  InputManagerComponent* manager = nullptr;
};

TEST_F(LayEggControl, HeldFromTheFrameTheTouchBeginsUntilTheFrameItEnds) {
  // Touch is the source a new manager starts with; mouse and keyboard have to be switched on.
  EXPECT_NE(dynamic_cast<yolkrise::TouchInputSource*>(manager->InputSource()), nullptr);
  Frame();
  EXPECT_FALSE(Pressed());
  script.BeginTouch(1, {10, 10});
  Frame();
  EXPECT_TRUE(Pressed());
  EXPECT_TRUE(manager->IsLayEggControlPressed());
  script.BeginTouch(2, {50, 50});  // a second finger changes nothing
  Frame();
  // Only the finger that engaged the control is followed, so lifting the second one must not
  // release it.
  script.EndTouch(2);
  Frame();
  EXPECT_TRUE(Pressed());
  script.EndTouch(1);
  Frame();
  EXPECT_FALSE(Pressed()) << "already released in the frame of the end";
  // Asking uses the release up, so the order of these two lines matters: the first call gets true
  // and the second false.
  EXPECT_TRUE(InputUtility::DidReleasePrimaryInPreviousFrames());
  EXPECT_FALSE(InputUtility::DidReleasePrimaryInPreviousFrames()) << "each release once";
}

TEST_F(LayEggControl, AnotherFingerDownInTheFrameOfTheLiftTakesOver) {
  script.BeginTouch(1, {10, 10});
  Frame();
  script.EndTouch(1);
  script.BeginTouch(2, {20, 20});
  Frame();
  // Finger 1 ends and finger 2 begins within one frame. The control moves on to finger 2 with no
  // released frame between, and from then on only the end of finger 2 releases it.
  EXPECT_TRUE(Pressed());
  script.EndTouch(2);
  Frame();
  EXPECT_FALSE(Pressed());
}

TEST_F(LayEggControl, ResetWhileHeldReadsReleasedAndTheLaterEndIsNoRelease) {
  script.BeginTouch(1, {10, 10});
  Frame();
  // The reset forgets the followed finger while it is still down. Only a touch that begins can
  // engage, so finger 1 stays without effect, and its end is not counted since nobody follows it.
  InputUtility::ResetInput();
  EXPECT_FALSE(Pressed());
  Frame();
  EXPECT_FALSE(Pressed()) << "the held finger does not engage again";
  script.EndTouch(1);
  Frame();
  EXPECT_FALSE(InputUtility::DidReleasePrimaryInPreviousFrames());
  // The reset does not block later touches: a new finger engages as usual.
  script.BeginTouch(3, {10, 10});
  Frame();
  EXPECT_TRUE(Pressed());
}

// A finger that leaves the touch list without an end (a lost platform event) releases the
// control; otherwise eggs would be laid for ever.
TEST_F(LayEggControl, FingerThatVanishesWithoutAnEndReleasesTheControl) {
  script.BeginTouch(1, {10, 10});
  Frame();
  ASSERT_TRUE(Pressed());
  // The touch disappears with no end phase, so the manager has to notice that the finger it
  // follows is missing.
  script.LoseTouch(1);
  Frame();
  EXPECT_FALSE(Pressed());
  EXPECT_TRUE(InputUtility::DidReleasePrimaryInPreviousFrames());
  script.BeginTouch(2, {10, 10});
  Frame();
  EXPECT_TRUE(Pressed()) << "a new touch engages again";
}

TEST_F(LayEggControl, DisabledInputAnswersFalseButKeepsFollowingTheFinger) {
  InputUtility::EnableInput(false);
  EXPECT_FALSE(InputUtility::IsInputEnabled());
  script.BeginTouch(1, {10, 10});
  Frame();
  EXPECT_FALSE(Pressed());
  // The manager goes on tracking while the facade answers false; that is why the control reads as
  // held once input is enabled again.
  EXPECT_TRUE(manager->IsLayEggControlPressed());
  InputUtility::EnableInput(true);
  EXPECT_TRUE(Pressed()) << "still held when input comes back";
  InputUtility::EnableInput(false);
  script.EndTouch(1);
  Frame();
  // The refused question must not use up the release, which is still waiting when input comes back
  // two lines on.
  EXPECT_FALSE(InputUtility::DidReleasePrimaryInPreviousFrames());
  InputUtility::EnableInput(true);
  EXPECT_TRUE(InputUtility::DidReleasePrimaryInPreviousFrames());
}

TEST_F(LayEggControl, StartGameControlIsATouchBegunThisFrame) {
  manager->ResetInputState();
  script.BeginTouch(1, {10, 10});
  Frame();
  EXPECT_FALSE(manager->IsStartGameControlPressed()) << "the manager's own step engaged it already";
  // Letting go of the finger leaves the touch in its first frame, so the start control now sees a
  // touch that began and is not yet engaged. A Frame in between would end that phase.
  InputUtility::ResetInput();
  EXPECT_TRUE(manager->IsStartGameControlPressed()) << "not engaged: the began touch counts";
}

TEST_F(LayEggControl, MouseButtonAndSpaceOnTheDesktop) {
  // From here the source reads the mouse button and the Space key; the touches of the other tests
  // play no part.
  manager->SetUseMouseAndKeyboard(true);
  script.PressKey(KeyCode::Space);
  Frame();
  EXPECT_TRUE(Pressed());
  script.ReleaseKey(KeyCode::Space);
  Frame();
  EXPECT_FALSE(Pressed());
  EXPECT_TRUE(InputUtility::DidReleasePrimaryInPreviousFrames());
  script.PressMouse(0, {5, 5});
  Frame();
  EXPECT_TRUE(Pressed());
  // The button goes up and Space goes down before the same Frame, so the control passes from one
  // to the other and still reads as held.
  script.ReleaseMouse(0, {5, 5});
  script.PressKey(KeyCode::Space);
  Frame();
  EXPECT_TRUE(Pressed()) << "released and pressed again in one frame";
}

// Asks for the release in its Update, which runs before the manager's.
class EarlyAsker : public engine::Component {
  ENGINE_COMPONENT("EarlyAsker")
 public:
  int releases = 0;

 protected:
  // Adds up over the frames, so a release reported twice would show as 2.
  void Update() override { releases += InputUtility::DidReleasePrimaryThisFrame() ? 1 : 0; }
};

// The release query forgets the followed finger when it finds the end; when someone asks
// before the manager's own step in that frame, the step must still let go.
TEST(LayEggControlOrder, ReleaseAskedBeforeTheManagersStepStillReleases) {
  InputUtility::Reset();
  engine::World world;
  auto& input = world.AddSystem<engine::InputSystem>();
  // Created before the manager, and the order matters: its Update has to ask first for this case
  // to arise.
  auto& asker = world.CreateGameObject("Asker").AddComponent<EarlyAsker>();
  world.CreateGameObject("Input").AddComponent<InputManagerComponent>();
  input.Script().BeginTouch(1, {10, 10});
  world.Step(1.0 / 60.0);
  ASSERT_TRUE(InputUtility::IsLayEggControlPressed());
  input.Script().EndTouch(1);
  world.Step(1.0 / 60.0);
  // The first frame has only the touch and adds 0; the second has its end and adds 1.
  EXPECT_EQ(asker.releases, 1);
  // The asker has already used the release up by now, so the manager cannot rely on that query to
  // learn of it.
  EXPECT_FALSE(InputUtility::IsLayEggControlPressed());
  InputUtility::Reset();
}

// With no manager there is nothing to hold the disabled state, so input still counts as enabled.
// The other calls must do no harm and answer false.
TEST(InputUtilityWithoutManager, AnswersFalseAndCannotBeSwitchedOff) {
  InputUtility::Reset();
  engine::World world;
  InputUtility::EnableInput(false);
  EXPECT_TRUE(InputUtility::IsInputEnabled());
  InputUtility::ResetInput();
  EXPECT_FALSE(InputUtility::IsLayEggControlPressed());
  EXPECT_FALSE(InputUtility::DidReleasePrimaryThisFrame());
  EXPECT_FALSE(InputUtility::DidReleasePrimaryInPreviousFrames());
}

// A touch and the Space key as SDL delivers them, read through the event pump.
TEST(LayEggControlFromSdl, TouchAndSpace) {
  InputUtility::Reset();
  // The dummy driver lets SDL start without a display. The session is declared before the world,
  // so it is still there when the world's systems are destroyed.
  engine::VideoSession video(engine::VideoSession::Driver::Dummy);
  ASSERT_TRUE(video.Started());
  engine::World world;
  world.AddSystem<engine::EventPump>();
  world.AddSystem<engine::InputSystem>();
  auto& manager = world.CreateGameObject("Input").AddComponent<InputManagerComponent>();
  // SDL copies the event into its queue, so the caller may change and push the same one again.
  // ASSERT_EQ leaves only the lambda: a failed push is reported, but the test goes on.
  auto push = [](SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); };
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.touchId = 1;
  finger.tfinger.fingerId = 9;
  push(finger);
  world.Step(1.0 / 60.0);
  EXPECT_TRUE(InputUtility::IsLayEggControlPressed());
  // Only the type changes. The touch and finger ids stay the same, so the lift belongs to the
  // finger that went down.
  finger.type = SDL_FINGERUP;
  push(finger);
  world.Step(1.0 / 60.0);
  EXPECT_FALSE(InputUtility::IsLayEggControlPressed());

  manager.SetUseMouseAndKeyboard(true);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_SPACE;
  push(key);
  world.Step(1.0 / 60.0);
  EXPECT_TRUE(InputUtility::IsLayEggControlPressed());
  // Space is still held here, so the static state is cleared for the tests that follow.
  InputUtility::Reset();
}

}  // namespace
