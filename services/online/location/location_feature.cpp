/*
 * Keeps the current location up to date, from a first guess by locale to the code the request
 * delivers. The static LocationService owns the request and passes its outcome to the event's
 * listeners, one of which is the feature. Init must subscribe before it requests, because a cached
 * code is delivered inside the call.
 */
#include "services/online/location/location_feature.hpp"

#include "core/device/device_utility.hpp"
#include "core/facades/location_service.hpp"
#include "core/logging/build_info.hpp"
#include "engine/log/log.hpp"
#include "engine/statics/static_reset.hpp"
#include "engine/text/ascii_case.hpp"
#include "services/online/backend/backend_settings.hpp"

namespace vantrel::location {

namespace {
using CodeHandler = runtime::Event<const std::string&>::Handler;
// A test's request and handlers go with the test.
const engine::StaticReset kLocationReset{&LocationService::Reset};
}  // namespace

void LocationService::Init(Service& service) {
  s_request = std::make_unique<LocationRequest>(service);
  // The handlers are set before a request can run; until then the request's defaults do nothing.
  s_request->OnSuccess = &OnRequestComplete;
  s_request->OnFailure = &OnRequestFailed;
}

void LocationService::RequestForLocation() {
  if (s_request) s_request->RequestForLocation();
}

void LocationService::Reset() {
  s_request.reset();
  s_received.RemoveAll();
}

void LocationService::OnRequestComplete(const std::string& code) {
  // Listeners come first, so CurrentLocation already holds the new code when the message goes out.
  s_received.Raise(code);
  online::LocationService::SetRequestCompleted(true);
  online::LocationReceivedMessage::NotifyObservers();
}

void LocationService::OnRequestFailed(const std::string& message) {
  engine::Log::Info("Location: the backend could not say (" + message + "); the device's region stands in");
  s_received.Raise(device::DeviceUtility::Region());
}

LocationFeature::~LocationFeature() {
  // The event is static and outlives the feature, so a handler left in it would point at a
  // destroyed object.
  if (m_subscribed) LocationService::LocationReceived().Remove(CodeHandler::Bind<&LocationFeature::HandleLocationReceived>(this));
}

features::IFeature* LocationFeature::Init(features::IContext&) {
  // Gives readers a value at once, before the request has answered.
  online::LocationFeature::SetCurrentLocation(engine::text::AsciiLower(device::DeviceUtility::Country()));
  if (runtime::BuildInfo::IsDebugBuild())
    engine::Log::Info("-=-=-=-=-==>>> CURRENT LOCATION FROM LOCALE IS: " + online::LocationFeature::CurrentLocation());
  BackendSettings::Apply("Location", locationService);
  LocationService::Init(locationService);
  // A second Init makes a new request but keeps the one subscription, so a code isn't handled
  // twice.
  if (!m_subscribed) {
    m_subscribed = true;
    LocationService::LocationReceived().Add(CodeHandler::Bind<&LocationFeature::HandleLocationReceived>(this));
  }
  LocationService::RequestForLocation();
  return this;
}

void LocationFeature::HandleLocationReceived(const std::string& code) {
  online::LocationFeature::SetCurrentLocation(engine::text::AsciiLower(code));
}

}  // namespace vantrel::location
