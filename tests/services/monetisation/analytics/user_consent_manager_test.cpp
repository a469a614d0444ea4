// The consent rules: where they apply every registered provider hears the configured answer,
// elsewhere nobody is told; a permanent opt-out reaches everybody at once and outlives the run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config/app_config_holder.hpp"
#include "core/facades/location_service.hpp"
#include "core/features/app_config_updated_event.hpp"
#include "engine/loop/world.hpp"
#include "services/monetisation/ads/ad_sdk_initializer.hpp"
#include "services/monetisation/analytics/user_consent_manager.hpp"
#include "services/monetisation/analytics/user_consent_manager_component.hpp"
#include "tests/support/persistent_sandbox.hpp"
#include "tests/support/shipped_configuration.hpp"

namespace {

using vantrel::UserConsentManager;
using vantrel::online::LocationFeature;

// Keeps each answer in order rather than just the last one, so a test can tell silence, a repeated
// answer and a changed answer apart.
struct ConsentRecorder : vantrel::IConsentAware {
  std::vector<bool> heard;
  void UpdateUserDidProvideConsent(bool consents) override { heard.push_back(consents); }
};

// The component started as at start-up, over a configuration of the test's, with two
// recording providers registered.
struct ConsentWorld {
  explicit ConsentWorld(const std::string& countries, const std::string& consent, const std::string& location) {
    config = yolkrise::testing::ShippedConfiguration();
    Configure(countries, consent);
    // The holder is given the same shared object the test keeps. A later Configure therefore
    // changes what the consent code reads, and Updated only has to announce it.
    vantrel::AppConfigHolder::SetConfig(config);
    LocationFeature::SetCurrentLocation(location);
    UserConsentManager::AddGDPRCompliantProvider(&first);
    UserConsentManager::AddGDPRCompliantProvider(&second);
    // If a second registration counted, first would hear each answer twice and differ from second
    // in every comparison below.
    UserConsentManager::AddGDPRCompliantProvider(&first);  // listed once
    component = &world.CreateGameObject("UserConsent").AddComponent<yolkrise::UserConsentManagerComponent>();
    // The configuration, the location and the providers are all in place before this routine
    // starts, because it sends the first answer. One frame is enough for it to finish.
    component->StartRoutine(component->InitialiseComponent());
    world.Step(1.0 / 60);
  }
  // The holder is static and outlives this object, so it must not carry this test's configuration
  // into the next test.
  ~ConsentWorld() { vantrel::AppConfigHolder::SetConfig(nullptr); }
  void Configure(const std::string& countries, const std::string& consent) {
    config->GameConfig.ListOfEUGeos = countries;
    config->GameConfig.DefaultPrivacyConsent = consent;
  }
  void Updated() { vantrel::features::AppConfigUpdatedEvent::NotifyObservers(); }

