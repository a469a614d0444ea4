/*
 * Checks the way from the help control to the player's support channel: a prefilled mail when the
 * chat is switched off, the chat itself when it is on. Desktop plug-ins record the calls and mails
 * instead of performing them, and the tests read those records. StartSupport runs the manager
 * component's start-up, which has to come before the chat can be opened; a call to open it earlier
 * is logged and does not reach the plug-in. The last test needs no world and checks the text
 * helpers alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/facades/app_info.hpp"
#include "core/facades/querymate_plugin.hpp"
#include "engine/io/file_io.hpp"
#include "engine/object/game_object.hpp"
#include "engine/platform/android_bridge.hpp"
#include "engine/platform/desktop_social_plugins.hpp"
#include "services/online/support/querymate_manager_component.hpp"
#include "services/online/support/querymate_plugin.hpp"
#include "services/online/support/querymate_receiver.hpp"
#include "services/online/support/support_email_composer.hpp"
#include "tests/support/persistent_sandbox.hpp"
#include "tests/support/screen_world.hpp"
#include "ui/popups/customer_support_launcher.hpp"

namespace {

using engine::DesktopSocialPlugins;
using vantrel::querymate::QuerymatePlugin;

class CustomerSupportTest : public ::testing::Test {
 protected:
  // Pins the player's id and the device text that go into the mail, so the expected lines do not
  // depend on the machine. The profile override would outlast the fixture, so the destructor takes
  // it away.
  CustomerSupportTest() {
    vantrel::AppInfo::SetUdid("udid-42");
    engine::DeviceProfile profile;
    profile.operatingSystem = "Android OS 11 / API-30 (RP1A.200720.012)";
    engine::DeviceProfile::SetOverride(profile);
  }
  ~CustomerSupportTest() override { engine::DeviceProfile::SetOverride(std::nullopt); }

  // InitialiseComponent is a routine: it is started on the component and given a frame to run
  // before the test makes its calls.
  vantrel::querymate::QuerymateManagerComponent& StartSupport() {
    auto& support = screens.world.CreateGameObject("Support").AddComponent<vantrel::querymate::QuerymateManagerComponent>();
    support.StartRoutine(support.InitialiseComponent());
    screens.Step();
    return support;
  }
  std::vector<std::string> Outbox() const {
    std::vector<std::string> mails;
    // With an error code the iterator of a folder that does not exist is simply empty instead of
    // throwing, so "no mail was ever sent" reads as an empty list. The order of the entries is
    // unspecified.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(DesktopSocialPlugins::OutboxFolder(), error))
      mails.push_back(engine::ReadWholeFile(entry.path()).value_or(""));
    return mails;
  }

  yolkrise::testing::PersistentSandbox sandbox;
  yolkrise::testing::ScreenWorld screens;
};

TEST_F(CustomerSupportTest, WithTheChatOffHelpPutsAPrefilledSupportMailInTheOutbox) {
  screens.config->EnableFeatures.Querymate = false;
  // The plug-in's start-up call is made even with the feature off; the switch shows in ShowEmail,
  // which then writes a mail instead of opening the chat.
  StartSupport();
  yolkrise::CustomerSupportLauncher::ShowEmail();
  const std::vector<std::string> mails = Outbox();
  ASSERT_EQ(mails.size(), 1u);
  const std::string& mail = mails.front();
  EXPECT_NE(mail.find("To: " + std::string(vantrel::support::SupportEmailComposer::kSupportAddress) + "\n"),
            std::string::npos);
  EXPECT_NE(mail.find("Subject: Yolkrise Android Support\n"), std::string::npos);
  EXPECT_NE(mail.find("\n\nUDID: udid-42\nTechnical: "), std::string::npos);
  // The fixture's system text is cut before its slash, so "Android OS 11" is left and the API
  // level and build do not appear.
  EXPECT_NE(mail.find(" / Android OS 11 / US\n\n(Please enter your issue here)"), std::string::npos) << mail;
  EXPECT_TRUE(DesktopSocialPlugins::QuerymateCalls().size() == 1u) << "only the chat's start-up";
}

TEST_F(CustomerSupportTest, WithTheChatOnHelpOpensTheChatStartedForThePlayer) {
  screens.config->EnableFeatures.Querymate = true;
  StartSupport();
  ASSERT_TRUE(QuerymatePlugin::IsInit());
  yolkrise::CustomerSupportLauncher::ShowEmail();
  const std::vector<std::string>& calls = DesktopSocialPlugins::QuerymateCalls();
  ASSERT_EQ(calls.size(), 2u);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test;
  // whatever follows the package name is left open.
  EXPECT_EQ(calls[0].rfind("engineInit|com.vantrel.yolkrise|", 0), 0u) << calls[0];
  EXPECT_EQ(calls[1], "openQuerymate");
  EXPECT_TRUE(Outbox().empty());
}

TEST_F(CustomerSupportTest, AChatOpenedByATappedNotificationReopensWhenTheGameResumes) {
  StartSupport();
  // A resume without a tapped notification only asks the plug-in about it, so the question is the
  // last call recorded. The next resume finds the flag set and goes on to open the chat.
  screens.world.SendApplicationPause(false);
  EXPECT_EQ(DesktopSocialPlugins::QuerymateCalls().back(), "isTapEngineNotification");
  DesktopSocialPlugins::SetTapEngineNotification(true);
  screens.world.SendApplicationPause(true);
  screens.world.SendApplicationPause(false);
  EXPECT_EQ(DesktopSocialPlugins::QuerymateCalls().back(), "openQuerymate");
  // Asked through the yolkrise facade, not the vantrel class that the using declaration brings in.
  // Opening the chat has not cleared the flag.
  EXPECT_TRUE(yolkrise::QuerymatePlugin::IsTapRemoteNotification());
}

TEST_F(CustomerSupportTest, CallsBeforeTheChatStartsAreRefusedAndTheOpenCallbackStillWaitsForTheResume) {
  EXPECT_FALSE(QuerymatePlugin::IsTapRemoteNotification());
  QuerymatePlugin::OpenQuerymate();
  EXPECT_TRUE(screens.log.Contains(
      "QuerymatePlugin.openQuerymate failed! Please run after the QuerymatePlugin.init method!"));
  EXPECT_TRUE(DesktopSocialPlugins::QuerymateCalls().empty());

  StartSupport();
  int opened = 0;
  // The callback is kept until the game resumes and is then dropped: the pause leaves the count at
  // 0, the first resume makes it 1 and the second changes nothing.
  QuerymatePlugin::OpenQuerymate([&] { ++opened; });
  screens.world.SendApplicationPause(true);
  EXPECT_EQ(opened, 0);
  screens.world.SendApplicationPause(false);
  screens.world.SendApplicationPause(false);
  EXPECT_EQ(opened, 1);
}

TEST_F(CustomerSupportTest, APlugInThatThrowsIsLoggedAndSupportCarriesOn) {
  // A scripted plug-in with no methods set up throws when called. Both are installed before
  // StartSupport, so the start-up call meets the exception as well and has to survive it.
  engine::AndroidBridge::Install(DesktopSocialPlugins::kQuerymateClass, std::make_shared<engine::ScriptedAndroidPlugin>());
  engine::AndroidBridge::Install(DesktopSocialPlugins::kMailClass, std::make_shared<engine::ScriptedAndroidPlugin>());
  StartSupport();
  QuerymatePlugin::OpenQuerymate();
  // A failed call comes back as false, the same value as an ordinary "no"; the log is what tells
  // them apart.
  EXPECT_FALSE(QuerymatePlugin::IsTapRemoteNotification());
  EXPECT_FALSE(vantrel::support::MailPlugin::SendMail("a@b.c", "s", "b"));
  EXPECT_TRUE(screens.log.Contains("QuerymatePlugin: openQuerymate failed"));
  EXPECT_TRUE(screens.log.Contains("MailPlugin: the support mail was not sent"));
}

TEST(CustomerSupportTextTest, TheSystemTextEndsBeforeItsFirstSlashAndTagAttributesAreOneJsonObject) {
  using vantrel::support::SupportEmailComposer;
  EXPECT_EQ(SupportEmailComposer::OperatingSystemText("Android OS 11 / API-30 (build)"), "Android OS 11");
  // The cut needs a space before the slash. Here there is none, so the text stays whole.
  EXPECT_EQ(SupportEmailComposer::OperatingSystemText("Android OS 9/API-28"), "Android OS 9/API-28");
  EXPECT_EQ(SupportEmailComposer::OperatingSystemText(""), "");
  EXPECT_EQ(QuerymatePlugin::GetJsonString(std::nullopt), "{}");
  EXPECT_EQ(QuerymatePlugin::GetJsonString(QuerymatePlugin::Attributes{{"a", "b"}}), R"({"a":"b"})");
  // "z" stays ahead of "a", so attributes keep the order they were given in and are not sorted by
  // key.
  EXPECT_EQ(QuerymatePlugin::GetJsonString(QuerymatePlugin::Attributes{{"z", "\"q\""}, {"a", ""}}),
            R"({"z":"\"q\"","a":""})");
  // A lone 0xFF byte is not valid UTF-8; it is replaced by U+FFFD, the bytes EF BF BD, so one bad
  // value does not lose the whole object.
  EXPECT_EQ(QuerymatePlugin::GetJsonString(QuerymatePlugin::Attributes{{"bad", "\xff"}}), "{\"bad\":\"\xef\xbf\xbd\"}");
}

}  // namespace
