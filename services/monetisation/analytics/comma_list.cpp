#include "services/monetisation/analytics/comma_list.hpp"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/text/split.hpp"

namespace yolkrise {

namespace {
std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}
}  // namespace

bool CommaListContains(std::string_view list, std::string_view value) {
  if (value.empty()) return false;
  for (std::string_view entry : engine::Split(list, ',', engine::EmptyParts::Drop))
    if (Lower(entry) == value) return true;
  return false;
}

bool IsEventLoggingEnabledForCountry(std::string_view country, bool useEnabledCheck, std::string_view enabledList,
                                     std::string_view disabledList) {
  const std::string lower = Lower(country);
  if (useEnabledCheck) return CommaListContains(enabledList, lower);
  return !CommaListContains(disabledList, lower);
}

}  // namespace yolkrise
