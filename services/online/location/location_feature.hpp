#pragma once

#include <memory>
#include <string>

#include "core/features/feature.hpp"
#include "core/runtime/event.hpp"
#include "services/online/backend/service.hpp"
#include "services/online/location/location_request.hpp"

namespace vantrel::location {

/// The location request's outcome for the rest of the game: a code from the backend or the
/// cache marks the request completed (`online::LocationService::IsRequestCompleted`) and sends
/// `LocationReceivedMessage`; a failure hands on the device's region instead, and neither.
class LocationService {
 public:
  /// A new request on the service (the one before, if any, is dropped with its reply).
  static void Init(Service& service);
  static void RequestForLocation();
  /// Every code delivered: the backend's, the cache's, or the region after a failure.
  static runtime::Event<const std::string&>& LocationReceived() { return s_received; }
  static void Reset();

 private:
  static void OnRequestComplete(const std::string& code);
  static void OnRequestFailed(const std::string& message);

  static inline std::unique_ptr<LocationRequest> s_request;
  static inline runtime::Event<const std::string&> s_received;
};

/// The player's country, published lower case as `online::LocationFeature::CurrentLocation`:
/// the device locale's country at once, then the backend's (or the cached) code, or after a
/// failed request the device's region. Asked once per start.
class LocationFeature final : public features::Feature {
 public:
  Service locationService;

  ~LocationFeature() override;
  features::IFeature* Init(features::IContext& context) override;

  template <class V>
  friend void Fields(V& v, LocationFeature& f) {
    ConfigAssetFields(v, f);
    v("locationService", f.locationService);
  }

 private:
  void HandleLocationReceived(const std::string& code);
  bool m_subscribed = false;
};

}  // namespace vantrel::location
