// The attribution network in the real game: what connects the SDK, which events reach it
// (the configuration's list, letter case aside, the launch too only when listed), the verified
// purchases reported by the purchases layer, and the player's refusal, which ends everything.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/config/shared_app_config.hpp"
#include "core/features/app_config_updated_event.hpp"
#include "core/observing/observer_hub.hpp"
#include "core/startup/game_context.hpp"
#include "engine/platform/android_bridge.hpp"
#include "engine/sdk/attribution_sdk.hpp"
#include "services/monetisation/analytics/analytics_feature.hpp"
#include "services/monetisation/analytics/analytics_manager.hpp"
#include "services/monetisation/analytics/tenjin_analytics_network.hpp"
#include "services/monetisation/analytics/user_consent_manager.hpp"
#include "services/monetisation/purchases/purchase_attribution.hpp"
#include "tests/support/game_session.hpp"

namespace {

using Strings = std::vector<std::string>;
using vantrel::analytics::AnalyticsEvent;
using vantrel::analytics::AnalyticsManager;
using vantrel::analytics::AnalyticsNetworkType;
using yolkrise::testing::GameSession;

class AttributionNetworkTest : public ::testing::Test {
 protected:
  // The recording SDK must be installed before the game starts, because the network connects
  // during start-up.
  void SetUp() override { engine::AttributionSdk::Install(sdk); }
  // Not part of SetUp, so that a test can prepare the device first. The list is replaced by one
  // enabled and one disabled name, which makes the tests independent of the shipped one.
  void StartGame() {
    game = std::make_unique<GameSession>([] {
      yolkrise::SharedAppConfig::LocalConfig()->TenjinEvents = {{"Level_Complete", true}, {"Game_Start", false}};
    });
    ASSERT_TRUE(game->StepUntilScene("GameScene", 10.0));
  }
  static void Send(const char* name) {
    const AnalyticsEvent event(name, "Gameplay");
    // The mask names every network, so whether the event reaches the SDK is left to the
    // attribution network's own filter.
    AnalyticsManager::LogEvent(&event, AnalyticsNetworkType::All);
  }
  // Returns the names in the order the SDK received them, spelled as they arrived there.
  Strings EventNames() const {
    Strings names;
    for (const engine::SdkCall& call : sdk->CallsNamed("event")) names.push_back(std::get<std::string>(*call.args.Find("name")));
    return names;
  }
  // Looks through the active networks of the running game, so StartGame has to come first. The
  // result is null if the network is not active, and the pointer remains owned by the feature's
  // list.
  static vantrel::analytics::TenjinAnalyticsNetwork* Network() {
    const auto feature = yolkrise::GameContext::FindFeature<vantrel::analytics::AnalyticsFeature>();
    for (const auto& network : feature->ActiveNetworks())
      if (auto* tenjin = dynamic_cast<vantrel::analytics::TenjinAnalyticsNetwork*>(network.get())) return tenjin;
    return nullptr;
  }

