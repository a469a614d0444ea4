#include "core/settings/settings_store_utility.hpp"

#include <fmt/format.h>

#include <optional>
#include <string_view>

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

// Reads the fixed text forms below by hand: compiling them as regular expressions cost more
// than the rest of a headless run's start-up settings work together.
class DateReader {
 public:
  explicit DateReader(std::string_view text) : m_text(text) {}

  // Between `fewest` and `most` ASCII digits, as many as there are; false when fewer.
  bool Digits(std::size_t fewest, std::size_t most, int& value) {
    std::size_t n = 0;
    value = 0;
    while (n < most && m_at < m_text.size() && m_text[m_at] >= '0' && m_text[m_at] <= '9') {
      value = value * 10 + (m_text[m_at] - '0');
      ++m_at;
      ++n;
    }
    return n >= fewest;
  }
  // The digits themselves, for a fraction whose leading zeros count.
  bool DigitText(std::size_t fewest, std::size_t most, std::string& digits) {
    const std::size_t start = m_at;
    while (m_at - start < most && m_at < m_text.size() && m_text[m_at] >= '0' && m_text[m_at] <= '9') ++m_at;
    digits.assign(m_text.substr(start, m_at - start));
    return digits.size() >= fewest;
  }
  bool Skip(char c) {
    if (m_at >= m_text.size() || m_text[m_at] != c) return false;
    ++m_at;
    return true;
  }
  bool AtEnd() const { return m_at == m_text.size(); }
  std::optional<char> Next() const {
    return m_at < m_text.size() ? std::optional<char>(m_text[m_at]) : std::nullopt;
  }

 private:
  std::string_view m_text;
  std::size_t m_at = 0;
};

// "yyyy-MM-ddTHH:mm:ss", then an optional fraction of one to nine digits and an optional zone
// ("Z" or "+hh:mm"/"-hh:mm").
bool ParseIso(std::string_view text, SettingsStoreUtility::DateTime& out) {
  DateReader r(text);
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  if (!(r.Digits(4, 4, y) && r.Skip('-') && r.Digits(2, 2, mo) && r.Skip('-') && r.Digits(2, 2, d) && r.Skip('T') &&
        r.Digits(2, 2, h) && r.Skip(':') && r.Digits(2, 2, mi) && r.Skip(':') && r.Digits(2, 2, s)))
    return false;
  std::string digits;
  if (r.Skip('.') && !r.DigitText(1, 9, digits)) return false;
  digits.resize(7, '0');  // tenths of a microsecond; finer digits are dropped
  std::chrono::minutes offset{0};
  if (!r.Skip('Z')) {
    if (const std::optional<char> sign = r.Next(); sign == '+' || sign == '-') {
      int zoneHours = 0, zoneMinutes = 0;
      r.Skip(*sign);
      if (!(r.Digits(2, 2, zoneHours) && r.Skip(':') && r.Digits(2, 2, zoneMinutes))) return false;
      const int total = zoneHours * 60 + zoneMinutes;
      offset = std::chrono::minutes(*sign == '-' ? -total : total);
    }
  }
  if (!r.AtEnd()) return false;
  return Compose(y, static_cast<unsigned>(mo), static_cast<unsigned>(d), h, mi, s, Ticks(std::stoll(digits)), offset,
                 out);
}

// "M/d/yyyy h:mm:ss AM" (and the 24-hour "MM/dd/yyyy HH:mm:ss"): the platform's default text
// form that earlier builds stored.
bool ParseLegacy(std::string_view text, SettingsStoreUtility::DateTime& out) {
  DateReader r(text);
  int mo = 0, d = 0, y = 0, hour = 0, mi = 0, s = 0;
  if (!(r.Digits(1, 2, mo) && r.Skip('/') && r.Digits(1, 2, d) && r.Skip('/') && r.Digits(4, 4, y) && r.Skip(' ') &&
        r.Digits(1, 2, hour) && r.Skip(':') && r.Digits(2, 2, mi) && r.Skip(':') && r.Digits(2, 2, s)))
    return false;
  if (r.Skip(' ')) {
    const std::optional<char> half = r.Next();
    if (half != 'A' && half != 'P') return false;
    r.Skip(*half);
    if (!r.Skip('M') || !r.AtEnd()) return false;
    if (hour < 1 || hour > 12) return false;
    hour = hour % 12 + (half == 'P' ? 12 : 0);
  } else if (!r.AtEnd()) {
    return false;
  }
  return Compose(y, static_cast<unsigned>(mo), static_cast<unsigned>(d), hour, mi, s, Ticks(0), std::chrono::minutes(0),
                 out);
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
  return ParseIso(text, value) || ParseLegacy(text, value);
}

}  // namespace vantrel
