#pragma once

#include <string>
#include <string_view>

#include "core/observing/typed_observer_message.hpp"
#include "core/runtime/static_slot.hpp"

namespace vantrel::online {

/// The player's country code, in lower case: "us" until the location feature learns it.
class LocationFeature {
 public:
  static const std::string& CurrentLocation() { return s_location.Get(); }
  static void SetCurrentLocation(std::string_view country) { s_location = std::string(country); }

 private:
  static inline vantrel::runtime::StaticSlot<std::string> s_location{"us"};
};

/// Whether the location request has completed (false until the location feature says so).
class LocationService {
 public:
  static bool IsRequestCompleted() { return s_completed; }
  static void SetRequestCompleted(bool completed) { s_completed = completed; }

 private:
  static inline vantrel::runtime::StaticSlot<bool> s_completed{false};
};

/// Sent when the country code has arrived.
class LocationReceivedMessage : public observing::TypedObserverMessage<LocationReceivedMessage> {};

}  // namespace vantrel::online
