#pragma once

#include <string>

#include "core/features/feature.hpp"
#include "core/game_events/game_event.hpp"
#include "engine/scene/asset_ref.hpp"
#include "engine/serialization/json_fwd.hpp"
#include "services/online/backend/service.hpp"
#include "services/online/flights/flights_client.hpp"

namespace vantrel::flights {

/// The part both flights features share: a request at start-up and on every resume, the
/// delivered data raised as `FlightsRequestCompleteEvent` (an `ObjectVariable`), a failure as
/// `FlightsRequestFailedEvent` (a `StringVariable`). The endpoint's host comes from the
/// deployment settings (`BackendSettings`) under the feature's endpoint name.
class FlightsFeatureBase : public features::Feature, public features::IResumable {
 public:
  Service GetFlightData;
  /// Sent instead of the application's name when not empty.
  std::string OverridenAppName;
  engine::AssetRef<runtime::GameEvent> FlightsRequestCompleteEvent;
  engine::AssetRef<runtime::GameEvent> FlightsRequestFailedEvent;

  ~FlightsFeatureBase() override;
  features::IFeature* Init(features::IContext& context) override;
  void OnResume() override;
  /// The feature's request (nothing while disabled).
  void RequestServerData();

 protected:
  virtual FlightsChannel& Channel() const = 0;
  /// The endpoint's name in the deployment settings.
  virtual const char* EndpointName() const = 0;
  /// The name, version and flight this feature sends.
  virtual std::string AppName() const = 0;
  virtual std::string Version() const = 0;
  virtual std::string Flight() const = 0;

 private:
  void HandleData(const engine::serialization::Json& data);
  void HandleFailure(const std::string& message);
  FlightsChannel* m_subscribed = nullptr;  // the channel whose handlers this feature holds
  bool m_noHostLogged = false;
};

/// The game's remote configuration and experiments.
class FlightsFeature final : public FlightsFeatureBase {
 public:
  /// Settings keys of the developer's flight override (debug builds only).
  std::string _OverrideFlightsBoolKey = "OverrideFlightsBool";
  std::string _OverrideFlightsNumberKey = "OverrideFlightsNumber";

  /// "live" in release builds; in debug builds the override number when the override is on
  /// (1) and the number is not -1, else "test".
  static std::string FlightText(bool debugBuild, int overrideFlag, int overrideNumber);
  /// Debug builds only: asks for that flight now.
  static void RequestServerDataOverride(int flight);

  template <class V>
  friend void Fields(V& v, FlightsFeature& f) {
    ConfigAssetFields(v, f);
    v("GetFlightData", f.GetFlightData);
    v("OverridenAppName", f.OverridenAppName);
    v("_OverrideFlightsBoolKey", f._OverrideFlightsBoolKey);
    v("_OverrideFlightsNumberKey", f._OverrideFlightsNumberKey);
    v("FlightsRequestCompleteEvent", f.FlightsRequestCompleteEvent);
    v("FlightsRequestFailedEvent", f.FlightsRequestFailedEvent);
  }

 protected:
  FlightsChannel& Channel() const override { return FlightsClient::Get(); }
  const char* EndpointName() const override { return "Flights"; }
  std::string AppName() const override;
  std::string Version() const override;
  std::string Flight() const override;
};

/// The maker's app-update configuration, under its own application name and version.
class VRAppUpdateFlightsFeature final : public FlightsFeatureBase {
 public:
  static constexpr const char* kAppName = "platform.vrAppUpdates";
  static constexpr const char* kVersion = "1.0";

  template <class V>
  friend void Fields(V& v, VRAppUpdateFlightsFeature& f) {
    ConfigAssetFields(v, f);
    v("GetFlightData", f.GetFlightData);
    v("OverridenAppName", f.OverridenAppName);
    v("FlightsRequestCompleteEvent", f.FlightsRequestCompleteEvent);
    v("FlightsRequestFailedEvent", f.FlightsRequestFailedEvent);
  }

 protected:
  FlightsChannel& Channel() const override { return AppUpdateFlightsClient::Get(); }
  const char* EndpointName() const override { return "AppUpdateFlights"; }
  std::string AppName() const override { return OverridenAppName.empty() ? kAppName : OverridenAppName; }
  std::string Version() const override { return kVersion; }
  std::string Flight() const override;
};

}  // namespace vantrel::flights
