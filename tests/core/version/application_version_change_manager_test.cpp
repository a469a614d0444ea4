/*
 * Exercises the start-up check that compares the running version with the one kept in the settings
 * and sends a message when they differ. A start is simulated as a whole: the sandbox reopens the
 * settings, a fresh world gets a manager, and its routine runs. The message lands in a recording
 * observer, while the stored version carries over from one start to the next. The registered
 * manager and the app version are global state, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/facades/app_info.hpp"
#include "core/version/app_version_changed_message.hpp"
#include "core/version/app_version_utility.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "tests/support/persistent_sandbox.hpp"

namespace {

using vantrel::AppInfo;
using vantrel::runtime::AppVersionChangedMessage;
using vantrel::runtime::ApplicationVersionChangeManager;
using vantrel::runtime::AppVersionUtility;
using Observer = vantrel::observing::Observer<AppVersionChangedMessage>;

constexpr auto kKey = ApplicationVersionChangeManager::LAST_KNOWN_APPLICATION_VERSION_STRING_KEY;

// Runs the manager's start-up routine as the game manager would, once per start.
class VersionChange : public ::testing::Test {
 protected:
  // Member initialisers run before this body, so m_observer already holds its lambda when it is
  // added.
  VersionChange() {
    AppVersionUtility::Register(nullptr);
    AppVersionChangedMessage::AddObserver(m_observer);
  }
  ~VersionChange() override {
    AppVersionChangedMessage::RemoveObserver(m_observer);
    AppVersionUtility::Register(nullptr);
    AppInfo::SetVersion("");
  }

  // One start of the game running `version`, with the settings as the last run left them.
  void StartGame(const std::string& version) {
    m_sandbox.Restart();
    AppInfo::SetVersion(version);
    engine::World world;
    auto& manager = world.CreateGameObject("GameManager").AddComponent<ApplicationVersionChangeManager>();
    manager.StartRoutine(manager.InitialiseComponent());
    // Both flags are copied out here because the world, and the manager with it, ends when this
    // function returns.
    m_updatedAfterStart = AppVersionUtility::IsAppVersionUpdated();
    m_firstLaunchAfterStart = AppVersionUtility::IsFirstLaunch();
  }
  // The default "(none)" tells a missing key apart from a stored empty string.
  std::string Remembered() { return m_sandbox.Settings().GetString(kKey, "(none)"); }

  yolkrise::testing::PersistentSandbox m_sandbox;
  std::vector<std::pair<std::string, std::string>> m_messages;  // previous, new
  bool m_throw = false;
  Observer m_observer = [this](const AppVersionChangedMessage& m) {
    m_messages.emplace_back(m.PreviousVersion, m.NewVersion);
    // The message is recorded before the throw, so a failed delivery still counts in m_messages.
    if (m_throw) throw std::runtime_error("migration failed");
  };
  // Both flags start at the opposite of what the first-launch test expects, so that test passes
  // only if StartGame has set them.
  bool m_updatedAfterStart = false;
  bool m_firstLaunchAfterStart = true;
};

TEST_F(VersionChange, FirstLaunchSendsTheCurrentVersionWithAnEmptyPrevious) {
  EXPECT_TRUE(AppVersionUtility::IsFirstLaunch());
  StartGame("1.2");
  EXPECT_EQ(m_messages, (std::vector<std::pair<std::string, std::string>>{{"", "1.2"}}));
  EXPECT_FALSE(m_firstLaunchAfterStart);
  EXPECT_TRUE(m_updatedAfterStart);
  m_sandbox.Restart();  // stored and saved: the next start reads it from the file
  EXPECT_EQ(Remembered(), "1.2");
}

TEST_F(VersionChange, AnUpgradeSendsOneMessageAndTheNextStartNone) {
  StartGame("1.2");
  m_messages.clear();
  StartGame("1.3");
  EXPECT_EQ(m_messages, (std::vector<std::pair<std::string, std::string>>{{"1.2", "1.3"}}));
  StartGame("1.3");
  // The count is still 1 from the upgrade: the third start found "1.3" stored and sent nothing.
  EXPECT_EQ(m_messages.size(), 1u);
  EXPECT_EQ(Remembered(), "1.3");
}

// A difference in either direction triggers the message; the versions are not ranked.
TEST_F(VersionChange, ADowngradeIsTreatedLikeAnUpdate) {
  StartGame("1.4");
  m_messages.clear();
  StartGame("1.3");
  EXPECT_EQ(m_messages, (std::vector<std::pair<std::string, std::string>>{{"1.4", "1.3"}}));
}

TEST_F(VersionChange, AFailingObserverLeavesTheOldVersionSoTheMessageComesAgain) {
  StartGame("1.2");
  m_messages.clear();
  m_throw = true;
  engine::LogCapture log;
  StartGame("1.3");
  // The new version is stored only after the observers have run, so the exception leaves "1.2" in
  // place.
  EXPECT_EQ(Remembered(), "1.2");
  EXPECT_TRUE(log.Contains("migration failed"));
  m_throw = false;
  StartGame("1.3");
  // One message comes from the failed start and one from the retry, both going from "1.2" to
  // "1.3".
  EXPECT_EQ(m_messages.size(), 2u);
  EXPECT_EQ(Remembered(), "1.3");
}

TEST_F(VersionChange, TheFacadeAnswersDefaultsBeforeTheManagerRegisters) {
  m_sandbox.Settings().SetString(kKey, "1.2");
  AppInfo::SetVersion("1.3");
  // With no manager registered the answer is false, although "1.2" is stored and "1.3" is running.
  EXPECT_FALSE(AppVersionUtility::IsAppVersionUpdated());
  EXPECT_EQ(AppVersionUtility::GetLastKnownUpdatedVersion(), "1.3");
  // This answer comes from the stored setting even without a manager; below, a value of blanks
  // counts as no version at all.
  EXPECT_FALSE(AppVersionUtility::IsFirstLaunch());
  m_sandbox.Settings().SetString(kKey, "  ");
  EXPECT_TRUE(AppVersionUtility::IsFirstLaunch());
}

}  // namespace
