/*
 * Matches a country against comma-separated lists to decide whether its events are logged.
 */
#include "services/monetisation/analytics/comma_list.hpp"

#include <string>

#include "engine/text/ascii_case.hpp"
#include "engine/text/split.hpp"

namespace yolkrise {

// Only the entries are lower-cased here, so the value must arrive in lower case: "US" never
// matches "us".
bool CommaListContains(std::string_view list, std::string_view value) {
  if (value.empty()) return false;
  for (std::string_view entry : engine::Split(list, ',', engine::EmptyParts::Drop))
    if (engine::text::AsciiLower(entry) == value) return true;
  return false;
}

bool IsEventLoggingEnabledForCountry(std::string_view country, bool useEnabledCheck, std::string_view enabledList,
                                     std::string_view disabledList) {
  const std::string lower = engine::text::AsciiLower(country);
  // An empty country fails the enabled check but passes the disabled one.
  if (useEnabledCheck) return CommaListContains(enabledList, lower);
  return !CommaListContains(disabledList, lower);
}

}  // namespace yolkrise
