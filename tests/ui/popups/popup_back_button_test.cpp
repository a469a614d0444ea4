// The device back button (Escape) over shown popups: the last shown goes first, one a press.
#include <gtest/gtest.h>

#include "core/device/back_button_handlers.hpp"
#include "core/device/device_manager_component.hpp"
#include "core/facades/device_manager.hpp"
#include "core/facades/popup_service.hpp"
#include "engine/platform/application_quit.hpp"
#include "engine/ui/native_dialog.hpp"
#include "engine/ui/popup.hpp"
#include "tests/ui/popups/popup_world.hpp"

namespace {

using vantrel::device::BackButtonHandlers;
using vantrel::device::DeviceManager;
using Names = std::vector<std::string>;

// A popup world with the device component added, which turns the Escape key into back presses, and
// two popups for the tests to stack.
struct BackButtonWorld : yolkrise::testing::PopupWorld {
  BackButtonWorld() {
    world.CreateGameObject("Device").AddComponent<vantrel::device::DeviceManagerComponent>();
    WritePopup("A", false, false);
    WritePopup("B", false, false);
  }
  // The key is held for one frame and released, so the next call is a new press and not the same
  // one held. The half second lets a closing popup finish hiding.
  void PressBack() {
    input.Script().PressKey(engine::KeyCode::Escape);
    Step();
    input.Script().ReleaseKey(engine::KeyCode::Escape);
    StepSeconds(0.5);
  }
};

TEST(BackButton, WithTwoPopupsShownEachPressHidesTheLastOneShown) {
  BackButtonWorld w;
  yolkrise::PopupService::ShowPopupWithName("A");
  yolkrise::PopupService::ShowPopupWithName("B");
  w.StepSeconds(0.5);
  w.PressBack();
  EXPECT_EQ(w.manager->ShownNames(), Names{"A"});
  // The title screen stays hidden while any popup is left and returns with the last one.
  EXPECT_TRUE(w.title->IsHidden());
  w.PressBack();
  EXPECT_TRUE(w.manager->ShownNames().empty());
  EXPECT_FALSE(w.title->IsHidden());
  // Closing a popup also takes its handler away; one left behind would swallow a later press.
  EXPECT_EQ(BackButtonHandlers::Count(), 0u);
}

TEST(BackButton, WhileTheButtonIsSwitchedOffPressesAreIgnoredAndNoHandlerIsUsedUp) {
  BackButtonWorld w;
  yolkrise::PopupService::ShowPopupWithName("A");
  w.StepSeconds(0.5);
  DeviceManager::SetIsBackButtonEnabled(false);
  w.PressBack();
  EXPECT_EQ(w.manager->ShownNames(), Names{"A"});
  // The handler of A must survive the ignored press, or the press after switching back on would
  // find nothing to close.
  EXPECT_EQ(BackButtonHandlers::Count(), 1u);
  DeviceManager::SetIsBackButtonEnabled(true);
  w.PressBack();
  EXPECT_TRUE(w.manager->ShownNames().empty());
}

TEST(BackButton, ClosesTheShippedPopupsAndTheScreenFadesBackIn) {
  for (const char* name : {"VersionUpdate", "AboutUs", "Settings", "ChangeLanguage", "NameChange", "RateMe", "YoutubeShare"}) {
    // A new world for each popup, so nothing left open by one can take the press meant for the
    // next.
    BackButtonWorld w;
    yolkrise::PopupService::ShowPopupWithName(name);
    w.StepSeconds(0.5);
    // Checked before the press, so that the title being visible afterwards is a real change.
    ASSERT_TRUE(w.title->IsHidden()) << name;
    w.PressBack();
    EXPECT_TRUE(w.manager->ShownNames().empty()) << name;
    EXPECT_FALSE(w.title->IsHidden()) << name;
  }
}

TEST(BackButton, ASystemDialogTakesThePressBeforeThePopupsEvenWhileTheButtonIsOff) {
  BackButtonWorld w;
  yolkrise::PopupService::ShowPopupWithName("A");
  w.StepSeconds(0.5);
  int cancelled = 0;
  // Its one button has no action; the last value is the callback for cancelling, which is what the
  // back key should reach.
  engine::NativeDialog::Show({"Rate?", "", {{"yes", nullptr}}, [&cancelled] { ++cancelled; }});
  DeviceManager::SetIsBackButtonEnabled(false);
  w.PressBack();
  EXPECT_EQ(cancelled, 1);
  EXPECT_EQ(engine::NativeDialog::Current(), nullptr);
  // The popup is still there: one press is used once and does not go on to the popups after
  // closing the dialog.
  EXPECT_EQ(w.manager->ShownNames(), Names{"A"});
}

// Walks through every way out of the quit question in one world: the cancel button, a second back
// press, the button switched off, a popup in front, and at last OK, the only one that requests
// quitting.
TEST(BackButton, WithNothingOpenAPressAsksBeforeQuitting) {
  BackButtonWorld w;
  w.PressBack();
  const engine::NativeDialog::Dialog* asked = engine::NativeDialog::Current();
  ASSERT_NE(asked, nullptr);
  EXPECT_EQ(asked->Title, "quitpopup.title");  // no localiser in this world: the keys show
  EXPECT_EQ(asked->Message, "quitpopup.message");
  ASSERT_EQ(asked->Buttons.size(), 2u);
  EXPECT_EQ(asked->Buttons[0].Label, "quitpopup.ok");
  EXPECT_EQ(asked->Buttons[1].Label, "quitpopup.cancel");

  // Buttons are pressed by their place in the list checked above: 0 is OK and 1 is cancel.
  EXPECT_TRUE(engine::NativeDialog::Press(1));  // cancel: back to the game, nothing else
  EXPECT_FALSE(engine::ApplicationQuit::IsRequested());
  EXPECT_FALSE(w.title->IsHidden());
  w.PressBack();  // a new dialog for every press; the back key closes it like cancel
  ASSERT_NE(engine::NativeDialog::Current(), nullptr);
  w.PressBack();
  EXPECT_EQ(engine::NativeDialog::Current(), nullptr);
  EXPECT_FALSE(engine::ApplicationQuit::IsRequested());

  // Switching the button off stops the question from being asked, whereas a dialog that is already
  // open still takes the press.
  DeviceManager::SetIsBackButtonEnabled(false);
  w.PressBack();
  EXPECT_EQ(engine::NativeDialog::Current(), nullptr);
  DeviceManager::SetIsBackButtonEnabled(true);

  yolkrise::PopupService::ShowPopupWithName("A");
  w.StepSeconds(0.5);
  w.PressBack();  // a popup open: only it closes
  EXPECT_EQ(engine::NativeDialog::Current(), nullptr);
  EXPECT_TRUE(w.manager->ShownNames().empty());

  w.PressBack();
  EXPECT_TRUE(engine::NativeDialog::Press(0));  // OK
  EXPECT_TRUE(engine::ApplicationQuit::IsRequested());
}

TEST(BackButtonHandlers, TheOnlyHandlerCalledIsRemovedButOneItAddedStays) {
  int first = 0;
  int next = 0;
  // Owners are told apart by address, so the equal values do not matter; two living objects have
  // different addresses.
  const int ownerA = 0;
  const int ownerB = 0;
  // The handler opens the next popup, which adds its own handler during the call.
  BackButtonHandlers::Add(&ownerA, [&] {
    ++first;
    BackButtonHandlers::Add(&ownerB, [&] { ++next; });
  });
  EXPECT_TRUE(BackButtonHandlers::CallLast());
  // One handler is left, and it is the new one. Removing whatever came last after the call would
  // have taken B's handler and left A's to run again.
  EXPECT_EQ(BackButtonHandlers::Count(), 1u);
  EXPECT_TRUE(BackButtonHandlers::Contains(&ownerB));
  EXPECT_TRUE(BackButtonHandlers::CallLast());
  EXPECT_EQ(first, 1);
  EXPECT_EQ(next, 1);
  // With no handler left the call answers false, so a caller can tell that the press is still
  // unused.
  EXPECT_FALSE(BackButtonHandlers::CallLast());
}

TEST(BackButtonHandlers, AnOwnerHoldsOneHandlerAndRemovingTakesOnlyItsOwn) {
  const int ownerA = 0;
  const int ownerB = 0;
  std::vector<char> calls;
  BackButtonHandlers::Add(&ownerA, [&] { calls.push_back('a'); });
  BackButtonHandlers::Add(&ownerB, [&] { calls.push_back('b'); });
  // A second Add by the same owner takes no second place and does not replace the first: the call
  // below records a, not x.
  BackButtonHandlers::Add(&ownerA, [&] { calls.push_back('x'); });  // switched on twice
  EXPECT_EQ(BackButtonHandlers::Count(), 2u);
  BackButtonHandlers::Remove(&ownerB);
  // Removing an owner that has no handler does nothing, and in particular does not take A's.
  BackButtonHandlers::Remove(&ownerB);
  EXPECT_TRUE(BackButtonHandlers::CallLast());
  EXPECT_EQ(calls, std::vector<char>{'a'});
}

}  // namespace
