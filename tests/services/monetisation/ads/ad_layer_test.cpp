// The ad layer on the SDK stand-in: providers from a closed table, their order, set-up once
// per identifier, the SDK started once, consent, and showing through the feature.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/facades/location_service.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/paths.hpp"
#include "engine/platform/vibration.hpp"
#include "engine/settings/settings_store.hpp"
#include "services/monetisation/ads/ad_provider_factory.hpp"
#include "services/monetisation/ads/ad_reload_handler.hpp"
#include "services/monetisation/ads/mediated_network_settings.hpp"
#include "tests/services/monetisation/ads/ad_layer_rig.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using vantrel::ads::AdFormat;
using vantrel::ads::AdResult;
using vantrel::ads::VantadsProviderConfig;
using yolkrise::testing::AdLayerRig;

constexpr const char* kInterstitial = "MoPubInterstitialAdProvider";
constexpr const char* kRewarded = "MoPubRewardedAdProvider";

TEST(AdProviderFactory, MakesOnlyTheProviderClassesOfItsTable) {
  AdLayerRig rig;
  engine::LogCapture log;
  const vantrel::ads::AdProviderFactory factory;
  auto& sdk = rig.feature->SdkInitializer();
  EXPECT_NE(factory.CreateAdProvider(AdLayerRig::Provider("a", kInterstitial, 1, "u"), sdk), nullptr);
  EXPECT_EQ(factory.CreateAdProvider(AdLayerRig::Provider("b", "", 1, "u"), sdk), nullptr);
  // Has to come before the unknown class is tried, because the capture counts everything logged so
  // far. Both bad names yield null, and the warning is what tells them apart.
  EXPECT_EQ(log.CountAtLeast(engine::LogLevel::Warning), 0) << "an empty class name is no error";
  // A real C++ type name is refused like any other name missing from the table.
  EXPECT_EQ(factory.CreateAdProvider(AdLayerRig::Provider("c", "std::string", 1, "u"), sdk), nullptr);
  EXPECT_EQ(log.Count("Unknown ad provider class \"std::string\""), 1);
}

TEST(VantadsProviderConfig, ShouldIncludeByVersionAndCountry) {
  struct Case {
    const char* countries;
    const char* location;
    const char* systemVersion;
    int lowest;
    bool included;
  };
  // A "-fr" entry overrides "all" for that country. An empty location matches "all" but no named
  // country, and the empty items of ",," do not match it either. The version limit compares
  // numbers: 20 is below 21 and excluded, 29 is included.
  for (const Case& c : {Case{"all", "us", "", 0, true}, Case{"us,gb", "gb", "", 0, true},
                        Case{"us,gb", "fr", "", 0, false}, Case{"all,-fr", "fr", "", 0, false},
                        Case{"all,-fr", "de", "", 0, true}, Case{"all", "us", "20", 21, false},
                        Case{"all", "us", "29", 21, true}, Case{",,", "", "", 0, false},
                        Case{"us", "", "", 0, false}, Case{"all", "", "", 0, true}}) {
    VantadsProviderConfig config = AdLayerRig::Provider("p", kInterstitial, 1, "u");
    config.Countries = c.countries;
    config.LowestSupportedSystemVersion = c.lowest;
    EXPECT_EQ(config.ShouldInclude(c.systemVersion, c.location), c.included)
        << c.countries << " at " << c.location << " on " << c.systemVersion;
  }
  // The helper sets the countries to "all", so the switch alone can cause the refusal here.
  VantadsProviderConfig off = AdLayerRig::Provider("p", kInterstitial, 1, "u");
  off.IsEnabled = false;
  EXPECT_FALSE(off.ShouldInclude("", "us"));
}

TEST(AdReloadHandler, WaitsItsScheduleOnlyWhileReloading) {
  // A schedule of two delays in seconds: no wait at first, then 30.
  vantrel::ads::AdReloadHandler handler({0, 30});
  EXPECT_FALSE(handler.ShouldReloadAds());
  handler.StartReloadingAds();
  EXPECT_TRUE(handler.ShouldReloadAds());
  handler.OnAdRequestFailed();
  // The second failure leaves the delay at 30, the last entry, instead of running past the end of
  // the schedule.
  handler.OnAdRequestFailed();
  handler.UpdateWithDeltaTime(29.0f);
  EXPECT_FALSE(handler.ShouldReloadAds());
  // Brings the elapsed time to 29 + 1 = 30, which shows that reaching the delay exactly is enough.
  handler.UpdateWithDeltaTime(1.0f);
  EXPECT_TRUE(handler.ShouldReloadAds());
  handler.ResetTimeElapsed();
  // A forced reload is used up by the first question. With the elapsed time just reset to 0, the
  // second answer falls back to the 30-second wait and is false.
  handler.ForceReload();
  EXPECT_TRUE(handler.ShouldReloadAds());
  EXPECT_FALSE(handler.ShouldReloadAds());
  handler.OnAdRequestSuccess();
  EXPECT_EQ(handler.CurrentDelay(), 0);
}

