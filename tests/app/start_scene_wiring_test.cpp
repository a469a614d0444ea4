// The shipped start scene's data: the flights' game events wired to the configuration
// manager, so that a remote configuration takes effect in the run that receives it, and the
// game context's feature list.
#include <gtest/gtest.h>

#include "core/config/config_manager_component.hpp"
#include "core/config/local_config_feature.hpp"
#include "core/config/object_variable.hpp"
#include "core/config/shared_app_config.hpp"
#include "core/features/app_config_updated_event.hpp"
#include "core/game_events/game_event.hpp"
#include "core/game_events/game_event_listener_component.hpp"
#include "core/observing/observer_hub.hpp"
#include "core/startup/game_context.hpp"
#include "engine/platform/build_flags.hpp"
#include "engine/scene/resources.hpp"
#include "events/liveevents/live_events_feature.hpp"
#include "services/monetisation/ads/vantads_feature.hpp"
#include "services/monetisation/purchases/billing_feature.hpp"
#include "services/online/backend/server_time_feature.hpp"
#include "services/online/crosspromo/cross_promo_feature.hpp"
#include "services/online/flights/flights_feature.hpp"
#include "services/online/location/location_feature.hpp"
#include "services/online/logs/log_features.hpp"
#include "services/online/notifications/remote_notification_feature.hpp"
#include "services/monetisation/purchases/install_referrer_feature.hpp"
#include "engine/threading/thread_pool.hpp"
#include "services/monetisation/analytics/analytics_feature.hpp"
#include "tests/support/game_session.hpp"

namespace {

using vantrel::runtime::GameEvent;
using vantrel::runtime::GameEventListenerComponent;

TEST(StartSceneWiring, TheFlightsEventsReachTheConfigurationManagerThroughAGameEventListener) {
  yolkrise::testing::GameSession game;
  ASSERT_TRUE(game.StepUntilScene("GameScene", 30.0));

  // What the data wired: each flights event to its handler of the configuration manager.
  auto* listener = game.World().FindObjectOfType<GameEventListenerComponent>();
  ASSERT_NE(listener, nullptr);
  auto* manager = game.World().FindObjectOfType<vantrel::ConfigManagerComponent>();
  ASSERT_EQ(listener->Events.size(), 2u);
  const struct {
    const char* event;
    const char* method;
  } wired[] = {{"Events/FlightsRequestCompleteEvent", "OnFlightsSuccess"},
               {"Events/FlightsRequestFailedEvent", "OnFlightsFail"}};
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(wired[i].method);
    const auto& info = listener->Events[i];
    EXPECT_EQ(info.Event.Path(), wired[i].event);
    ASSERT_EQ(info.Response.size(), 1u);
    EXPECT_EQ(info.Response[0].Target(), manager);
    EXPECT_EQ(info.Response[0].Method(), wired[i].method);
    EXPECT_EQ(info.Owner.Get(), &manager->GetGameObject());
  }

  // A delivery raised as the flights feature raises it is merged and announced.
  int notified = 0;
  vantrel::observing::Observer<vantrel::features::AppConfigUpdatedEvent> observer{
      [&](const vantrel::features::AppConfigUpdatedEvent&) { ++notified; }};
  vantrel::observing::ObserverHub::AddObserver<vantrel::features::AppConfigUpdatedEvent>(observer);
  vantrel::ObjectVariable delivered;
  delivered.Value = engine::serialization::Json::parse(R"({"FlightVersion": 41, "GameConfig": {"SkipLevelInterval": 9}})");
  engine::Resources::Load<GameEvent>("Events/FlightsRequestCompleteEvent")->Raise(&delivered);
  engine::ThreadPool::Shared().WaitIdle();
  game.Step(2);  // the merge comes back on the main thread
  EXPECT_EQ(yolkrise::SharedAppConfig::LocalConfig()->FlightVersion, 41);
  EXPECT_EQ(yolkrise::SharedAppConfig::LocalConfig()->GameConfig.SkipLevelInterval, 9);
  EXPECT_EQ(notified, 1);
  vantrel::observing::ObserverHub::RemoveObserver<vantrel::features::AppConfigUpdatedEvent>(observer);