  std::shared_ptr<engine::RecordingAttributionSdk> sdk = std::make_shared<engine::RecordingAttributionSdk>();
  std::unique_ptr<GameSession> game;
};

TEST_F(AttributionNetworkTest, OnlyListedNamesReachTheSdkWhateverTheirCaseAndTheLaunchOnlyWhenListed) {
  StartGame();
  ASSERT_NE(Network(), nullptr);
  EXPECT_EQ(sdk->CallsNamed("connect").size(), 1u) << "connected once at start-up";
  // Drops the start-up calls, so the comparison below covers only what this test sends.
  sdk->Clear();
  for (const char* name : {"Level_Complete", "LEVEL_COMPLETE", "level_complete", "Game_Start", "App_Launch", "Other"})
    Send(name);
  // Case is ignored for matching but kept in what is sent. Game_Start is listed as false, and the
  // launch and Other are not listed at all, so none of them arrives.
  EXPECT_EQ(EventNames(), (Strings{"Level_Complete", "LEVEL_COMPLETE", "level_complete"}));

  // Added in lower case, while the event is sent as App_Launch, so the match again has to ignore
  // case. The notification makes the filter take in the longer list.
  yolkrise::SharedAppConfig::LocalConfig()->TenjinEvents.push_back({"app_launch", true});
  vantrel::observing::ObserverHub::NotifyObservers(vantrel::features::AppConfigUpdatedEvent{});
  sdk->Clear();
  Send("App_Launch");
  EXPECT_EQ(EventNames(), Strings{"App_Launch"});
}

TEST_F(AttributionNetworkTest, ADeferredLinkConnectsASecondTimeWithTheLink) {
  StartGame();
  AnalyticsManager::OnDeferredAppLinkFetched("yr://promo", AnalyticsNetworkType::Tenjin);
  const auto connects = sdk->CallsNamed("connect");
  // The link does not replace the connection made at start-up: the first call has no link and the
  // second one carries it.
  ASSERT_EQ(connects.size(), 2u);
  EXPECT_FALSE(connects[0].args.Contains("deep_link"));
  EXPECT_EQ(std::get<std::string>(*connects[1].args.Find("deep_link")), "yr://promo");

  // A network of its own, outside the feature, but using the same installed SDK, so the count goes
  // on from two.
  vantrel::analytics::TenjinAnalyticsNetwork manual;
  // Has to be set before Init, which would otherwise connect.
  manual.AutoInitialize = false;
  manual.Init();
  EXPECT_EQ(sdk->CallsNamed("connect").size(), 2u) << "without automatic start nothing connects";
  manual.OnDeferredAppLinkFetched("yr://late");
  // The link connects even where the automatic start is off, which brings the count from two to
  // three.
  EXPECT_EQ(sdk->CallsNamed("connect").size(), 3u);
}

// The desktop's social SDK finds the device profile's deferred link while the networks start.
TEST_F(AttributionNetworkTest, TheSocialNetworksDeferredLinkOfTheInstallConnectsASecondTime) {
  engine::DeviceProfile profile;
  profile.deferredAppLink = "yr://install-promo";
  // The profile must be overridden before the game starts, as the link is looked up while the
  // networks start.
  engine::DeviceProfile::SetOverride(profile);
  StartGame();
  const auto connects = sdk->CallsNamed("connect");
  ASSERT_EQ(connects.size(), 2u);
  EXPECT_EQ(std::get<std::string>(*connects[1].args.Find("deep_link")), "yr://install-promo");
}

TEST_F(AttributionNetworkTest, AVerifiedPurchaseIsRecordedAndItsReceiptIsLoggedOnlyByItsTail) {
  StartGame();
  vantrel::billing::SkuDetails details;
  details.SkuID = "com.vantrel.yolkrise.coins_1";
  details.PriceLocalized = 120.0;
  details.PriceCurrencyCode = "JPY";
  // Leaves only the lines of the transaction for the check of the log at the end.
  game->log.Clear();
  vantrel::billing::PurchaseAttribution::LogTransaction(details, "receipt-secret-ABC123", "sig-XYZ789");
  const auto purchases = sdk->CallsNamed("transaction");
  ASSERT_EQ(purchases.size(), 1u);
  const auto& args = purchases[0].args;
  EXPECT_EQ(std::get<std::string>(*args.Find("product_id")), "com.vantrel.yolkrise.coins_1");
  EXPECT_EQ(std::get<std::string>(*args.Find("currency")), "JPY");
  // The purchase details carry no quantity here; one unit is reported, at the full localised price
  // of 120.
  EXPECT_EQ(std::get<std::int32_t>(*args.Find("quantity")), 1);
  EXPECT_DOUBLE_EQ(std::get<double>(*args.Find("unit_price")), 120.0);
  // The argument is left out altogether, not sent as an empty string.
  EXPECT_FALSE(args.Contains("transaction_id"));
  EXPECT_EQ(std::get<std::string>(*args.Find("receipt")), "receipt-secret-ABC123");
  EXPECT_EQ(std::get<std::string>(*args.Find("signature")), "sig-XYZ789");
  // The SDK needs the complete receipt, but the log must not show its beginning.
  EXPECT_FALSE(game->log.Contains("receipt-secret"));
}

TEST_F(AttributionNetworkTest, ARefusalOptsOutOnceAndNothingMoreReachesTheSdkThatRun) {
  StartGame();
  vantrel::UserConsentManager::UpdateAcceptedCountryCodes("all");
  vantrel::UserConsentManager::UpdateUserProvidedConsent(false);
  // The opt-out is the last call the SDK receives for the refusal.
  EXPECT_EQ(sdk->CallNames().back(), "opt_out");
  sdk->Clear();
  // A later consent does not bring the network back within this run, and a second refusal does not
  // opt out again.
  vantrel::UserConsentManager::UpdateUserProvidedConsent(true);
  vantrel::UserConsentManager::UpdateUserProvidedConsent(false);
  Send("Level_Complete");
  AnalyticsManager::OnDeferredAppLinkFetched("yr://promo", AnalyticsNetworkType::Tenjin);
  // Event, link and purchase are the three ways into the SDK tried here, and the empty call list
  // below covers them together with both consent changes.
  vantrel::billing::PurchaseAttribution::LogTransaction({}, "receipt", "signature");
  EXPECT_EQ(sdk->CallNames(), Strings{});
  EXPECT_TRUE(vantrel::analytics::TenjinAnalyticsNetwork::ConsentRefused());
}

}  // namespace