TEST(VantadsFeature, ProvidersOfEqualPriorityKeepTheirRegistrationOrder) {
  AdLayerRig rig;
  rig.feature->Init(rig.host);
  // Registered as 2, 1, 2: the lower priority number sorts first, while 2a stays ahead of 2b
  // because it was registered earlier.
  rig.feature->UpdateProviderConfigs({AdLayerRig::Provider("2a", kInterstitial, 2, "unit-2a"),
                                      AdLayerRig::Provider("1", kInterstitial, 1, "unit-1"),
                                      AdLayerRig::Provider("2b", kInterstitial, 2, "unit-2b")});
  std::vector<std::string> order;
  for (const auto* provider : rig.feature->InterstitialAdHandler()->SortedProviders())
    order.push_back(provider->Identifier);
  EXPECT_EQ(order, (std::vector<std::string>{"1", "2a", "2b"}));

  // Shown in that order as each becomes the first ready one.
  rig.feature->StartLoadingInterstitialAds();
  // All three units need to be loaded before the first show, since the loop then silences them one
  // after another.
  rig.StepSeconds(2.0);
  std::vector<std::string> served;
  for (int i = 0; i < 3; ++i) {
    // Silencing a unit just before its show leaves the loaded ad usable but keeps it from
    // refilling. After pass 0 unit-1 is empty, so pass 1 serves 2a, and with unit-2a silenced pass
    // 2 reaches 2b.
    rig.Sdk().SetFill(i == 0 ? "unit-1" : "unit-2a", engine::ads::Fill::Silence);  // shown ones stay empty
    rig.feature->ShowInterstitialAd([&](const AdResult& r) { served.push_back(r.Provider->Identifier); }, nullptr,
                                    nullptr, nullptr);
    // The rig's ads close by themselves, and this gives the shown one time to do so before the
    // next request.
    rig.StepSeconds(6.0);
  }
  EXPECT_EQ(served, (std::vector<std::string>{"1", "2a", "2b"}));
}

TEST(VantadsFeature, AnIdentifierRegisteredTwiceIsSetUpOnceAndTheSdkStartsOnceWithTheFirstUnit) {
  AdLayerRig rig;
  rig.feature->Init(rig.host);
  rig.feature->UpdateProviderConfigs({AdLayerRig::Provider("rv", kRewarded, 1, "first-unit"),
                                      AdLayerRig::Provider("rv", kRewarded, 1, "second-unit"),
                                      AdLayerRig::Provider("int", kInterstitial, 1, "third-unit")});
  // A later update with a known identifier does not replace the provider either, so the unit stays
  // "first-unit".
  rig.feature->UpdateProviderConfigs({AdLayerRig::Provider("rv", kRewarded, 1, "changed-unit")});
  ASSERT_EQ(rig.feature->RewardedVideoAdHandler()->Providers().size(), 1u);
  EXPECT_EQ(rig.feature->RewardedVideoAdHandler()->Providers()[0]->ConfigurationValue1, "first-unit");
  // The start is counted after a couple of frames, so a repeated start during the updates would
  // show up as well.
  rig.Step(2);
  EXPECT_EQ(rig.Sdk().InitializeCalls(), 1);
  EXPECT_EQ(rig.Sdk().Configuration().adUnitId, "first-unit");
  EXPECT_EQ(rig.Sdk().Configuration().networks.size(), 9u);
}

TEST(VantadsFeature, ASwitchedOffFormatOrNothingReadyFailsAtOnceWithItsText) {
  AdLayerRig rig;
  rig.feature->Init(rig.host);
  std::vector<std::string> failures;
  const auto failed = [&](const AdResult& r) { failures.push_back(r.Info); };
  // No provider has been registered, so the enabled format fails for want of one.
  rig.feature->ShowRewardedVideoAd(nullptr, nullptr, failed, nullptr);
  rig.feature->DisableAds(AdFormat::Interstitial);
  rig.feature->ShowInterstitialAd(nullptr, nullptr, failed, nullptr);
  rig.feature->DisableAds(AdFormat::RewardedVideo);
  // The same call as the first, now with another text: the switch is checked before the search for
  // a provider. No frame is stepped in this test, so the failure callbacks run inside the show
  // calls.
  rig.feature->ShowRewardedVideoAd(nullptr, nullptr, failed, nullptr);
  EXPECT_EQ(failures, (std::vector<std::string>{"No available AdProviders", "Interstitial not enabled", "RV not enabled"}));
}

