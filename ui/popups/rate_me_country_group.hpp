#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace yolkrise {

/// One entry of the per-country rule for the first rate-me request: a level and the country
/// codes it applies to, kept as configured (blanks included).
struct RateMeCountryGroup {
  std::int32_t InitialLevel = 0;
  std::vector<std::string> Countries;

  RateMeCountryGroup(std::int32_t level, std::vector<std::string> countries)
      : InitialLevel(level), Countries(std::move(countries)) {}
  /// The codes split on ",".
  RateMeCountryGroup(std::int32_t level, std::string_view countries);

  /// Whether an entry equals the code, ignoring letter case.
  bool ContainsCountry(std::string_view code) const;
};

/// The groups of a configured text such as "15(US,CA):20(DE,AT,CH)": entries split on ":",
/// each a level (its first run of digits) and the codes between its first "(" and the next
/// ")". An entry without digits, with a level beyond 32 bits or without a closed country
/// list is skipped with a log line naming it.
std::vector<RateMeCountryGroup> ParseCountryGroups(std::string_view configured);

}  // namespace yolkrise
