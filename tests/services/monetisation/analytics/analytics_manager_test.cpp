// The analytics manager through the real start scene: the Localytics network decided once
// per install by the country, a start before the country is known deciding it when the
// location arrives, and the attribution network's filter built from the configuration.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "core/config/shared_app_config.hpp"
#include "core/facades/location_service.hpp"
#include "services/monetisation/analytics/native_feature_toggle.hpp"
#include "core/features/app_config_updated_event.hpp"
#include "core/observing/observer_hub.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "engine/analytics/analytics_event_recorder.hpp"
#include "engine/platform/native_features.hpp"
#include "services/monetisation/analytics/analytics_manager_component.hpp"
#include "services/monetisation/analytics/games_completed_milestones.hpp"
#include "services/monetisation/analytics/yr_tenjin_event_helper.hpp"
#include "tests/support/game_session.hpp"

namespace {

using yolkrise::AnalyticsManagerComponent;
using yolkrise::testing::GameSession;

// The last switch of that name the Localytics network received.
std::optional<bool> LocalyticsSwitch(const std::string& name) {
  // Stays empty if no line matches, and an empty optional equals neither true nor false, so a
  // switch that was never sent fails either expectation.
  std::optional<bool> value;
  // Each match overwrites the one before, which leaves the latest. The defaults given to value()
  // let lines without these fields pass by without an exception.
  for (const auto& line : engine::AnalyticsEventRecorder::Shared().Lines())
    if (line.value("network", "") == "Localytics" && line.value("switch", "") == name) value = line.value("value", false);
  return value;
}

// Turns on the check against the enabled list and sets that list, as comma-separated country
// codes.
void CountriesEnabled(const char* list) {
  yolkrise::SharedAppConfig* config = yolkrise::SharedAppConfig::LocalConfig();
  config->EnableFeatures.UseEnabledAllCountryCheck = true;
  config->GameConfig.LocalyticsCountriesEnabledAll = list;
}

TEST(AnalyticsManager, AStartWithoutACountryWaitsForTheLocationToDecideLocalytics) {
  // The recorder is shared by the whole process, so lines of an earlier game would otherwise count
  // as switches of this one.
  engine::AnalyticsEventRecorder::Shared().Reset();
  GameSession game([] { CountriesEnabled("us,ca"); });
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  // The fallback is the opposite of what is expected, here and in the later flag checks, so a key
  // that was never stored fails the test too.
  EXPECT_FALSE(vantrel::SettingsStoreUtility::GetBool(AnalyticsManagerComponent::kLocalyticsFlagKey, true));
  ASSERT_FALSE(engine::NativeFeatures::Calls().empty()) << "the native part was switched";
  EXPECT_FALSE(vantrel::NativeFeatureToggle::IsFeatureEnabled("Localytics", true));
  // With no country known the network starts opted out, and the location below reverses that.
  EXPECT_EQ(LocalyticsSwitch("privacy_opted_out"), true);

  // The country is set before the message goes out, so that its observers can already read it.
  // "ca" is on the list "us,ca", which turns the flag, the native part and both switches round.
  vantrel::online::LocationFeature::SetCurrentLocation("ca");
  vantrel::online::LocationReceivedMessage::NotifyObservers();
  game.Step();
  EXPECT_TRUE(vantrel::SettingsStoreUtility::GetBool(AnalyticsManagerComponent::kLocalyticsFlagKey, false));
  EXPECT_TRUE(vantrel::NativeFeatureToggle::IsFeatureEnabled("Localytics", false));
  EXPECT_EQ(LocalyticsSwitch("privacy_opted_out"), false);
  EXPECT_EQ(LocalyticsSwitch("uploading_paused"), false);
}

// One running game serves all cases: the rule is asked again after each change of configuration
// and country, with no restart in between.
TEST(AnalyticsManager, TheCountryRuleDecidesOnlyOnceAndTheSwitchOffHoldsWhateverIsStored) {
  struct Case {
    const char* name;
    bool check;
    const char* enabled;
    const char* disabled;
    const char* country;
    bool excluded;
  };
  // With the check on, only the enabled list counts: "CA" matches "ca" whatever its case, and an
  // unset list excludes everyone. With the check off, only the disabled list counts: "de,"
  // excludes "de", while the empty entries of "," do not match an empty country.
  const std::vector<Case> cases{{"listed", true, "us,ca", "", "CA", false},
                                {"not listed", true, "us,ca", "", "de", true},
                                {"unset list", true, "", "", "us", true},
                                {"check off, not disabled", false, "", "de", "us", false},
                                {"check off, disabled", false, "", "de,", "de", true},
                                {"empty country", false, "", ",", "", false}};
  GameSession game;
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  yolkrise::SharedAppConfig* config = yolkrise::SharedAppConfig::LocalConfig();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    config->EnableFeatures.UseEnabledAllCountryCheck = c.check;
    config->GameConfig.LocalyticsCountriesEnabledAll = c.enabled;
    config->GameConfig.LocalyticsCountriesDisabledAll = c.disabled;
    vantrel::online::LocationFeature::SetCurrentLocation(c.country);
    EXPECT_EQ(AnalyticsManagerComponent::IsLocalyticsExcludedForCountry(), c.excluded);
  }
  config->EnableFeatures.Localytics = false;
  // The flag is stored as true after the configuration's switch went off, so a result taken from
  // the stored flag alone would be true.
  AnalyticsManagerComponent::SetLocalyticsFlag(true);
  EXPECT_FALSE(AnalyticsManagerComponent::IsLocalyticsEnabled()) << "the configuration's switch wins";
}

