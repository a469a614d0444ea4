#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The device's time zone by its IANA name ("Europe/Lisbon"): the `TZ` variable when it names
/// one (":Europe/Lisbon" and a path under a "zoneinfo" folder too), else the zone the link
/// "/etc/localtime" points into, else "UTC". A text that is no zone name (empty, a POSIX rule
/// such as "EST5EDT,M3.2.0,M11.1.0", "..", odd characters) is passed over.
class DeviceTimeZone {
 public:
  static std::string IanaName();
  /// The same from these sources (tests).
  static std::string IanaNameFrom(std::optional<std::string_view> tzVariable, const std::filesystem::path& localtimeLink);
  /// The zone name in a `TZ` text or a zoneinfo path, if it holds one.
  static std::optional<std::string> ZoneNameIn(std::string_view text);
};

}  // namespace engine
