// The Firebase network with its SDKs' fakes: the readiness reported on the SDK's own thread
// and taken on the main thread, what waits for it (events, dimensions, breadcrumbs, cloud
// messaging), and the player's refusal, after which nothing more reaches either SDK.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/facades/app_info.hpp"
#include "core/facades/cloud_messaging.hpp"
#include "core/facades/cloud_messaging_enabler.hpp"
#include "core/threading/global_dispatcher.hpp"
#include "engine/log/log.hpp"
#include "engine/messaging/cloud_messaging_sdk.hpp"
#include "engine/platform/build_flags.hpp"
#include "engine/sdk/analytics_sdk.hpp"
#include "services/monetisation/analytics/firebase_analytics_network.hpp"
#include "services/monetisation/analytics/user_consent_manager.hpp"

namespace {

using Strings = std::vector<std::string>;
using vantrel::analytics::AnalyticsEvent;
using vantrel::analytics::FirebaseAnalyticsNetwork;
using vantrel::threading::GlobalDispatcher;

// Splits becoming ready into its two halves: the SDK's answer, which only posts, and the
// dispatcher's queue, which a test runs by hand to play the main thread. Between them a test can
// look at the state in which the answer is known but not yet taken.
class FirebaseNetworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GlobalDispatcher::Init();
    vantrel::AppInfo::SetUdid("device-7");
    engine::AnalyticsSdk::Install(analytics);
    engine::AnalyticsSdk::Install(crashes);
    engine::messaging::CloudMessagingSdk::Install(messaging);
    network.Init();
  }
  void Log(const char* name, engine::AnalyticsAttributes data = {}) {
    AnalyticsEvent event(name, "Gameplay", std::move(data));
    network.LogEvent(event, 0.0);
  }
  // Answers the check and takes the answer in one go. With false, the status text is the part that
  // appears in the logged failure line.
  void BecomeReady(bool available = true) {
    analytics->AnswerDependencyCheck(available, available ? "Available" : "UnavailableMissing");
    GlobalDispatcher::RunQueue();
  }
  Strings EventNames() const {
    Strings names;
    for (const engine::SdkCall& call : analytics->CallsNamed("event")) names.push_back(std::get<std::string>(*call.args.Find("name")));
    return names;
  }
  // Reads an argument as text; std::get throws if the value was recorded with another type.
  static std::string Arg(const engine::SdkCall& call, const char* name) { return std::get<std::string>(*call.args.Find(name)); }

  std::shared_ptr<engine::RecordingAnalyticsSdk> analytics = std::make_shared<engine::RecordingAnalyticsSdk>();
  std::shared_ptr<engine::RecordingCrashReportingSdk> crashes = std::make_shared<engine::RecordingCrashReportingSdk>();
  std::shared_ptr<engine::messaging::RecordingCloudMessaging> messaging =
      std::make_shared<engine::messaging::RecordingCloudMessaging>();
  FirebaseAnalyticsNetwork network;
};

