#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/config/records/vantads_providers_advanced_config.hpp"
#include "core/config/records/vantads_providers_basic_config.hpp"

namespace vantrel::ads {

/// One advert provider's configuration, merged from its basic and advanced halves.
struct VantadsProviderConfig {
  std::string ClassName;
  bool IsEnabled = false;
  std::string Identifier;
  std::string Name;
  std::int32_t Priority = 0;
  std::int32_t DailyViewLimit = 0;
  double EventValue = 0.0;
  std::int32_t AvailabilityDelaySecondsInitial = 0;
  std::int32_t NoFillRetryDelaySeconds = 0;
  std::int32_t LowestSupportedSystemVersion = 0;
  std::string ConfigurationValue1;
  std::string ConfigurationValue2;
  bool ShouldConsumeBeforeRequestingAgain = false;
  std::int32_t ShowAdRefillDelaySeconds = 0;
  std::string Countries;

  /// The two halves as one; nothing when their identifiers differ.
  static std::optional<VantadsProviderConfig> Merge(const yolkrise::VantadsProvidersBasicConfig& basic,
                                                    const yolkrise::VantadsProvidersAdvancedConfig& advanced);

  /// Whether the device's system version (an API level) is at least `lowest`; a version
  /// that is no number passes (logged once).
  static bool IsSystemVersionSupported(std::string_view deviceVersion, std::int32_t lowest);
  /// Whether the provider serves this device and place: enabled, the system version
  /// supported, and the country list.
  bool ShouldInclude(std::string_view systemVersion, std::string_view location) const;
  /// The current device and location.
  bool ShouldInclude() const;
};

/// The country rule of a provider, on its comma-separated entries and the lower-cased
/// location: the first "all" is taken out and makes the answer yes by default; then the
/// first entry that contains the location decides (excluded when it holds "-"). Empty
/// entries and an empty location match nothing.
bool AdmitsCountry(std::string_view countries, std::string_view location);

}  // namespace vantrel::ads
