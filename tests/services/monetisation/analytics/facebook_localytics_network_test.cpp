// The Facebook and Localytics networks with their SDK and plug-in stand-ins: what waits for
// the social SDK, where its deferred link goes, which devices Localytics leaves out, and the
// player's refusal, after which neither sends anything more that run.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/facades/error_logger.hpp"
#include "core/threading/global_dispatcher.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/android_bridge.hpp"
#include "engine/platform/vibration.hpp"
#include "engine/sdk/social_sdk.hpp"
#include "services/monetisation/analytics/analytics_manager.hpp"
#include "services/monetisation/analytics/facebook_analytics_network.hpp"
#include "services/monetisation/analytics/localytics_analytics_network.hpp"
#include "services/monetisation/analytics/user_consent_manager.hpp"

namespace {

using Strings = std::vector<std::string>;
using vantrel::analytics::AnalyticsEvent;
using vantrel::analytics::AnalyticsNetworkType;

// Hears which deferred links reach it.
class LinkHearingNetwork final : public vantrel::analytics::AnalyticsNetwork {
 public:
  using AnalyticsNetwork::AnalyticsNetwork;
  // Stores its own copy of the text, since the view need not outlive the call.
  void OnDeferredAppLinkFetched(std::string_view url) override { links.emplace_back(url); }
  Strings links;

 protected:
  void LogEventToNetwork(AnalyticsEvent&, double) override {}
};

// Keeps the error name and the "message" attribute of each report. Null attributes give an empty
// message, and a map without that key gains an empty entry, because operator[] inserts it.
struct CountingErrorLogger final : vantrel::analytics::IErrorLogger {
  std::vector<std::pair<std::string, std::string>> reports;
  void LogError(const std::string& error, std::map<std::string, std::string>* attributes) override {
    reports.emplace_back(error, attributes ? (*attributes)["message"] : "");
  }
};

// The event is a local that is gone when this returns, so a network that holds an event back for
// later cannot rely on this object still being there.
void SendTo(vantrel::analytics::AnalyticsNetwork& network, const char* name, engine::AnalyticsAttributes data = {}) {
  AnalyticsEvent event(name, "Gameplay", std::move(data));
  network.LogEvent(event, 0.0);
}

class FacebookNetworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vantrel::threading::GlobalDispatcher::Init();
    engine::SocialSdk::Install(sdk);
  }
  // Lists the names of the recorded "event" calls in the order they were made, which is what lets
  // a test see held events following a newer one.
  Strings Events() const {
    Strings names;
    for (const auto& call : sdk->CallsNamed("event")) names.push_back(std::get<std::string>(*call.args.Find("name")));
    return names;
  }
  std::shared_ptr<engine::RecordingSocialSdk> sdk = std::make_shared<engine::RecordingSocialSdk>();
  vantrel::analytics::FacebookAnalyticsNetwork network;
};

TEST_F(FacebookNetworkTest, EventsWaitForTheSdkAndTheDeferredLinkReachesOnlyTheAttributionNetwork) {
  auto tenjin = std::make_shared<LinkHearingNetwork>("Tenjin", AnalyticsNetworkType::Tenjin);
  auto firebase = std::make_shared<LinkHearingNetwork>("Firebase", AnalyticsNetworkType::Firebase);
  // The link is fetched while FinishInit runs, so the networks that could receive it have to be
  // set before then.
  vantrel::analytics::AnalyticsManager::SetNetworks({tenjin, firebase});
  sdk->deferredAppLink = "yr://promo";
  network.Init();
  SendTo(network, "early");
  EXPECT_TRUE(Events().empty());
  sdk->FinishInit();
  // Finishing the start does not send the held event: no "event" call is among these three.
  EXPECT_EQ(sdk->CallNames(), (Strings{"init", "activate", "fetch_deferred_app_link"}));
  EXPECT_EQ(tenjin->links, Strings{"yr://promo"});
  EXPECT_TRUE(firebase->links.empty());
  SendTo(network, "late");
  // The next event after the start releases the held ones and goes out ahead of them, so "late"
  // comes before "early".
  EXPECT_EQ(Events(), (Strings{"late", "early"}));
}

TEST_F(FacebookNetworkTest, ANamelessParameterIsLeftOutAndReportedOncePerRun) {
  CountingErrorLogger errors;
  vantrel::analytics::ErrorLogger::Register(&errors);
  network.Init();
  sdk->FinishInit();
  // Both events carry the same nameless parameter. Both are still sent without it, but the error
  // is reported for "x" alone.
  for (const char* name : {"x", "y"}) {
    engine::AnalyticsAttributes data;
    data.Set("", "lost");
    data.Set("kept", 3);
    SendTo(network, name, data);
  }
  const auto events = sdk->CallsNamed("event");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(std::get<std::string>(*events[0].args.Find("kept")), "3");
  // The recorded arguments include the event's name, so two means the name and "kept". The number
  // 3 was turned into text on the way.
  EXPECT_EQ(events[0].args.Size(), 2u);
  ASSERT_EQ(errors.reports.size(), 1u);
  EXPECT_EQ(errors.reports[0], (std::pair<std::string, std::string>{"Failed log event.", "name=x; category=Gameplay"}));
  // The logger is a local of this test, so the static ErrorLogger has to let go of its address
  // before the test returns.
  vantrel::analytics::ErrorLogger::Register(nullptr);
}