  yolkrise::testing::PersistentSandbox sandbox;
  engine::World world;
  std::shared_ptr<yolkrise::SharedAppConfig> config;
  ConsentRecorder first;
  ConsentRecorder second;
  yolkrise::UserConsentManagerComponent* component = nullptr;
};

using Heard = std::vector<bool>;

TEST(UserConsent, StartUpTellsProvidersOnlyWhereTheRulesApply) {
  struct Case {
    const char* countries;
    const char* consent;
    const char* location;
    Heard heard;
    bool optedOut;
  };
  // Kept in a local variable because the table stores only a pointer to its characters; a
  // temporary string would be gone by the time the loop reads it.
  const std::string shipped = yolkrise::testing::ShippedConfiguration()->GameConfig.ListOfEUGeos;
  // An empty heard list means that nobody was told, which differs from being told false, and in
  // those cases the opted-out status stays false. The word all applies the rules to any location,
  // and 7 counts as consent just as 1 does.
  const std::vector<Case> cases = {
      {"de,fr", "1", "de", {true}, false},
      {"de,fr", "1", "us", {}, false},
      {"all", "0", "us", {false}, true},
      {"de,fr", "", "de", {false}, true},        // the shipped empty answer is a refusal
      {"de,fr", "yes", "de", {false}, true},     // so is any text that is not a number
      {"de,fr", "7", "fr", {true}, false},
      {shipped.c_str(), "1", "de", {true}, false},  // upper case in the list, lower in the location
      {"de,,fr", "1", "", {}, false},            // an empty location matches no empty entry
      {",", "1", "de", {}, false},               // no country named: an error line, nobody told
  };
  for (const Case& c : cases) {
    ConsentWorld w(c.countries, c.consent, c.location);
    EXPECT_EQ(w.first.heard, c.heard) << c.countries << " / " << c.consent << " / " << c.location;
    EXPECT_EQ(w.second.heard, c.heard) << c.countries << " / " << c.consent << " / " << c.location;
    EXPECT_EQ(UserConsentManager::GetUserOptedOutStatus(), c.optedOut) << c.countries << " / " << c.consent;
  }
}

TEST(UserConsent, ConfigurationUpdatesAndALaterLocationApplyAgain) {
  ConsentWorld w("de,fr", "1", "us");
  EXPECT_TRUE(w.first.heard.empty());
  LocationFeature::SetCurrentLocation("de");
  // Setting the location alone tells nobody. It is the message that makes the component check the
  // rules again, and de is now on the list.
  vantrel::online::LocationReceivedMessage::NotifyObservers();
  EXPECT_EQ(w.first.heard, Heard{true});
  w.Configure("de", "0");
  w.Updated();
  EXPECT_EQ(w.first.heard, (Heard{true, false}));
  EXPECT_EQ(w.second.heard, (Heard{true, false}));

  w.world.Destroy(&w.component->GetGameObject());
  // The step carries out the destruction, and only then has the component stopped observing
  // updates.
  w.world.Step(1.0 / 60);
  w.Updated();  // no longer listening
  EXPECT_EQ(w.first.heard.size(), 2u);
}

TEST(UserConsent, APermanentOptOutIsHeardAtOnceEverywhereAndOverridesEveryLaterConsent) {
  ConsentWorld w("de,fr", "1", "us");
  // The location is us, where the rules do not apply, and still both providers hear the refusal
  // immediately.
  UserConsentManager::PermanentlyOptOutUser();
  EXPECT_EQ(w.first.heard, Heard{false});
  EXPECT_TRUE(UserConsentManager::GetUserOptedOutStatus());
  // The configuration says 1 and the location is outside the list, yet an update repeats the
  // refusal.
  w.Updated();
  EXPECT_EQ(w.first.heard, (Heard{false, false}));
  // Simulates a new run, so the opt-out has to be read back from what was stored.
  w.sandbox.Restart();
  EXPECT_TRUE(UserConsentManager::IsPermanentlyOptedOut());
  // True goes in and false comes out: second has now heard the opt-out, the update and this call,
  // each time as a refusal.
  UserConsentManager::UpdateUserProvidedConsent(true);
  EXPECT_EQ(w.second.heard, (Heard{false, false, false}));
}

TEST(UserConsent, AskingBeforeAnyCountryListTellsNobody) {
  yolkrise::testing::PersistentSandbox sandbox;
  ConsentRecorder provider;
  UserConsentManager::AddGDPRCompliantProvider(&provider);
  LocationFeature::SetCurrentLocation("de");
  // There is no ConsentWorld here, so no country list has been set, and a known location is not
  // enough to decide.
  UserConsentManager::UpdateUserProvidedConsent(true);
  EXPECT_TRUE(provider.heard.empty());
  // Removed before the list arrives. The rules apply to de from the next line on, so the silence
  // afterwards is due to the removal.
  UserConsentManager::RemoveGDPRCompliantProvider(&provider);
  UserConsentManager::UpdateAcceptedCountryCodes("de");
  UserConsentManager::UpdateUserProvidedConsent(true);
  EXPECT_TRUE(provider.heard.empty());
}

TEST(UserConsent, TheAdvertSdkFollowsTheAnswer) {
  ConsentWorld w("de,fr", "1", "de");
  vantrel::ads::AdSdkInitializer sdk;  // registers itself
  sdk.InitializeSDKWithAdUnit("unit");
  sdk.Sdk().Update(1.0);
  // The SDK object was built after the start-up answer had gone out, so the answer is sent again
  // here.
  w.Updated();
  EXPECT_EQ(sdk.Sdk().CurrentConsent(), engine::ads::Consent::Granted);
  UserConsentManager::PermanentlyOptOutUser();
  EXPECT_EQ(sdk.Sdk().CurrentConsent(), engine::ads::Consent::Revoked);
}

}  // namespace
