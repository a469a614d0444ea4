#pragma once

#include <string>

namespace vantrel::location {

/// The player's country code in lower case, as the location service last learnt it: "us"
/// until it is known. The online services set it; every country rule reads it here.
class LocationFeature {
 public:
  static const std::string& CurrentLocation() { return s_currentLocation; }
  static void SetCurrentLocation(std::string code) { s_currentLocation = std::move(code); }
  static void Reset() { s_currentLocation = "us"; }

 private:
  static inline std::string s_currentLocation = "us";
};

}  // namespace vantrel::location
