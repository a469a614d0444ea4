/*
 * Checks how dotted versions are compared and when the version update popup may show. The fixture
 * places a configuration, an app version of 1.9 and a recording popup manager in process-wide
 * holders and clears them again afterwards. Each test sets the configured latest version, then
 * runs the check on one object or through a simulated launch. The recorded names and the stored
 * settings tell what was shown and what was remembered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/config/app_config_holder.hpp"
#include "core/config/shared_app_config.hpp"
#include "core/facades/app_info.hpp"
#include "core/facades/popup_service.hpp"
#include "gameplay/scenes/version_update_popup.hpp"
#include "tests/support/persistent_sandbox.hpp"

namespace {

using yolkrise::VersionUpdatePopup;

TEST(VersionUpdatePopup, ComparesDottedVersionsPartByPart) {
  struct Case {
    const char* first;
    const char* second;
    bool higher;
  };
  // Parts compare as numbers, so 1.10 is over 1.9 because 10 > 9, and a missing part counts as
  // zero, so 1.2 equals 1.2.0. Malformed text does not win: 1..2 is not over 1.0.1, though reading
  // its gap as zero would make it so.
  const std::vector<Case> cases = {
      {"1.2.1", "1.2", true}, {"1.10", "1.9", true},  {"1.2", "1.2.0", false}, {"1.2", "1.2", false},
      {"2.0", "1.9", true},   {"1.9", "2.0", false},  {"1.x", "1.0", false},   {"", "1.0", false},
      {"1.0", "", true},      {"1..2", "1.0.1", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(VersionUpdatePopup::IsVersionHigher(c.first, c.second), c.higher) << c.first << " over " << c.second;
}

struct RecordingVersionPopups : yolkrise::IPopupManager {
  void Init() override {}
  void Deinit() override {}
  engine::GameObject* ShowNamedPopup(const std::string& name, bool) override {
    shown.push_back(name);
    return nullptr;
  }
  // Every popup asked for counts as on screen.
  bool IsShownByName(const std::string& name) const override { return std::find(shown.begin(), shown.end(), name) != shown.end(); }
  std::vector<std::string> shown;
};

class VersionUpdatePopupCheck : public ::testing::Test {
 protected:
  VersionUpdatePopupCheck() {
    m_config = std::make_shared<yolkrise::SharedAppConfig>();
    // The holder shares this object, so later changes through Configure reach the check without
    // setting the configuration again.
    m_config->GameConfig.ForceUpdatePopupEnable = true;
    vantrel::AppConfigHolder::SetConfig(m_config);
    vantrel::AppInfo::SetVersion("1.9");
    yolkrise::PopupService::Register(&m_popups);
  }
  ~VersionUpdatePopupCheck() override {
    // The popup service is cleared here, while the recorder it points to still exists.
    yolkrise::PopupService::Register(nullptr);
    vantrel::AppConfigHolder::SetConfig(nullptr);
    vantrel::AppInfo::SetVersion("");
  }
  // One launch: a new check with fresh caches over the stored values.
  bool Launch() {
    m_sandbox.Restart();
    return VersionUpdatePopup().ShowIfNeeded();
  }
  void Configure(const char* latest) { m_config->GameConfig.LatestVersionString = latest; }

  yolkrise::testing::PersistentSandbox m_sandbox;
  std::shared_ptr<yolkrise::SharedAppConfig> m_config;
  RecordingVersionPopups m_popups;
};

TEST_F(VersionUpdatePopupCheck, ShowsOncePerConfiguredNewerVersion) {
  Configure("2.0");
  VersionUpdatePopup check;
  EXPECT_TRUE(check.ShowIfNeeded());
  // The second call on the same object is refused; the launch further down proves the same for a
  // new object.
  EXPECT_FALSE(check.ShowIfNeeded());
  EXPECT_EQ(m_popups.shown, std::vector<std::string>{"VersionUpdate"});
  EXPECT_EQ(m_sandbox.Settings().GetString(VersionUpdatePopup::kPreviousLatestVersionKey), "2.0");
  EXPECT_FALSE(Launch());  // remembered across launches
  // A newer release is announced again, once.
  Configure("2.1");
  EXPECT_TRUE(Launch());
  EXPECT_FALSE(Launch());
  EXPECT_EQ(m_popups.shown.size(), 2u);
}

TEST_F(VersionUpdatePopupCheck, AHigherRememberedVersionIsReplacedAndClearsTheShownFlag) {
  m_sandbox.Settings().SetString(VersionUpdatePopup::kPreviousLatestVersionKey, "2.1");
  m_sandbox.Settings().SetInt(VersionUpdatePopup::kDidDisplayKey, 1);
  // Launch restarts the sandbox, so the values have to be stored before it.
  m_sandbox.Settings().Save();
  Configure("2.0");
  // The remembered 2.1 differs from the configured 2.0, so the shown flag of 1 no longer counts,
  // and 2.0 is still over the app's 1.9.
  EXPECT_TRUE(Launch());
  EXPECT_EQ(m_sandbox.Settings().GetString(VersionUpdatePopup::kPreviousLatestVersionKey), "2.0");
}

TEST_F(VersionUpdatePopupCheck, StaysHiddenWithoutANewerVersionOrWhenSwitchedOff) {
  Configure("");
  EXPECT_FALSE(Launch());
  // Equal to the app's own version, so there is nothing newer to announce.
  Configure("1.9");
  EXPECT_FALSE(Launch());
  Configure("2.0");
  m_config->GameConfig.ForceUpdatePopupEnable = false;
  EXPECT_FALSE(Launch());
  // Nothing was remembered while the popup could not show.
  EXPECT_FALSE(m_sandbox.Settings().HasKey(VersionUpdatePopup::kPreviousLatestVersionKey));
  EXPECT_TRUE(m_popups.shown.empty());
}

}  // namespace
