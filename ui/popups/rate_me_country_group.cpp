/*
 * Turns the configured per-country text into groups and answers whether a group covers a country.
 * ParseCountryGroups cuts the text at the colons, and two local helpers take the level and the
 * bracketed codes from an entry; both must succeed before a group is built. A bad entry costs only
 * itself, since the loop logs it and goes on, and the surviving groups keep their configured
 * order.
 */
#include "ui/popups/rate_me_country_group.hpp"

#include <charconv>
#include <optional>

#include "engine/log/log.hpp"
#include "engine/text/ascii_case.hpp"
#include "engine/text/split.hpp"

namespace yolkrise {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The first run of decimal digits as a level; none without digits or beyond 32 bits.
std::optional<std::int32_t> FirstNumber(std::string_view entry) {
  // Signs are not digits and are stepped over: "-15(US)" gives 15, and "v2 15(US)" gives 2 because
  // the first run wins.
  std::size_t begin = 0;
  while (begin < entry.size() && !IsDigit(entry[begin])) ++begin;
  std::size_t end = begin;
  while (end < entry.size() && IsDigit(entry[end])) ++end;
  if (begin == end) return std::nullopt;
  std::int32_t value = 0;
  const auto [ptr, error] = std::from_chars(entry.data() + begin, entry.data() + end, value);
  // from_chars reports a number above 2147483647 as an error, so such a level is refused rather
  // than wrapped.
  if (error != std::errc{} || ptr != entry.data() + end) return std::nullopt;
  return value;
}

// The text between the first "(" and the next ")"; none when either is missing.
std::optional<std::string_view> CountryList(std::string_view entry) {
  const std::size_t open = entry.find('(');
  if (open == std::string_view::npos) return std::nullopt;
  // Searching from open + 1 ignores a ")" ahead of the list: "15)(US)" still yields "US".
  const std::size_t close = entry.find(')', open + 1);
  if (close == std::string_view::npos) return std::nullopt;
  return entry.substr(open + 1, close - open - 1);
}

void LogSkipped(std::string_view entry, std::string_view why) {
  engine::Log::Warning("RateMePopupDisplayInitial: skipping the entry \"" + std::string(entry) +
                                        "\": " + std::string(why));
}

}  // namespace

RateMeCountryGroup::RateMeCountryGroup(std::int32_t level, std::string_view countries) : InitialLevel(level) {
  // Copies each piece into an owned string, so the group does not depend on the configured text
  // staying alive.
  for (std::string_view code : engine::Split(countries, ',')) Countries.emplace_back(code);
}

bool RateMeCountryGroup::ContainsCountry(std::string_view code) const {
  for (const std::string& country : Countries)
    if (engine::text::EqualsIgnoringAsciiCase(country, code)) return true;
  return false;
}

std::vector<RateMeCountryGroup> ParseCountryGroups(std::string_view configured) {
  std::vector<RateMeCountryGroup> groups;
  if (configured.empty()) return groups;
  for (std::string_view entry : engine::Split(configured, ':')) {
    const std::optional<std::int32_t> level = FirstNumber(entry);
    if (!level) {
      LogSkipped(entry, "no level that fits 32 bits");
      continue;
    }
    const std::optional<std::string_view> countries = CountryList(entry);
    if (!countries) {
      LogSkipped(entry, "no country list in \"(\" ... \")\"");
      continue;
    }
    groups.emplace_back(*level, *countries);
  }
  return groups;
}

}  // namespace yolkrise
