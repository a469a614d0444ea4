/*
 * Joins the two halves of a provider's configuration and decides whether the provider is used on
 * this device and in this place. ShouldInclude asks the switch, the system version and the country
 * list in turn, and the first no settles it.
 */
#include "services/monetisation/ads/vantads_provider_config.hpp"

#include <algorithm>
#include <charconv>
#include <utility>
#include <vector>

#include "core/facades/location_service.hpp"
#include "core/device/device_utility.hpp"
#include "engine/log/log.hpp"
#include "engine/statics/static_slot.hpp"
#include "engine/text/ascii_case.hpp"
#include "engine/text/split.hpp"

namespace vantrel::ads {

namespace {
// One line per run: every provider asks.
engine::StaticSlot<bool> s_unparsedVersionLogged{false};
}  // namespace

// The basic half gives the switch, priority, view limit and event value; all the rest but the
// shared identifier comes from the advanced half. A field added to either record must be copied
// here too, or it keeps its default.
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

// With "all,-de", the location "DE" is found in "-de" and refused, while "FR" matches nothing and
// gets the yes left by "all". Without "all" an unmatched location is refused, so an empty list
// admits nobody.
bool AdmitsCountry(std::string_view countries, std::string_view location) {
  std::vector<std::string_view> entries = engine::Split(countries, ',', engine::EmptyParts::Keep);
  bool fallback = false;
  if (const auto all = std::find(entries.begin(), entries.end(), "all"); all != entries.end()) {
    entries.erase(all);  // only the first: a second "all" is an entry like any other
    fallback = true;
  }
  // Only the location is lower-cased; the entries must be written in lower case to match.
  const std::string place = engine::text::AsciiLower(location);
  // An empty place is a part of every text, and an empty entry of every place: neither
  // says anything about a country.
  if (place.empty()) return fallback;
  for (std::string_view entry : entries)
    if (!entry.empty() && entry.find(place) != std::string_view::npos) return entry.find('-') == std::string_view::npos;
  return fallback;
}

// The whole text must be a number: "29" is compared with `lowest`, but "8.1" stops at the point
// and passes, as do an empty text and a number too large for an int.
bool VantadsProviderConfig::IsSystemVersionSupported(std::string_view deviceVersion, std::int32_t lowest) {
  int version = 0;
  const char* end = deviceVersion.data() + deviceVersion.size();
  const auto [stop, error] = std::from_chars(deviceVersion.data(), end, version);
  if (error != std::errc() || stop != end) {
    if (!s_unparsedVersionLogged) {
      s_unparsedVersionLogged = true;
      engine::Log::Info("The system version \"" + std::string(deviceVersion) +
                        "\" is no API level; ad providers are not held to their lowest one");
    }
    return true;
  }
  return version >= lowest;
}

bool VantadsProviderConfig::ShouldInclude(std::string_view systemVersion, std::string_view location) const {
  if (!IsEnabled) return false;
  if (!IsSystemVersionSupported(systemVersion, LowestSupportedSystemVersion)) return false;
  return AdmitsCountry(Countries, location);
}

bool VantadsProviderConfig::ShouldInclude() const {
  return ShouldInclude(device::DeviceUtility::SystemVersion(), online::LocationFeature::CurrentLocation());
}

}  // namespace vantrel::ads
