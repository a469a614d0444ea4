// The settings popup's notification switch in the running game, with the system's
// notifications off: a tap shows the native prompt with its four localised texts, drawn
// headless in both languages at two screen sizes; "later" only closes it, "ok" opens the
// application's notification settings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "core/facades/notification_utility.hpp"
#include "core/facades/popup_service.hpp"
#include "engine/platform/android_bridge.hpp"
#include "engine/platform/desktop_plugins.hpp"
#include "engine/render/headless_backend.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/native_dialog.hpp"
#include "tests/support/game_session.hpp"
#include "tests/support/png_image.hpp"
#include "tests/support/temp_dir.hpp"
#include "tests/support/ui_tree.hpp"
#include "services/online/notifications/notification_manager_component.hpp"
#include "ui/localisation/localiser.hpp"

namespace {

using engine::NativeDialog;
using yolkrise::testing::GameSession;
using yolkrise::testing::PngImage;

// A phone whose notifications are switched off for the game.
engine::DeviceProfile PromptProfileNotificationsOff() {
  // The profile starts from its defaults and only the notification setting differs, so a failure
  // here points at that one setting.
  engine::DeviceProfile profile;
  profile.notificationsEnabled = false;
  return profile;
}

// One game started under the switched-off profile. The override is set through a static call and
// belongs to no session, so it is put in place before the session is built and taken away after
// the session is gone; the game sees the same profile from start to end.
struct PromptGame {
  PromptGame() {
    engine::DeviceProfile::SetOverride(PromptProfileNotificationsOff());
    game = std::make_unique<GameSession>();
  }
  ~PromptGame() {
    // Reset by hand: a member is otherwise destroyed after this body, when the override would
    // already be cleared.
    game.reset();
    engine::DeviceProfile::SetOverride(std::nullopt);
  }
  // Opens the settings popup and taps its notification switch.
  void TapNotificationSwitch() {
    yolkrise::PopupService::ShowPopupWithName("Settings");
    game->StepSeconds(0.45);
    engine::GameObject* row = game->World().FindGameObject("NotificationsRow");
    // A failed ASSERT leaves only this helper, not the test that called it, so both callers check
    // for themselves that a prompt came up.
    ASSERT_NE(row, nullptr);
    engine::Transform* toggle = row->GetTransform().Find("Toggle");
    ASSERT_NE(toggle, nullptr);
    const engine::Vec2 at = yolkrise::testing::UiTree::CentreOf(toggle->GetGameObject());
    // Press and release each get a frame of their own, so the touch is down in one frame and up in
    // the next.
    game->Input().BeginTouch(0, at);
    game->Step();
    game->Input().EndTouch(0);
    game->Step();
  }
  std::unique_ptr<GameSession> game;
};

TEST(EnableNotificationsPrompt, ShowsItsFourTextsInBothLanguagesAtBothSizes) {
  struct Case {
    const char* language;
    int width;
    int height;
    const char* header;
    const char* later;
    const char* ok;
  };
  const Case cases[] = {
      {"en", 1280, 720, "Turn on notifications?", "Later", "Settings"},
      {"en", 800, 600, "Turn on notifications?", "Later", "Settings"},
      {"pt-br", 1280, 720, "Ativar notificações?", "Depois", "Configurações"},
      {"pt-br", 800, 600, "Ativar notificações?", "Depois", "Configurações"},
  };
  yolkrise::testing::TempDir dir;
  const char* keep = std::getenv("YOLKRISE_SCREENSHOT_DIR");  // where set, the pictures are kept to be looked at
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.width));
    // Built anew for each case and torn down at the end of the round, or when an ASSERT leaves the
    // test, so the profile override does not stay behind.
    PromptGame prompt;
    ASSERT_TRUE(prompt.game->StepUntilScene("GameScene", 10.0));
    yolkrise::Localiser::AddCurrentlyAvailableLanguages();
    yolkrise::Localiser::SetCurrentLanguage(c.language);
    EXPECT_FALSE(yolkrise::NotificationUtility::AreNotificationsEnabled());
    auto& render = prompt.game->World().AddSystem<engine::RenderSystem>(engine::HeadlessBackend::Create(c.width, c.height));
    prompt.TapNotificationSwitch();
    const NativeDialog::Dialog* shown = NativeDialog::Current();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Title, c.header);
    EXPECT_EQ(shown->Message, yolkrise::Localiser::Localise("enablenotiications.message"));
    // The comparison above would also pass if a text without a translation came back as its own
    // key; this rules that out.
    EXPECT_NE(shown->Message, "enablenotiications.message");
    // An ASSERT, since the next two checks index into the list.
    ASSERT_EQ(shown->Buttons.size(), 2u);
    EXPECT_EQ(shown->Buttons[0].Label, c.later);
    EXPECT_EQ(shown->Buttons[1].Label, c.ok);

    // One more frame with the prompt open before the picture is saved.
    prompt.game->Step();
    const std::filesystem::path file = (keep ? std::filesystem::path(keep) : dir.Path()) /
                                       (std::string("enable_notifications_") + c.language + "_" + std::to_string(c.width) +
                                        "x" + std::to_string(c.height) + ".png");
    ASSERT_TRUE(render.SaveScreenshot(file));
    const auto image = PngImage::Load(file);
    ASSERT_TRUE(image.has_value());
    ASSERT_EQ(image->Width(), c.width);
    // The prompt's pale panel covers the middle of the screen.
    const yolkrise::testing::Rgba middle = image->At(c.width / 2, c.height * 37 / 100);
    // The colour is sampled at half the width and 37 percent of the height: pixel (640, 266) at
    // 1280 by 720, pixel (400, 222) at 800 by 600. More than a sixth of the picture must come near
    // it, so over 153600 pixels at the larger size; a sample that happened to hit a letter would
    // not reach that.
    EXPECT_GT(image->CountNear(middle, 4), c.width * c.height / 6)
        << int(middle.r) << "," << int(middle.g) << "," << int(middle.b);
    // The three channels must add up to more than 690, so a large dark area does not pass for the
    // panel.
    EXPECT_GT(int(middle.r) + middle.g + middle.b, 3 * 230);
    ASSERT_TRUE(NativeDialog::Press(c.later));  // the next game's prompt is not queued behind this one
    EXPECT_EQ(NativeDialog::Current(), nullptr);
  }
}

