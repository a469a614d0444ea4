/*
 * Connects the flights channels to the game's feature life cycle and its events. `Init` applies
 * the backend settings, prepares the channel, subscribes and sends the first request; each resume
 * sends another. Replies come back through the channel to `HandleData` or `HandleFailure`, which
 * wrap them in a variable and raise the matching event. The derived features supply the values
 * sent, above all the flight, which depends on the build kind.
 */
#include "services/online/flights/flights_feature.hpp"

#include "core/config/object_variable.hpp"
#include "core/config/variable.hpp"
#include "core/facades/app_info.hpp"
#include "core/logging/build_info.hpp"
#include "core/logging/log_utility.hpp"
#include "core/settings/prefs_wrapper.hpp"
#include "engine/log/log.hpp"
#include "engine/serialization/json_fields.hpp"
#include "services/online/backend/backend_settings.hpp"

namespace vantrel::flights {

namespace {
using DataHandler = runtime::Event<const engine::serialization::Json&>::Handler;
using FailureHandler = runtime::Event<const std::string&>::Handler;
}  // namespace

// Uses the channel remembered by `Init` and does not call `Channel()`: in a base destructor the
// derived part is already gone, so an override there could no longer be reached.
FlightsFeatureBase::~FlightsFeatureBase() {
  if (!m_subscribed) return;
  m_subscribed->DataReceived().Remove(DataHandler::Bind<&FlightsFeatureBase::HandleData>(this));
  m_subscribed->RequestFailed().Remove(FailureHandler::Bind<&FlightsFeatureBase::HandleFailure>(this));
}

features::IFeature* FlightsFeatureBase::Init(features::IContext&) {
  // The settings come first because the request below reads the root address from them.
  BackendSettings::Apply(EndpointName(), GetFlightData);
  Channel().Init(GetFlightData);
  // A second `Init` gives the channel a new request but keeps the handlers, so they are added
  // once. Subscribing before the request means no reply can arrive unheard.
  if (!m_subscribed) {
    m_subscribed = &Channel();
    Channel().DataReceived().Add(DataHandler::Bind<&FlightsFeatureBase::HandleData>(this));
    Channel().RequestFailed().Add(FailureHandler::Bind<&FlightsFeatureBase::HandleFailure>(this));
  }
  RequestServerData();
  return this;
}

void FlightsFeatureBase::OnResume() {
  runtime::LogUtility::Verbose("Requesting server data.");
  RequestServerData();
}

void FlightsFeatureBase::RequestServerData() {
  if (!IsEnabled()) return;
  // Without a host (no deployment settings) no request can succeed: the game runs on its
  // shipped or cached configuration, and saying so once is enough.
  if (GetFlightData.Config.RootUrl.empty()) {
    if (!m_noHostLogged) engine::Log::Info(std::string(EndpointName()) + ": no backend host is configured; nothing is asked");
    // Each resume comes through here, so without the flag the message would be repeated every
    // time.
    m_noHostLogged = true;
    return;
  }
  Channel().RequestServerData(AppName(), Version(), AppInfo::Udid(), Flight());
}

void FlightsFeatureBase::HandleData(const engine::serialization::Json& data) {
  const auto event = FlightsRequestCompleteEvent.Load();
  if (!event) return;
  ObjectVariable delivered;
  delivered.Value = data;
  // The variable lives on the stack, so listeners must copy what they need before `Raise` returns.
  event->Raise(&delivered);
}

void FlightsFeatureBase::HandleFailure(const std::string& message) {
  const auto event = FlightsRequestFailedEvent.Load();
  if (!event) return;
  StringVariable failure;
  failure.Value = message;
  event->Raise(&failure);
}

// Outside debug builds the override is ignored. In a debug build flag 1 with number 7 gives "7";
// flag 1 with -1, or flag 0 with 7, gives "test".
std::string FlightsFeature::FlightText(bool debugBuild, int overrideFlag, int overrideNumber) {
  if (!debugBuild) return "live";
  return overrideFlag == 1 && overrideNumber != -1 ? std::to_string(overrideNumber) : "test";
}

// Goes straight to the channel, past the checks in `RequestServerData`. The channel still drops it
// before `Init` or while a request is running.
void FlightsFeature::RequestServerDataOverride(int flight) {
  if (!runtime::BuildInfo::IsDebugBuild()) return;
  FlightsClient::Get().RequestServerData(AppInfo::AppName(), AppInfo::Version(), AppInfo::Udid(), std::to_string(flight));
}

std::string FlightsFeature::AppName() const {
  return OverridenAppName.empty() ? AppInfo::AppName() : OverridenAppName;
}

std::string FlightsFeature::Version() const { return AppInfo::Version(); }

std::string FlightsFeature::Flight() const {
  const bool debug = runtime::BuildInfo::IsDebugBuild();
  // The settings are read in debug builds only. Their defaults, 0 and -1, mean no override, so an
  // untouched debug build asks for "test".
  return FlightText(debug, debug ? runtime::PrefsWrapper::GetInt(_OverrideFlightsBoolKey, 0) : 0,
                    debug ? runtime::PrefsWrapper::GetInt(_OverrideFlightsNumberKey, -1) : -1);
}

std::string VRAppUpdateFlightsFeature::Flight() const { return runtime::BuildInfo::IsDebugBuild() ? "test" : "live"; }

}  // namespace vantrel::flights