// The attribution network hears only the names its list carries as they are sent: the shipped
// list carries every configured milestone, the tutorial and the rewarded-video milestones.
TEST(AnalyticsManager, TheShippedAttributionListLetsEveryConfiguredMilestoneThrough) {
  // No setup function is passed, so the configuration is the shipped one.
  GameSession game;
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  auto* filter = game.World().FindObjectOfType<yolkrise::YRTenjinEventHelper>();
  ASSERT_NE(filter, nullptr);
  const auto milestones =
      yolkrise::ParseGamesCompletedMilestones(yolkrise::SharedAppConfig::LocalConfig()->GameConfig.GamesCompletedMilestones);
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(milestones.empty());
  // Each total is turned into its attribution name first, because the filter compares names and
  // not numbers.
  for (const std::int32_t total : milestones)
    EXPECT_TRUE(filter->CanLogEvent(yolkrise::GamesCompletedMilestoneTenjinName(total))) << total;
  for (const char* name : {"Tutorial Complete", "RV 1 Complete", "RV 3 Complete"}) EXPECT_TRUE(filter->CanLogEvent(name)) << name;
}

TEST(AnalyticsManager, TheAttributionFilterPassesOnlyTheEnabledEventsAndFollowsUpdates) {
  GameSession game([] {
    // The first two entries differ only in case and contradict each other. Names are compared
    // without case, so they are one name, and the first entry's true holds over the second one's
    // false.
    yolkrise::SharedAppConfig::LocalConfig()->TenjinEvents = {
        {"Tutorial Complete", true}, {"TUTORIAL COMPLETE", false}, {"Other", false}};
  });
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  auto* filter = game.World().FindObjectOfType<yolkrise::YRTenjinEventHelper>();
  ASSERT_NE(filter, nullptr);
  EXPECT_TRUE(filter->CanLogEvent("tutorial complete")) << "the first entry of a name holds";
  EXPECT_FALSE(filter->CanLogEvent("Other"));
  // A name missing from the list is refused just like one listed as false.
  EXPECT_FALSE(filter->CanLogEvent("Game_Start"));
  EXPECT_TRUE(game.log.Contains("TenjinEvents names \"TUTORIAL COMPLETE\" twice"));

  // The new list replaces the old one entirely. After the event "other" passes through its entry
  // "Other", and "Tutorial Complete" is refused because it is no longer listed.
  yolkrise::SharedAppConfig::LocalConfig()->TenjinEvents = {{"Other", true}};
  vantrel::observing::ObserverHub::NotifyObservers(vantrel::features::AppConfigUpdatedEvent{});
  EXPECT_TRUE(filter->CanLogEvent("other"));
  EXPECT_FALSE(filter->CanLogEvent("Tutorial Complete"));
}

}  // namespace
