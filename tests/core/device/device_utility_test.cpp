// The device's answers: phone or tablet from the screen, the region plug-in asked once with
// its "US" default, the locale country asked every time, and the native two-button dialog.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/device/android_dialog.hpp"
#include "core/device/device_manager_component.hpp"
#include "core/device/device_utility.hpp"
#include "engine/loop/world.hpp"
#include "engine/platform/android_bridge.hpp"
#include "engine/platform/device_locale.hpp"
#include "engine/platform/application_quit.hpp"
#include "engine/platform/screen.hpp"
#include "engine/ui/native_dialog.hpp"

namespace {

using vantrel::device::AndroidDialog;
using vantrel::device::DeviceUtility;

// The diagonal is the pixel diagonal divided by the dpi: 1920x1200 has 2264 pixels corner to
// corner, so 240 dpi gives 9.43 inches, while 1280x800 at 320 dpi gives 4.7. Both conditions must
// hold for a tablet: 2340x1080 at 100 dpi measures almost 26 inches and is still a phone because
// of its shape.
TEST(DeviceUtility, TellsTabletsFromPhonesByShapeAndDiagonal) {
  struct Case {
    int width;
    int height;
    float dpi;
    int type;
  };
  const std::vector<Case> cases = {
      {1920, 1200, 240.0f, 1},  // 9.4 inches, ratio 1
      {1200, 1920, 240.0f, 1},  // held upright
      {2340, 1080, 240.0f, 0},  // ratio 2 whatever its size
      {2340, 1080, 100.0f, 0},
      {1280, 800, 320.0f, 0},   // 4.7 inches
      {1920, 1200, 0.0f, 0},    // no dpi: a phone, never a division by zero
      {1920, 1200, -3.0f, 0},
  };
  for (const Case& c : cases) {
    engine::Screen::SetSize(c.width, c.height);
    engine::Screen::SetDpi(c.dpi);
    EXPECT_EQ(DeviceUtility::GetDeviceType(), c.type) << c.width << "x" << c.height << " at " << c.dpi;
  }
  // The last case left a negative dpi behind, so size and dpi are set again before the diagonal
  // itself is measured.
  engine::Screen::SetSize(1920, 1200);
  engine::Screen::SetDpi(240.0f);
  EXPECT_NEAR(DeviceUtility::DeviceDiagonalSizeInInches(), 9.43f, 0.01f);
  engine::Screen::SetDpi(0.0f);
  EXPECT_EQ(DeviceUtility::DeviceDiagonalSizeInInches(), 0.0f);
}

TEST(DeviceUtility, TheRegionIsAskedOnceAndAnEmptyOrFailingAnswerIsUs) {
  struct Case {
    std::string answer;
    bool fails;
    std::string region;
  };
  for (const Case& c : std::vector<Case>{{"BR", false, "BR"}, {"", false, "US"}, {"", true, "US"}}) {
    // The region is kept between calls, so without this reset the second case would still read
    // "BR" from the first.
    DeviceUtility::Reset();
    int asked = 0;
    auto plugin = std::make_shared<engine::ScriptedAndroidPlugin>();
    plugin->On("getRegion", [&](const std::vector<engine::AndroidValue>&) -> engine::AndroidValue {
      ++asked;
      // A failing plug-in throws before it can return, which must end in the same "US" as an empty
      // answer.
      if (c.fails) throw std::runtime_error("no such class");
      return c.answer;
    });
    engine::AndroidBridge::Install(DeviceUtility::kRegionClass, plugin);
    EXPECT_EQ(DeviceUtility::Region(), c.region);
    // The second call must be served from what the first one kept. For the empty and failing
    // answers this means the fallback itself is stored; otherwise the count below would reach 2.
    EXPECT_EQ(DeviceUtility::Region(), c.region);
    EXPECT_EQ(asked, 1) << "the default counts as an answer";
  }
}

TEST(DeviceUtility, TheLocaleCountryIsAskedEveryTimeAndAFailureKeepsTheLastAnswer) {
  // Each successful call uses up one entry, so a country remembered from the first call would show
  // as a second "DE". Only two calls may succeed: a third would read the front of an empty vector,
  // which is why fail is set before it.
  std::vector<std::string> answers = {"DE", "FR"};
  bool fail = false;
  auto plugin = std::make_shared<engine::ScriptedAndroidPlugin>();
  plugin->On("getLocaleCountry", [&](const std::vector<engine::AndroidValue>&) -> engine::AndroidValue {
    if (fail) throw std::runtime_error("bridge gone");
    std::string next = answers.front();
    answers.erase(answers.begin());
    return next;
  });
  engine::AndroidBridge::Install(DeviceUtility::kRegionClass, plugin);
  EXPECT_EQ(DeviceUtility::Country(), "DE");
  EXPECT_EQ(DeviceUtility::Country(), "FR");
  fail = true;
  EXPECT_EQ(DeviceUtility::Country(), "FR");
}

TEST(DeviceUtility, TheDesktopAnswersFromItsProfileAndLocale) {
  engine::DeviceProfile profile;
  profile.region = "CA";
  engine::DeviceProfile::SetOverride(profile);
  // The profile says CA and the locale says BR, so each expectation can only be met from its own
  // source. The language and the encoding around the country are dropped.
  engine::DeviceLocale::SetOverride(engine::DeviceLocale::Parse("pt_BR.UTF-8"));
  EXPECT_EQ(DeviceUtility::Region(), "CA");
  EXPECT_EQ(DeviceUtility::Country(), "BR");
  // Both overrides are static state and would otherwise carry over into later tests.
  engine::DeviceProfile::SetOverride(std::nullopt);
  engine::DeviceLocale::SetOverride(std::nullopt);
}

TEST(AndroidDialog, AnswersOnceWithTheButtonIndexThenSwitchesItsObjectOff) {
  engine::World world;
  std::vector<int> pressed;
  // The handler is kept in a variable because the same one is needed to remove it at the end. The
  // event is static and outlives this test, while the handler writes to a local vector.
  const auto handler = vantrel::runtime::Event<int>::Handler([&](int index) { pressed.push_back(index); });
  AndroidDialog::OnDialogButtonPressedDelegate().Add(handler);

  AndroidDialog* dialog = AndroidDialog::Create("Title", "Message");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->GetGameObject().Name(), AndroidDialog::kObjectName);
  const engine::NativeDialog::Dialog* shown = engine::NativeDialog::Current();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->Title, "Title");
  ASSERT_EQ(shown->Buttons.size(), 2u);
  EXPECT_EQ(shown->Buttons[0].Label, "Yes");
  EXPECT_EQ(shown->Buttons[1].Label, "No");
  // Pressing the second native button goes through the component and arrives at the static event
  // as index 1.
  EXPECT_TRUE(engine::NativeDialog::Press(1));
  EXPECT_EQ(pressed, std::vector<int>{1});
  EXPECT_FALSE(dialog->GetGameObject().ActiveSelf());
  dialog->OnDialogButtonPressed("0");  // the object is off: nothing more
  EXPECT_EQ(pressed, std::vector<int>{1});

  AndroidDialog* again = AndroidDialog::Create("T", "M", "Go", "Stay");
  // None of these strings is a usable button index: empty, not a digit, far too large, a digit
  // with a trailing space, a lone sign. Each must be ignored without reporting a press or
  // switching the object off, so the dialog can still be answered afterwards.
  for (const char* garbage : {"", "x", "70000", "1 ", "-"}) again->OnDialogButtonPressed(garbage);
  EXPECT_EQ(pressed, std::vector<int>{1});
  EXPECT_TRUE(again->GetGameObject().ActiveSelf());
  EXPECT_TRUE(engine::NativeDialog::Cancel());  // the back key answers the second button
  EXPECT_EQ(pressed, (std::vector<int>{1, 1}));
  AndroidDialog::OnDialogButtonPressedDelegate().Remove(handler);
}

// Index 0 requests the quit only if an active device manager hears it. The three rounds are the
// wrong button, the right button with the manager's object off, and the right button with it on
// again. The quitting round comes last so that its request cannot disturb the two checks that
// expect none.
TEST(AndroidDialog, TheFirstButtonQuitsWhileTheDeviceManagerListens) {
  engine::World world;
  auto& device = world.CreateGameObject("Device").AddComponent<vantrel::device::DeviceManagerComponent>();
  AndroidDialog::Create("Leave?", "")->OnDialogButtonPressed("1");
  EXPECT_FALSE(engine::ApplicationQuit::IsRequested());
  // The answer was handed straight to the component and not through NativeDialog::Press, so the
  // native side is reset before the next dialog is created.
  engine::NativeDialog::Reset();
  device.GetGameObject().SetActive(false);
  AndroidDialog::Create("Leave?", "")->OnDialogButtonPressed("0");
  EXPECT_FALSE(engine::ApplicationQuit::IsRequested());
  engine::NativeDialog::Reset();
  device.GetGameObject().SetActive(true);
  AndroidDialog::Create("Leave?", "")->OnDialogButtonPressed("0");
  EXPECT_TRUE(engine::ApplicationQuit::IsRequested());
}

}  // namespace