// The count of opened settings pages runs on through the test: 0 after later, 1 after ok and still
// 1 after the back key, so neither way of closing adds to it. The buttons are pressed by their
// English labels.
TEST(EnableNotificationsPrompt, LaterOnlyClosesAndOkOpensTheNotificationSettings) {
  PromptGame prompt;
  ASSERT_TRUE(prompt.game->StepUntilScene("GameScene", 10.0));
  prompt.TapNotificationSwitch();
  ASSERT_NE(NativeDialog::Current(), nullptr);
  ASSERT_TRUE(NativeDialog::Press("Later"));
  EXPECT_EQ(NativeDialog::Current(), nullptr);
  EXPECT_EQ(engine::DesktopPlugins::NotificationSettingsOpened(), 0);

  yolkrise::NotificationUtility::ShowEnableNotificationsPopup();
  ASSERT_TRUE(NativeDialog::Press("Settings"));
  EXPECT_EQ(engine::DesktopPlugins::NotificationSettingsOpened(), 1);

  yolkrise::NotificationUtility::ShowEnableNotificationsPopup();
  ASSERT_TRUE(NativeDialog::Cancel()) << "the back key closes it like later";
  EXPECT_EQ(engine::DesktopPlugins::NotificationSettingsOpened(), 1);
}

// A scripted plugin takes the place of the system's: the query throws and the open call answers
// with a number. The bridge must turn the throw into false and a log line, and still pass on the
// next call.
TEST(EnableNotificationsPrompt, AFailingPluginReadsAsOffAndIsLogged) {
  engine::LogCapture log;
  auto failing = std::make_shared<engine::ScriptedAndroidPlugin>();
  failing->On("areNotificationsEnabled", [](const std::vector<engine::AndroidValue>&) -> engine::AndroidValue {
    throw engine::AndroidBridgeError("service gone");
  });
  failing->On("openNotificationSetting", [](const std::vector<engine::AndroidValue>&) -> engine::AndroidValue { return 5; });
  engine::AndroidBridge::Install(engine::DesktopPlugins::kNotificationClass, failing);
  yolkrise::NotificationSettingsBridge bridge;
  EXPECT_FALSE(bridge.AreNotificationsEnabled());
  EXPECT_TRUE(log.Contains("areNotificationsEnabled failed: service gone"));
  bridge.OpenAppNotificationSettings();
  EXPECT_EQ(failing->Calls(), (std::vector<std::string>{"areNotificationsEnabled", "openNotificationSetting"}));
  // Takes the script out again for tests that follow in the same process. The checks above are
  // EXPECTs, so a failed one does not skip this line.
  engine::AndroidBridge::Install(engine::DesktopPlugins::kNotificationClass, nullptr);
}

}  // namespace
