#include "services/monetisation/ads/vantads_provider_config.hpp"

#include <charconv>

#include "core/facades/location_service.hpp"
#include "engine/platform/vibration.hpp"
#include "engine/text/split.hpp"

namespace vantrel::ads {

std::optional<VantadsProviderConfig> VantadsProviderConfig::Merge(const yolkrise::VantadsProvidersBasicConfig& basic,
                                                                  const yolkrise::VantadsProvidersAdvancedConfig& advanced) {
  if (basic.identifier != advanced.identifier) return std::nullopt;
  VantadsProviderConfig c;
  c.IsEnabled = basic.isEnabled;
  c.Identifier = basic.identifier;
  c.Priority = basic.priority;
  c.DailyViewLimit = basic.dailyViewLimit;
  c.EventValue = basic.eventValue;
  c.ClassName = advanced.className;
  c.Name = advanced.name;
  c.AvailabilityDelaySecondsInitial = advanced.availabilityDelaySecondsInitial;
  c.NoFillRetryDelaySeconds = advanced.noFillRetryDelaySeconds;
  c.LowestSupportedSystemVersion = advanced.lowestSupportedSystemVersion;
  c.ConfigurationValue1 = advanced.configurationValue1;
  c.ConfigurationValue2 = advanced.configurationValue2;
  c.ShouldConsumeBeforeRequestingAgain = advanced.shouldConsumeBeforeRequestingAgain;
  c.ShowAdRefillDelaySeconds = advanced.showAdRefillDelaySeconds;
  c.Countries = advanced.countries;
  return c;
}

bool AdmitsCountry(std::string_view countries, std::string_view location) {
  bool hasAll = false;
  for (std::string_view entry : engine::Split(countries, ',', engine::EmptyParts::Drop)) {
    if (entry == "all") {
      hasAll = true;
      continue;
    }
    if (!location.empty() && entry.find(location) != std::string_view::npos)
      return entry.find('-') == std::string_view::npos;
  }
  return hasAll;
}

bool VantadsProviderConfig::ShouldInclude(std::string_view systemVersion, std::string_view location) const {
  if (!IsEnabled) return false;
  int version = 0;
  const auto [end, error] = std::from_chars(systemVersion.data(), systemVersion.data() + systemVersion.size(), version);
  if (error == std::errc() && end == systemVersion.data() + systemVersion.size() && version < LowestSupportedSystemVersion)
    return false;
  return AdmitsCountry(Countries, location);
}

bool VantadsProviderConfig::ShouldInclude() const {
  return ShouldInclude(engine::SystemVersion::Text(), online::LocationFeature::CurrentLocation());
}

}  // namespace vantrel::ads
