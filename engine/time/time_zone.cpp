#include "engine/time/time_zone.hpp"

#include <cstdlib>
#include <system_error>

namespace engine {

namespace {

bool IsZoneCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '+' ||
         c == '/';
}

// "Area/Location", "UTC", "Etc/GMT+3": letters first, parts never empty nor "." / "..".
bool IsZoneName(std::string_view name) {
  constexpr std::size_t kLongest = 64;
  if (name.empty() || name.size() > kLongest) return false;
  if (!((name.front() >= 'A' && name.front() <= 'Z') || (name.front() >= 'a' && name.front() <= 'z'))) return false;
  for (char c : name)
    if (!IsZoneCharacter(c)) return false;
  if (name.back() == '/' || name.find("//") != std::string_view::npos) return false;
  // A POSIX rule ("EST5EDT", "CET-1CEST") reads like a name but carries digits in its first
  // part; the only zone names whose first part holds a digit are the "Etc/GMT" ones.
  const std::string_view first = name.substr(0, name.find('/'));
  if (first.find_first_of("0123456789") != std::string_view::npos) return false;
  return true;
}

}  // namespace

std::optional<std::string> DeviceTimeZone::ZoneNameIn(std::string_view text) {
  if (!text.empty() && text.front() == ':') text.remove_prefix(1);
  constexpr std::string_view kZoneInfo = "zoneinfo/";
  if (const std::size_t at = text.rfind(kZoneInfo); at != std::string_view::npos)
    text = text.substr(at + kZoneInfo.size());
  else if (!text.empty() && text.front() == '/')
    return std::nullopt;  // a file outside any zone folder names no zone
  // Some systems keep the same zones again under "posix/" and "right/".
  for (std::string_view prefix : {std::string_view("posix/"), std::string_view("right/")})
    if (text.starts_with(prefix)) text.remove_prefix(prefix.size());
  if (!IsZoneName(text)) return std::nullopt;
  return std::string(text);
}

std::string DeviceTimeZone::IanaNameFrom(std::optional<std::string_view> tzVariable,
                                         const std::filesystem::path& localtimeLink) {
  if (tzVariable)
    if (auto zone = ZoneNameIn(*tzVariable)) return *zone;
  std::error_code error;
  if (std::filesystem::is_symlink(localtimeLink, error)) {
    const std::filesystem::path target = std::filesystem::read_symlink(localtimeLink, error);
    if (!error)
      if (auto zone = ZoneNameIn(target.generic_string())) return *zone;
  }
  return "UTC";
}

std::string DeviceTimeZone::IanaName() {
  const char* tz = std::getenv("TZ");
  return IanaNameFrom(tz ? std::optional<std::string_view>(tz) : std::nullopt, "/etc/localtime");
}

}  // namespace engine