TEST_F(FirebaseNetworkTest, WhatCameBeforeTheSdkWasReadyFollowsTheFirstEventAfterIt) {
  ASSERT_TRUE(analytics->CheckPending());
  Log("first");
  Log("second");
  network.SetCustomDimension(0, "flight-1");
  // A second value for the same dimension replaces the waiting one, so two properties arrive and
  // not three, and the first of them carries "flight-2".
  network.SetCustomDimension(0, "flight-2");
  // Index 0 goes out under the name FlightDimension; 9 has no name of its own and goes out as "9".
  network.SetCustomDimension(9, "odd");
  // This static overload takes a plain text and leaves a breadcrumb with crash reporting. The
  // member of the same name sends an analytics event.
  FirebaseAnalyticsNetwork::LogEvent("crumb before");
  vantrel::analytics::CloudMessaging::InitializeCloudMessaging();
  EXPECT_EQ(messaging->StartCalls(), 0);

  // The answer has been given, but the queue has not run, so the network must still look unready
  // and no event may have gone.
  analytics->AnswerDependencyCheck(true, "Available");
  EXPECT_FALSE(FirebaseAnalyticsNetwork::IsInitialized()) << "the SDK's thread only posts";
  EXPECT_TRUE(EventNames().empty());
  GlobalDispatcher::RunQueue();
  ASSERT_TRUE(FirebaseAnalyticsNetwork::IsInitialized());
  EXPECT_EQ(messaging->StartCalls(), 1) << "messaging asked for before starts at readiness";

  const auto properties = analytics->CallsNamed("user_property");
  ASSERT_EQ(properties.size(), 2u);
  EXPECT_EQ(Arg(properties[0], "name"), "FlightDimension");
  EXPECT_EQ(Arg(properties[0], "value"), "flight-2");
  EXPECT_EQ(Arg(properties[1], "name"), "9");
  EXPECT_EQ(Arg(analytics->CallsNamed("user_id").at(0), "id"), "device-7");
  EXPECT_EQ(Arg(crashes->CallsNamed("user_id").at(0), "id"), "device-7");
  Strings keys;
  for (const auto& call : crashes->CallsNamed("key")) keys.push_back(Arg(call, "key") + "=" + Arg(call, "value"));
  ASSERT_EQ(keys.size(), 3u);
  // Only the key is checked here, not the value behind it.
  EXPECT_EQ(keys[0].rfind("UDID=", 0), 0u);
  EXPECT_EQ(keys[2], engine::kIsDebugBuild ? "Debug=YES" : "Debug=NO");

  Log("third");
  // Readiness sends the waiting dimensions and starts messaging, but held events wait for the next
  // event. That one goes first and the held ones follow in their own order.
  EXPECT_EQ(EventNames(), (Strings{"third", "first", "second"}));
  FirebaseAnalyticsNetwork::LogEvent("crumb after");
  Strings crumbs;
  for (const auto& call : crashes->CallsNamed("breadcrumb")) crumbs.push_back(Arg(call, "text"));
  // Breadcrumbs behave like events: the new one goes first and releases the one from before.
  EXPECT_EQ(crumbs, (Strings{"crumb after", "crumb before"}));
  vantrel::analytics::CloudMessaging::InitializeCloudMessaging();
  // One start came at readiness and this is the second, so a repeated request is passed on and not
  // swallowed.
  EXPECT_EQ(messaging->StartCalls(), 2) << "after readiness it starts at once";
}

// Refuses unless a case turns it on.
struct FirebaseNetworkTestGate final : vantrel::analytics::ICloudMessagingEnabler {
  bool allows = false;
  bool CanInitializeCloudMessaging() const override { return allows; }
};

// The game's gate, read when the network starts, decides whether messaging starts with
// analytics; without a gate it waits to be asked.
TEST(FirebaseNetworkGateTest, TheGateReadAtTheStartDecidesWhetherMessagingStartsAtReadiness) {
  struct Case {
    bool gateSet;
    bool allows;
    int starts;
  };
  // No gate gives 0 starts, a gate that refuses gives 0, and a gate that allows gives 1. The first
  // two look alike from here, so the trace names the failing case.
  for (const Case c : {Case{false, false, 0}, Case{true, false, 0}, Case{true, true, 1}}) {
    SCOPED_TRACE(::testing::Message() << "gate " << c.gateSet << ", allows " << c.allows);
    GlobalDispatcher::Init();
    auto analytics = std::make_shared<engine::RecordingAnalyticsSdk>();
    auto messaging = std::make_shared<engine::messaging::RecordingCloudMessaging>();
    engine::AnalyticsSdk::Install(analytics);
    engine::AnalyticsSdk::Install(std::make_shared<engine::RecordingCrashReportingSdk>());
    engine::messaging::CloudMessagingSdk::Install(messaging);
    FirebaseNetworkTestGate gate;
    gate.allows = c.allows;
    // Has to come before Init, since a gate registered later would miss the moment it is read. The
    // gate is handed over by address and is a local of this loop.
    vantrel::analytics::CloudMessagingEnabler::Register(c.gateSet ? &gate : nullptr);
    {
      // The inner block ends the network while its gate is still alive and registered; the gate is
      // taken out after that.
      FirebaseAnalyticsNetwork network;
      network.Init();
      analytics->AnswerDependencyCheck(true, "Available");
      GlobalDispatcher::RunQueue();
      EXPECT_EQ(messaging->StartCalls(), c.starts);
    }
    vantrel::analytics::CloudMessagingEnabler::Register(nullptr);
  }
}

