/*
 * Stores the slower-changing identification, delay and setup values of an advert provider as plain
 * data, and names each one to a visitor.
 */
#pragma once

#include <cstdint>
#include <string>

namespace yolkrise {

/// The advanced half of one advert provider (list `VantAdsProviderAdvanced`), paired with its basic
/// half by `identifier`.
struct VantadsProvidersAdvancedConfig {
  // Must be spelled exactly as in the basic record, since the two lists are separate and nothing
  // here enforces the pairing.
  std::string identifier;
  std::string name;
  std::string className;
  // Whole seconds, like the other two delays; a new record starts at 0.
  std::int32_t availabilityDelaySecondsInitial = 0;
  std::int32_t noFillRetryDelaySeconds = 0;
  std::int32_t lowestSupportedSystemVersion = 0;
  std::string configurationValue1;
  std::string configurationValue2;
  bool shouldConsumeBeforeRequestingAgain = false;
  std::int32_t showAdRefillDelaySeconds = 0;
  std::string countries;
};

// These keys begin in lower case, unlike those of LevelInfo, and must match the JSON as written.
template <class V>
void Fields(V& v, VantadsProvidersAdvancedConfig& r) {
  v("identifier", r.identifier);
  v("name", r.name);
  v("className", r.className);
  v("availabilityDelaySecondsInitial", r.availabilityDelaySecondsInitial);
  v("noFillRetryDelaySeconds", r.noFillRetryDelaySeconds);
  v("lowestSupportedSystemVersion", r.lowestSupportedSystemVersion);
  v("configurationValue1", r.configurationValue1);
  v("configurationValue2", r.configurationValue2);
  v("shouldConsumeBeforeRequestingAgain", r.shouldConsumeBeforeRequestingAgain);
  v("showAdRefillDelaySeconds", r.showAdRefillDelaySeconds);
  v("countries", r.countries);
}

}  // namespace yolkrise
