#pragma once

#include <string>
#include <string_view>

#include "core/observing/typed_observer_message.hpp"

namespace yolkrise {

/// Posted when the player's country code has arrived.
class LocationReceivedMessage : public vantrel::observing::TypedObserverMessage<LocationReceivedMessage> {};

/// The player's country code in lower case: "us" until the location services report one.
class LocationFeature {
 public:
  static constexpr std::string_view kDefaultLocation = "us";
  static const std::string& CurrentLocation() { return s_location; }
  /// The location services set the code they learnt.
  static void SetCurrentLocation(std::string_view code) { s_location = code; }
  static void Reset() { s_location = kDefaultLocation; }

 private:
  static inline std::string s_location{kDefaultLocation};
};

}  // namespace yolkrise