TEST_F(FirebaseNetworkTest, ParametersGoAsTextAndOneWithoutANameIsLeftOutWithALine) {
  BecomeReady();
  // Capturing begins after readiness, so the line found below comes from sending the event and not
  // from the start.
  const engine::LogCapture log;
  engine::AnalyticsAttributes data;
  data.Set("level_id", 12);
  data.Set("", "nameless");
  data.Set("victory", engine::AnalyticsValue(true));
  Log("Game_Complete", data);
  const auto events = analytics->CallsNamed("event");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(Arg(events[0], "level_id"), "12");
  // A true value is written with a capital letter, and the number above arrives as text.
  EXPECT_EQ(Arg(events[0], "victory"), "True");
  EXPECT_EQ(events[0].args.Size(), 3u) << "name, level_id and victory only";
  EXPECT_TRUE(log.Contains("Failed log event. name=Game_Complete; category=Gameplay"));
}

TEST_F(FirebaseNetworkTest, AfterARefusalNothingReachesAnalyticsOrCrashReporting) {
  // Waits because the SDK is not ready yet. The refusal comes while it is held, and it must not
  // slip out at readiness or behind a later event.
  Log("held");
  vantrel::UserConsentManager::UpdateAcceptedCountryCodes("all");
  vantrel::UserConsentManager::UpdateUserProvidedConsent(false);
  EXPECT_EQ(analytics->CallNames().back(), "collection");
  // The switch is all crash reporting has heard so far, as its user id and keys wait for
  // readiness.
  EXPECT_EQ(crashes->CallNames(), Strings{"collection"});
  // Empties both records, so the loops below judge only the calls made after the refusal.
  analytics->Clear();
  crashes->Clear();

  BecomeReady();
  // Agreeing again does not reopen anything in this run, as the event, dimension and breadcrumb
  // after it show.
  vantrel::UserConsentManager::UpdateUserProvidedConsent(true);
  Log("after");
  network.SetCustomDimension(2, "5");
  FirebaseAnalyticsNetwork::LogEvent("crumb");
  vantrel::analytics::CloudMessaging::InitializeCloudMessaging();
  // Analytics may still get other calls, so just the three that carry player data are ruled out.
  // Crash reporting is held tighter: nothing but its collection switch may appear.
  for (const engine::SdkCall& call : analytics->Calls())
    EXPECT_FALSE(call.call == "event" || call.call == "user_id" || call.call == "user_property") << call.call;
  for (const engine::SdkCall& call : crashes->Calls()) EXPECT_EQ(call.call, "collection") << call.call;
  EXPECT_EQ(messaging->StartCalls(), 0);
}

TEST_F(FirebaseNetworkTest, AFailedDependencyCheckLeavesTheNetworkHoldingItsEvents) {
  // Set up before the answer, because the failure line is written while the answer is taken.
  const engine::LogCapture log;
  BecomeReady(false);
  EXPECT_TRUE(log.Contains("Could not resolve all Firebase dependencies: UnavailableMissing"));
  Log("kept");
  EXPECT_FALSE(FirebaseAnalyticsNetwork::IsInitialized());
  EXPECT_TRUE(EventNames().empty());
  // The event is neither sent nor thrown away: it stays in the cache.
  EXPECT_EQ(network.CachedEvents().size(), 1u);
}

}  // namespace