// Adds a file-backed settings store in a temporary folder, so a stored opt-out stays within one
// rig. The folder is declared before the store because the store's path is built from it, and
// members are destroyed in reverse order. The destructor uninstalls the global pointer while the
// store still exists.
struct ConsentRig : AdLayerRig {
  yolkrise::testing::TempDir dir;
  engine::SettingsStore store{dir.Path() / "settings.json"};
  ConsentRig() { engine::SettingsStore::Install(&store); }
  ~ConsentRig() { engine::SettingsStore::Install(nullptr); }
  vantrel::ads::AdSdkInitializer& Initializer() { return feature->SdkInitializer(); }
  void StartSdk() {
    Initializer().InitializeSDKWithAdUnit("unit");
    // The SDK becomes ready over frames, and consent reaches it only then.
    Step(2);
  }
};

TEST(AdSdkInitializer, ConsentIsNeverGrantedUnasked) {
  ConsentRig rig;
  rig.StartSdk();
  EXPECT_EQ(rig.Sdk().CurrentConsent(), engine::ads::Consent::Undecided);
  EXPECT_EQ(rig.Sdk().ConsentCalls(), 0);
}

TEST(AdSdkInitializer, TheLastRequestBeforeTheSdkIsReadyStands) {
  ConsentRig rig;
  rig.Initializer().GrantConsent();
  // Neither request can reach the SDK yet. One consent call in total shows that the earlier grant
  // was replaced, not sent first and then revoked.
  rig.Initializer().RevokeConsent();
  rig.StartSdk();
  EXPECT_EQ(rig.Sdk().CurrentConsent(), engine::ads::Consent::Revoked);
  EXPECT_EQ(rig.Sdk().ConsentCalls(), 1);
}

TEST(AdSdkInitializer, AStoredPermanentOptOutRevokesAndTwoGrantsReachTheSdkOnce) {
  {  // one world at a time
    ConsentRig optedOut;
    // Written after the rig has installed its store and before the SDK starts, so that the start
    // finds the flag.
    vantrel::SettingsStoreUtility::SetBool(vantrel::ads::AdSdkInitializer::kPermanentlyOptedOutKey, true);
    optedOut.StartSdk();
    EXPECT_EQ(optedOut.Sdk().CurrentConsent(), engine::ads::Consent::Revoked);
  }

  ConsentRig granting;
  granting.StartSdk();
  granting.Initializer().GrantConsent();
  // Repeats a consent the SDK already has, so the call count stays at 1.
  granting.Initializer().GrantConsent();
  EXPECT_EQ(granting.Sdk().CurrentConsent(), engine::ads::Consent::Granted);
  EXPECT_EQ(granting.Sdk().ConsentCalls(), 1);
}

}  // namespace

namespace {

// Looks up one value of a named network, and gives an empty string when the network or the key is
// missing.
std::string NetworkValue(const engine::ads::SdkConfiguration& configuration, const std::string& network,
                         const std::string& key) {
  for (const auto& entry : configuration.networks)
    if (entry.name == network && entry.values.count(key)) return entry.values.at(key);
  return {};
}

TEST(MediatedNetworkSettings, TheKeysComeFromTheBuildSettingsFileAndNeverReachTheLog) {
  // Declared ahead of the rig so that it also catches what is logged during construction and
  // start-up.
  engine::LogCapture log;
  AdLayerRig rig;
  rig.feature->SdkInitializer().InitializeSDKWithAdUnit("unit");
  const auto keys = vantrel::ads::AdNetworkKeys::Load();
  // An empty key would equal the empty string NetworkValue gives for a missing entry, and the
  // comparison below would then prove nothing.
  ASSERT_FALSE(keys.AppLovinSdkKey.empty());
  const auto& configuration = rig.Sdk().Configuration();
  EXPECT_EQ(NetworkValue(configuration, "AppLovin", "sdkKey"), keys.AppLovinSdkKey);
  EXPECT_EQ(NetworkValue(configuration, "Mintegral", "appKey"), keys.MintegralAppKey);
  // Reads by position, so this check also depends on the order in which the networks are listed.
  EXPECT_EQ(configuration.networks[7].adapterConfigurationClass, "FyberAdapterConfiguration");
  for (const auto& line : log.Lines()) {
    EXPECT_EQ(line.text.find(keys.AppLovinSdkKey), std::string::npos);
    EXPECT_EQ(line.text.find(keys.MintegralAppKey), std::string::npos);
  }
}

TEST(MediatedNetworkSettings, AMissingSettingsFileLeavesTheNetworksWithoutKeys) {
  yolkrise::testing::TempDir elsewhere;
  // Points the asset path at an empty folder before Load runs, so no settings file is found. Load
  // still returns, with empty keys and a single log line.
  engine::Paths::SetStreamingAssetsPath(elsewhere.Path());
  engine::LogCapture log;
  const auto keys = vantrel::ads::AdNetworkKeys::Load();
  EXPECT_TRUE(keys.AppLovinSdkKey.empty());
  EXPECT_EQ(log.Count("settings are unreadable"), 1);
}

}  // namespace
