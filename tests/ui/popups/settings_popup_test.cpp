// The settings popup: its switches against the save data, the rows each player sees, and its buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/popups/customer_support_launcher.hpp"
#include "core/facades/notification_utility.hpp"
#include "core/facades/purchase_restore_service.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "engine/platform/url_opener.hpp"
#include "gameplay/screens/title_screen_view.hpp"
#include "tests/ui/popups/settings_popups_world.hpp"
#include "ui/popups/settings_popup_controller.hpp"

namespace {

using yolkrise::SaveFileAccessor;
using yolkrise::SettingsPopupController;
using yolkrise::ToggleComponent;

// Fake for the system permission. It counts the requests but grants nothing by itself, so a test
// sets enabled to play the player's answer.
struct Notifications : yolkrise::INotificationManager {
  bool enabled = false;
  int asked = 0;
  bool AreNotificationsEnabled() const override { return enabled; }
  void ShowEnableNotificationsPopup() override { ++asked; }
};

struct Restorer : yolkrise::IPurchaseRestorer {
  int restores = 0;
  void RestorePurchases() override { ++restores; }
};

class SettingsPopup : public ::testing::Test {
 protected:
  void SetUp() override { yolkrise::NotificationUtility::Register(&notifications); }

  // Steps a single frame, so the popup exists but its save-backed switches are not filled yet.
  // Tests that need them filled step another 0.25 s.
  SettingsPopupController& Show() {
    auto* popup = yolkrise::PopupService::ShowPopupWithName<SettingsPopupController>("Settings");
    EXPECT_NE(popup, nullptr);
    s.w.Step();
    return *popup;
  }
  // The object of that name inside the popup, active or not.
  static engine::GameObject* FindIn(engine::GameObject& root, const std::string& name) {
    // Depth first with the root itself included, so the first match in child order wins.
    if (root.Name() == name) return &root;
    for (engine::Transform* child : root.GetTransform().Children())
      if (engine::GameObject* found = FindIn(child->GetGameObject(), name)) return found;
    return nullptr;
  }
  // Throws instead of returning null, so a renamed object fails the test with its name and callers
  // can use the reference directly.
  engine::GameObject& Find(SettingsPopupController& popup, const std::string& name) {
    engine::GameObject* found = FindIn(popup.GetGameObject(), name);
    if (!found) throw std::runtime_error("no " + name);
    return *found;
  }
  // The switch in each row is an object called "Toggle", so the row is found first and the search
  // goes on inside it. Searching from the popup's root would give the first row's switch whatever
  // row was meant.
  ToggleComponent& Toggle(SettingsPopupController& popup, const std::string& row) {
    engine::GameObject* object = FindIn(Find(popup, row), "Toggle");
    auto* toggle = object ? object->GetComponent<ToggleComponent>() : nullptr;
    if (!toggle) throw std::runtime_error("no toggle in " + row);
    return *toggle;
  }
  yolkrise::SettingsData& Settings() { return *SaveFileAccessor::SettingsData(); }