  vantrel::StringVariable error;
  error.Value = "timeout";
  engine::Resources::Load<GameEvent>("Events/FlightsRequestFailedEvent")->Raise(&error);
  // The manager's tagged warning is a development-build line.
  EXPECT_EQ(game.log.Count("Flights failed: timeout"), engine::kIsDebugBuild ? 1 : 0);
}

TEST(StartSceneWiring, TheGameContextsFeaturesComeFromTheStartScenesData) {
  yolkrise::testing::GameSession game;
  ASSERT_TRUE(game.StepUntilScene("GameScene", 30.0));
  ASSERT_NE(yolkrise::GameContext::Instance(), nullptr);
  const auto& list = yolkrise::GameContext::Instance()->Features();
  ASSERT_TRUE(list);
  EXPECT_TRUE(list->Awoke());
  // The local configuration first, then the crash and error reports (so that they hear the
  // rest start), the server time, the game's and the app update's flights, the location, the
  // remote notifications, the analytics, the advert layer, the purchases, the install referrer,
  // the cross-promotion and last the live events.
  ASSERT_EQ(list->Features.size(), 14u);
  const auto* crashes = dynamic_cast<const vantrel::features::CrashLoggerFeature*>(list->Features[1].get());
  ASSERT_NE(crashes, nullptr);
  EXPECT_TRUE(crashes->IsEnabled());
  EXPECT_TRUE(crashes->SendReportsInReleaseMode());
  EXPECT_EQ(crashes->SubmitCrashLogServiceAndroid.Config.ServicePath, "vantrelLogs/submitCrash.php");
  EXPECT_NE(dynamic_cast<const vantrel::features::ErrorLogFeature*>(list->Features[2].get()), nullptr);
  EXPECT_NE(dynamic_cast<const vantrel::server_time::ServerTimeFeature*>(list->Features[3].get()), nullptr);
  EXPECT_NE(dynamic_cast<const vantrel::flights::FlightsFeature*>(list->Features[4].get()), nullptr);
  EXPECT_NE(dynamic_cast<const vantrel::flights::VRAppUpdateFlightsFeature*>(list->Features[5].get()), nullptr);
  EXPECT_NE(dynamic_cast<const vantrel::location::LocationFeature*>(list->Features[6].get()), nullptr);
  EXPECT_NE(dynamic_cast<const vantrel::RemoteNotificationFeature*>(list->Features[7].get()), nullptr);
  const auto* analytics = dynamic_cast<const vantrel::analytics::AnalyticsFeature*>(list->Features[8].get());
  ASSERT_NE(analytics, nullptr);
  EXPECT_EQ(analytics->ActiveNetworks().size(), 5u);  // the maker's backend, Tenjin, Firebase, Facebook, Localytics
  EXPECT_NE(dynamic_cast<const vantrel::ads::VantadsFeature*>(list->Features[9].get()), nullptr);
  EXPECT_NE(dynamic_cast<const yolkrise::BillingFeature*>(list->Features[10].get()), nullptr);
  EXPECT_NE(dynamic_cast<const yolkrise::InstallReferrerFeature*>(list->Features[11].get()), nullptr);
  const auto* crossPromo = dynamic_cast<const vantrel::cross_promo::CrossPromoFeature*>(list->Features[12].get());
  ASSERT_NE(crossPromo, nullptr);
  EXPECT_EQ(crossPromo->GetVRDeals.Config.ServicePath, "vantrelCrossPromo/getData.php");
  const auto* liveEvents = dynamic_cast<const vantrel::live_events::LiveEventsFeature*>(list->Features[13].get());
  ASSERT_NE(liveEvents, nullptr);
  EXPECT_TRUE(liveEvents->IsEnabled());
  EXPECT_TRUE(liveEvents->_AutoRefreshOnLoadingFailed);
  EXPECT_EQ(liveEvents->_MaxLoadingRetryAttempts, 2);
  const auto* local = dynamic_cast<const vantrel::LocalConfigFeature*>(list->Features[0].get());
  ASSERT_NE(local, nullptr);
  EXPECT_TRUE(local->IsEnabled());
  EXPECT_EQ(local->DefaultConfigFile, "config/default_config.json");
  EXPECT_FALSE(local->DefaultConfigData.empty());
  EXPECT_EQ(local->Instance().get(), yolkrise::SharedAppConfig::LocalConfig());
  EXPECT_EQ(game.log.CountAtLeast(engine::LogLevel::Warning), 0) << "the start scene's data reads cleanly";
}

}  // namespace