TEST_F(FacebookNetworkTest, ARefusalTurnsTheAutomaticEventsOffAndStopsTheGamesOwn) {
  network.Init();
  sdk->FinishInit();
  vantrel::UserConsentManager::UpdateAcceptedCountryCodes("all");
  vantrel::UserConsentManager::UpdateUserProvidedConsent(false);
  // The SDK's own automatic events have a switch of their own, and the refusal reaches it at once.
  // The game's events are stopped separately, as the send below checks.
  EXPECT_EQ(sdk->CallNames().back(), "auto_log");
  SendTo(network, "after");
  EXPECT_TRUE(Events().empty());
}

TEST(LocalyticsDevice, OldAndroidAndAFewModelsAreLeftOut) {
  struct Case {
    const char* version;
    const char* model;
    bool excluded;
  };
  // Version 20 is out and 21 is in. For models, "S4Z" is out with or without ADVAN in front, yet
  // "GALAXY S4Z" stays in, so finding the code somewhere in the name is not enough. "ADVAN X1"
  // stays in, so neither is the maker's name. Lower-case spellings match too, an empty version
  // does not save a listed model, and an unreadable version does not exclude a Pixel.
  for (const Case c : {Case{"20", "Pixel", true}, Case{"21", "Pixel", false}, Case{"33", "ADVAN S4Z PLUS", true},
                       Case{"33", "S4Z", true}, Case{"33", "GALAXY S4Z", false}, Case{"33", "advan 5059x", true},
                       Case{"33", "ADVAN X1", false}, Case{"", "s7c", true}, Case{"abc", "Pixel", false}})
    EXPECT_EQ(vantrel::analytics::LocalyticsAnalyticsNetwork::IsDeviceExcluded(c.version, c.model), c.excluded)
        << c.version << " " << c.model;
}

// Two records are kept: the plug-in's list of called methods, and the text of each tagged event. A
// test can thus tell a call that was held back from one that went out with other content.
class LocalyticsNetworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The first argument has to be a string, the event as JSON text; std::get throws for any other
    // type.
    plugin->On("tagEvent", [this](const std::vector<engine::AndroidValue>& arguments) -> engine::AndroidValue {
      tagged.push_back(std::get<std::string>(arguments.at(0)));
      return {};
    });
    // These methods get no handler of their own, as the tests look only at whether they were
    // called.
    for (const char* method : {"setCustomDimension", "setPrivacyOptedOut", "pauseDataUploading"})
      plugin->On(method, nullptr);
    engine::AndroidBridge::Install(vantrel::analytics::LocalyticsAnalyticsNetwork::kPluginClass, plugin);
  }
  std::shared_ptr<engine::ScriptedAndroidPlugin> plugin = std::make_shared<engine::ScriptedAndroidPlugin>();
  Strings tagged;
  vantrel::analytics::LocalyticsAnalyticsNetwork network;
};

TEST_F(LocalyticsNetworkTest, AnEventGoesAsItsJsonTextAndOldAndroidSendsOnlyItsSwitches) {
  // The lowest version that is still let through, so the event has to reach the plug-in.
  engine::SystemVersion::SetOverride("21");
  network.Init();
  engine::AnalyticsAttributes data;
  data.Set("level_id", 4);
  data.Set("", "dropped");
  SendTo(network, "Game_Start", data);
  ASSERT_EQ(tagged.size(), 1u);
  const auto map = nlohmann::json::parse(tagged[0]);
  EXPECT_EQ(map["Name"], "Game_Start");
  // The attributes are JSON text inside the outer JSON, a string and not an object. The number 4
  // has become "4" in it and the nameless entry is gone, while CustomerValueIncrease below stays a
  // number.
  EXPECT_EQ(map["Attributes"], R"({"level_id":"4"})");
  EXPECT_EQ(map["CustomerValueIncrease"], 0);
}

TEST_F(LocalyticsNetworkTest, OnAndroidTwentyNothingButTheSwitchesGoesAndTheLineSaysWhy) {
  engine::SystemVersion::SetOverride("20");
  // Capturing starts before Init, so the line is caught whether the start or a later call writes
  // it.
  const engine::LogCapture log;
  network.Init();
  SendTo(network, "Game_Start");
  network.SetCustomDimension(0, "3");
  network.SetPrivacyOptedOut(false);
  network.PauseDataUploading(true);
  EXPECT_TRUE(tagged.empty());
  // The event and the custom dimension are held back on this version, but the two switches still
  // reach the plug-in.
  EXPECT_EQ(plugin->Calls(), (Strings{"setPrivacyOptedOut", "pauseDataUploading"}));
  EXPECT_TRUE(log.Contains("This is not logging on localytics! Android version: 20"));
}

TEST_F(LocalyticsNetworkTest, ARefusalOptsThePluginOutAndNothingOptsItBackIn) {
  network.Init();
  vantrel::UserConsentManager::UpdateAcceptedCountryCodes("all");
  vantrel::UserConsentManager::UpdateUserProvidedConsent(false);
  // The one call comes from the refusal itself; Init made none.
  EXPECT_EQ(plugin->Calls(), Strings{"setPrivacyOptedOut"});
  SendTo(network, "Game_Start");
  network.SetCustomDimension(0, "3");
  network.SetPrivacyOptedOut(false);
  network.PauseDataUploading(false);
  // Still the same single call: after the refusal the event and the dimension are held back, and
  // so are both switches, which had passed even on the version that was left out.
  EXPECT_EQ(plugin->Calls(), Strings{"setPrivacyOptedOut"});
  EXPECT_TRUE(tagged.empty());
}

}  // namespace
