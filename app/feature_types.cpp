/*
 * Builds the table that ties feature names to classes, with a setup function where a feature needs
 * more than its defaults. Three entries have one: the configuration feature reads its default
 * file, analytics gets its networks, and live events gets the game's generator. The JSON files
 * come from the streaming assets folder, and a read error is logged and not passed on, so a
 * missing file does not stop the setup.
 */
#include "app/feature_types.hpp"

#include <memory>
#include <string>

#include "core/config/local_config_feature.hpp"
#include "core/config/shared_app_config.hpp"
#include "core/storage/json_file_reader.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/paths.hpp"
#include "engine/serialization/json_fields.hpp"
#include "events/liveevents/live_events_feature.hpp"
#include "events/liveevents/yolkrise_live_event.hpp"
#include "services/monetisation/analytics/analytics_feature.hpp"
#include "services/monetisation/analytics/facebook_analytics_network.hpp"
#include "services/monetisation/analytics/firebase_analytics_network.hpp"
#include "services/monetisation/analytics/localytics_analytics_network.hpp"
#include "services/monetisation/analytics/tenjin_analytics_network.hpp"
#include "services/monetisation/ads/vantads_feature.hpp"
#include "services/monetisation/purchases/billing_feature.hpp"
#include "services/monetisation/purchases/install_referrer_feature.hpp"
#include "services/online/backend/server_time_feature.hpp"
#include "services/online/crosspromo/cross_promo_feature.hpp"
#include "services/online/flights/flights_feature.hpp"
#include "services/online/location/location_feature.hpp"
#include "services/online/logs/log_features.hpp"
#include "services/online/logs/vantrel_analytics_network.hpp"
#include "services/online/notifications/remote_notification_feature.hpp"

namespace yolkrise::app {

namespace {

// The default configuration the data names; without it the feature falls back to the
// class defaults with its own warning.
void ReadDefaultConfiguration(vantrel::LocalConfigFeature& feature) {
  // Set before the early return, so the feature has a typed config object even when the data names
  // no file.
  feature.Config = std::make_shared<SharedAppConfig>();
  // Joined to the folder, an empty name would point at the folder itself and not at a file.
  if (feature.DefaultConfigFile.empty()) return;
  const auto file = engine::Paths::StreamingAssetsPath() / feature.DefaultConfigFile;
  try {
    // When ReadFile throws, the assignment does not happen and DefaultConfigData keeps the value
    // it had. JsonReadError is the one type caught; another exception would leave the setup
    // function.
    feature.DefaultConfigData = vantrel::runtime::JsonFileReader::ReadFile(file.string());
  } catch (const vantrel::runtime::JsonReadError& e) {
    engine::Log::Error(std::string("The default configuration is missing: ") + e.what());
  }
}

// The maker's network as "config/vantrel_analytics_network.json" sets it up; without the file
// it keeps its class defaults (no category is sent) and says so.
std::shared_ptr<vantrel::analytics::VantrelAnalyticsNetwork> MakeVantrelAnalyticsNetwork() {
  auto network = std::make_shared<vantrel::analytics::VantrelAnalyticsNetwork>();
  const auto file = engine::Paths::StreamingAssetsPath() / "config" / "vantrel_analytics_network.json";
  try {
    // Fills the network made above in place. The return below is also reached after a logged
    // JsonReadError, so the caller gets a network either way.
    vantrel::runtime::JsonFileReader::DeserializeConfigAsset(file.string(), *network);
  } catch (const vantrel::runtime::JsonReadError& e) {
    engine::Log::Error(std::string("The maker's analytics network has no configuration: ") + e.what());
  }
  return network;
}

// The five services, in the order each call reaches them.
void AddAnalyticsNetworks(vantrel::analytics::AnalyticsFeature& feature) {
  // Assigns a whole new list, so setting up the same feature twice would not double the networks.
  // The first entry has its own maker function because it reads a file; the other four start from
  // their defaults.
  feature.Networks = {
      MakeVantrelAnalyticsNetwork(),
      std::make_shared<vantrel::analytics::LocalyticsAnalyticsNetwork>(),
      std::make_shared<vantrel::analytics::TenjinAnalyticsNetwork>(),
      std::make_shared<vantrel::analytics::FirebaseAnalyticsNetwork>(),
      std::make_shared<vantrel::analytics::FacebookAnalyticsNetwork>(),
  };
}

}  // namespace

const vantrel::features::FeatureTypes& GameFeatureTypes() {
  using vantrel::features::FeatureTypes;
  // A local static is built once, on the first call, and lives until the program ends, so its
  // address can be handed out and kept while the game runs. The names are matched against data, so
  // renaming a class here must leave its string alone.
  static const FeatureTypes types({
      FeatureTypes::Of<vantrel::LocalConfigFeature>("LocalConfigFeature", ReadDefaultConfiguration),
      FeatureTypes::Of<vantrel::features::CrashLoggerFeature>("CrashLoggerFeature"),
      FeatureTypes::Of<vantrel::features::ErrorLogFeature>("ErrorLogFeature"),
      FeatureTypes::Of<vantrel::server_time::ServerTimeFeature>("ServerTimeFeature"),
      FeatureTypes::Of<vantrel::analytics::AnalyticsFeature>("AnalyticsFeature", AddAnalyticsNetworks),
      FeatureTypes::Of<vantrel::ads::VantadsFeature>("VantadsFeature"),
      FeatureTypes::Of<BillingFeature>("BillingFeature"),
      FeatureTypes::Of<InstallReferrerFeature>("InstallReferrerFeature"),
      FeatureTypes::Of<vantrel::flights::FlightsFeature>("FlightsFeature"),
      FeatureTypes::Of<vantrel::flights::VRAppUpdateFlightsFeature>("VRAppUpdateFlightsFeature"),
      FeatureTypes::Of<vantrel::location::LocationFeature>("LocationFeature"),
      FeatureTypes::Of<vantrel::RemoteNotificationFeature>("RemoteNotificationFeature"),
      FeatureTypes::Of<vantrel::cross_promo::CrossPromoFeature>("CrossPromoFeature"),
      // The game runs its own kind of event.
      FeatureTypes::Of<vantrel::live_events::LiveEventsFeature>(
          "LiveEventsFeature",
          [](vantrel::live_events::LiveEventsFeature& feature) {
            // Each feature set up this way gets a new generator, so two features would not share
            // one.
            feature.SetGenerator(std::make_shared<YolkriseLiveEventGenerator>());
          }),
  });
  return types;
}

}  // namespace yolkrise::app