  // Declared before the world, so it is destroyed after it: the popup's objects go while the
  // registered manager still exists.
  Notifications notifications;
  yolkrise::testing::SettingsPopupsWorld s;
};

TEST_F(SettingsPopup, SwitchesPressedBeforeTheyAreFilledWriteNothing) {
  // Music is stored off and vibration on, so the two later checks need different answers and a
  // popup that shows one fixed state fails.
  Settings().MusicEnabled = false;
  Settings().VibrationEnabled = true;
  SettingsPopupController& popup = Show();
  // The switch itself can move before the fill, but the press must not reach the save. The fill
  // then overrules it and puts the switch back to the stored value.
  Toggle(popup, "VibrationRow").SetIsOn(false);  // within the first 0.2 s
  EXPECT_TRUE(Settings().VibrationEnabled);
  EXPECT_FALSE(popup.DidInitializedToggles());

  s.w.StepSeconds(0.25);
  ASSERT_TRUE(popup.DidInitializedToggles());
  EXPECT_FALSE(Toggle(popup, "MusicRow").IsOn());
  EXPECT_TRUE(Toggle(popup, "VibrationRow").IsOn());  // filled again from the save data
  // The same kind of press now writes through, because the switches are marked as initialised.
  Toggle(popup, "VibrationRow").SetIsOn(false);
  Toggle(popup, "MusicRow").SetIsOn(true);
  EXPECT_FALSE(Settings().VibrationEnabled);
  EXPECT_TRUE(Settings().MusicEnabled);
}

TEST_F(SettingsPopup, BuyersSeeTheRewardedAdvertsSwitchAndOthersTheRestoreButton) {
  for (const bool bought : {false, true}) {
    // The save outlives each popup, so the purchases are cleared before every pass and the row
    // choice depends on this pass alone.
    SaveFileAccessor::BoughtIAP()->Products.clear();
    if (bought) SaveFileAccessor::BoughtIAP()->Products.push_back({"remove_ads", true});
    SettingsPopupController& popup = Show();
    s.w.StepSeconds(0.25);
    EXPECT_EQ(Find(popup, "RewardedAdsRow").ActiveSelf(), bought);
    EXPECT_EQ(Find(popup, "RestoreNoAdsRow").ActiveSelf(), !bought);
    EXPECT_TRUE(Find(popup, "CommunityRow").ActiveSelf());
    // The close gets half a second to finish, so the next Show starts from a closed popup.
    popup.HandlePopupClosed();
    s.w.StepSeconds(0.5);
  }
  // The community row was visible for buyers and others alike; it follows this configuration flag,
  // which is changed before the popup is shown.
  s.config->EnableFeatures.CommunityPageEnabled = false;
  SettingsPopupController& popup = Show();
  s.w.StepSeconds(0.25);
  EXPECT_FALSE(Find(popup, "CommunityRow").ActiveSelf());
}

// A title screen that counts how often it re-reads its community button.
struct CountingTitle : yolkrise::TitleScreenView {
  ENGINE_COMPONENT("CountingTitle")
 public:
  int communityChecks = 0;
  // Replaces the title's own handling with a count, so the test sees the call itself and needs no
  // community button.
  void HandleCommunityPageToggle() override { ++communityChecks; }
};

TEST_F(SettingsPopup, TheCommunitySwitchIsStoredAndTheTitleReReadsIt) {
  s.w.title->GetGameObject().SetActive(false);  // the world's own title: this one is the scene's
  auto& title = s.w.world.CreateGameObject("CountingTitle").AddComponent<CountingTitle>();
  SettingsPopupController& popup = Show();
  s.w.StepSeconds(0.25);
  Toggle(popup, "CommunityRow").SetIsOn(false);
  EXPECT_FALSE(Settings().CommunityPageToggled);
  // Exactly one: filling the switch when the popup opened must not count as a change by the
  // player.
  EXPECT_EQ(title.communityChecks, 1);
}

TEST_F(SettingsPopup, TheNotificationsSwitchShowsTheSystemPermissionOnly) {
  SettingsPopupController& popup = Show();
  s.w.StepSeconds(0.25);
  ASSERT_TRUE(popup.DidInitializedToggles());
  ToggleComponent& toggle = Toggle(popup, "NotificationsRow");
  EXPECT_FALSE(toggle.IsOn());
  // Turning the switch on only asks for the permission. As enabled is still false, the switch
  // falls back to off in the same call, and asked goes from 0 to 1.
  toggle.SetIsOn(true);
  EXPECT_FALSE(toggle.IsOn());
  EXPECT_EQ(notifications.asked, 1);
  // Granted in the system settings: the switch shows it after the game resumes.
  notifications.enabled = true;
  // The pair plays a trip to the system settings and back. The switch is filled again after the
  // resume, and that fill must not ask for the permission, so asked stays at 1.
  s.w.world.SendApplicationPause(true);
  s.w.world.SendApplicationPause(false);
  s.w.StepSeconds(0.25);
  EXPECT_TRUE(toggle.IsOn());
  EXPECT_EQ(notifications.asked, 1);
}

TEST_F(SettingsPopup, TheBatterySaverSetsTheFrameRateAndReadsOnAfterThirtyWasSetElsewhere) {
  // Set before the popup is shown, since the switch takes its first state from the world's frame
  // rate: 30 reads as on.
  s.w.world.GetTime().SetTargetFrameRate(30);
  SettingsPopupController& popup = Show();
  auto* toggle = FindIn(Find(popup, "BatterySaverRow"), "Toggle")->GetComponent<engine::ui::Toggle>();
  ASSERT_NE(toggle, nullptr);
  EXPECT_TRUE(toggle->IsOn());
  toggle->SetIsOn(false);
  // Off gives 60 and on gives 30, both applied at once without a frame in between.
  EXPECT_EQ(s.w.world.GetTime().TargetFrameRate(), 60);
  toggle->SetIsOn(true);
  EXPECT_EQ(s.w.world.GetTime().TargetFrameRate(), 30);
}

TEST_F(SettingsPopup, TheButtonsOpenTheirPlacesAndOnlySafeAddresses) {
  Restorer restorer;
  yolkrise::PurchaseRestoreService::Register(&restorer);
  SettingsPopupController& popup = Show();
  // The address is stored percent-encoded and ends in "device%3D". It is decoded to "device=" and
  // the platform name is appended, which gives the "device=android" expected below. It is changed
  // after Show, so the button has to read it when pressed.
  s.config->GameConfig.MoreGamesURL = "https%3A%2F%2Fyolkrise.example%2Fgames%3Fdevice%3D";
  popup.HandleMoreGameButtonPressed();
  // Both are encoded like the good address, so the scheme shows only after decoding. Neither may
  // be opened.
  for (const char* unsafe : {"javascript%3Aalert(1)%2F%2F", "market%3A%2F%2Fdetails%3Fid%3Dcom.other.game"}) {
    s.config->GameConfig.MoreGamesURL = unsafe;
    popup.HandleMoreGameButtonPressed();
  }
  // Three presses leave one entry, the https address.
  EXPECT_EQ(engine::UrlOpener::Opened(), std::vector<std::string>{"https://yolkrise.example/games?device=android"});
  popup.HandleRestoreButtonPressed();
  popup.HandleRestoreNoAdsButtonPressed();
  // Both restore buttons lead to the same registered restorer, one call each.
  EXPECT_EQ(restorer.restores, 2);
  popup.HandleHelpButtonPressed();
  EXPECT_EQ(yolkrise::CustomerSupportLauncher::Opened(), std::vector<yolkrise::SupportChannel>{yolkrise::SupportChannel::Chat});
  popup.HandleChangeLanguageButtonPressed();
  popup.HandleProfileButtonPressed();
  // The language and name popups open on top of the settings popup, which stays shown, so the
  // names are listed in the order of opening.
  EXPECT_EQ(s.w.manager->ShownNames(), (std::vector<std::string>{"Settings", "ChangeLanguage", "NameChange"}));
}

}  // namespace
