#include "core/settings/settings_store_utility.hpp"

#include <fmt/format.h>

#include <regex>

#include "core/settings/prefs_wrapper.hpp"
#include "engine/text/split.hpp"

namespace vantrel {

namespace {

using runtime::PrefsWrapper;
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;  // 100 ns, as stored

// Builds a UTC instant from calendar fields; false for a day, hour or minute out of range.
bool Compose(int y, unsigned mo, unsigned d, int h, int mi, int s, Ticks fraction,
             std::chrono::minutes offset, SettingsStoreUtility::DateTime& out) {
  using namespace std::chrono;
  const year_month_day date{year{y}, month{mo}, day{d}};
  if (!date.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return false;
  // The clock counts nanoseconds in 64 bits, from about 1678 to 2262: a date outside would
  // wrap round to some other instant, so it reads as unreadable. The margin covers the
  // largest offset the text can give.
  const sys_days earliest = ceil<days>(system_clock::time_point::min()) + days(7);
  const sys_days latest = floor<days>(system_clock::time_point::max()) - days(7);
  if (sys_days{date} < earliest || sys_days{date} > latest) return false;
  out = time_point_cast<system_clock::duration>(sys_days{date} + hours(h) + minutes(mi) + seconds(s) + fraction - offset);
  return true;
}

bool ParseIso(const std::string& text, SettingsStoreUtility::DateTime& out) {
  static const std::regex iso(
      R"(^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})(?:\.(\d{1,9}))?(Z|[+-]\d{2}:\d{2})?$)");
  std::smatch m;
  if (!std::regex_match(text, m, iso)) return false;
  std::string digits = m[7].str();
  digits.resize(7, '0');  // tenths of a microsecond; finer digits are dropped
  std::chrono::minutes offset{0};
  const std::string zone = m[8].str();
  if (zone.size() == 6) {
    const int total = std::stoi(zone.substr(1, 2)) * 60 + std::stoi(zone.substr(4, 2));
    offset = std::chrono::minutes(zone[0] == '-' ? -total : total);
  }
  return Compose(std::stoi(m[1]), std::stoul(m[2]), std::stoul(m[3]), std::stoi(m[4]), std::stoi(m[5]),
                 std::stoi(m[6]), Ticks(std::stoll(digits)), offset, out);
}

// "M/d/yyyy h:mm:ss AM" (and the 24-hour "MM/dd/yyyy HH:mm:ss"): the platform's default text
// form that earlier builds stored.
bool ParseLegacy(const std::string& text, SettingsStoreUtility::DateTime& out) {
  static const std::regex legacy(R"(^(\d{1,2})/(\d{1,2})/(\d{4}) (\d{1,2}):(\d{2}):(\d{2})(?: ([AP]M))?$)");
  std::smatch m;
  if (!std::regex_match(text, m, legacy)) return false;
  int hour = std::stoi(m[4]);
  if (m[7].matched) {
    if (hour < 1 || hour > 12) return false;
    hour = hour % 12 + (m[7] == "PM" ? 12 : 0);
  }
  return Compose(std::stoi(m[3]), std::stoul(m[1]), std::stoul(m[2]), hour, std::stoi(m[5]), std::stoi(m[6]),
                 Ticks(0), std::chrono::minutes(0), out);
}

}  // namespace

void SettingsStoreUtility::SetBool(std::string_view key, bool value) {
  PrefsWrapper::SetBool(key, value);
  PrefsWrapper::Save();
}

bool SettingsStoreUtility::GetBool(std::string_view key, bool fallback) { return PrefsWrapper::GetBool(key, fallback); }

void SettingsStoreUtility::SetInt(std::string_view key, std::int32_t value) {
  PrefsWrapper::SetInt(key, value);
  PrefsWrapper::Save();
}

std::int32_t SettingsStoreUtility::GetInt(std::string_view key, std::int32_t fallback) {
  return PrefsWrapper::GetInt(key, fallback);
}

void SettingsStoreUtility::SetString(std::string_view key, std::string_view value) {
  PrefsWrapper::SetString(key, value);
  PrefsWrapper::Save();
}

std::string SettingsStoreUtility::GetString(std::string_view key, std::string_view fallback) {
  return PrefsWrapper::GetString(key, fallback);
}

void SettingsStoreUtility::SetDate(std::string_view key, DateTime value) {
  PrefsWrapper::SetString(key, FormatDate(value));
  PrefsWrapper::Save();
}

SettingsStoreUtility::DateTime SettingsStoreUtility::GetDate(std::string_view key, DateTime fallback) {
  DateTime value;
  return ParseDate(PrefsWrapper::GetString(key, ""), value) ? value : fallback;
}

void SettingsStoreUtility::SaveStringList(const std::vector<std::string>& list, std::string_view key) {
  std::string joined;
  for (const auto& item : list) joined += "," + item;
  PrefsWrapper::SetString(key, joined);
  PrefsWrapper::Save();
}

std::vector<std::string> SettingsStoreUtility::LoadListFromString(std::string_view key) {
  const std::string text = PrefsWrapper::GetString(key, "");
  if (text.empty()) return {};
  const auto items = engine::Split(text, ',');
  return {items.begin(), items.end()};
}

std::string SettingsStoreUtility::FormatDate(DateTime value) {
  using namespace std::chrono;
  const auto day = floor<days>(value);
  const year_month_day date{day};
  const auto sinceMidnight = duration_cast<Ticks>(value - day);
  const hh_mm_ss clock{floor<seconds>(sinceMidnight)};
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}Z", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                     clock.minutes().count(), clock.seconds().count(), (sinceMidnight % seconds(1)).count());
}

bool SettingsStoreUtility::ParseDate(std::string_view text, DateTime& value) {
  const std::string s(text);
  return ParseIso(s, value) || ParseLegacy(s, value);
}

}  // namespace vantrel
