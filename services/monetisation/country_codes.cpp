/*
 * Splits comma-separated country lists and compares codes in full, first by length and then
 * character by character in lower case.
 */
#include "services/monetisation/country_codes.hpp"

#include <algorithm>
#include <cctype>

#include "engine/text/split.hpp"

namespace yolkrise {

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // The casts are needed because std::tolower is undefined for a negative char value
           // other than EOF.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::vector<std::string> SplitCountryCodes(std::string_view list) {
  std::vector<std::string> codes;
  for (std::string_view piece : engine::Split(list, ',', engine::EmptyParts::Drop)) codes.emplace_back(piece);
  return codes;
}

bool IsCountryListed(std::string_view list, std::string_view location) {
  if (location.empty()) return false;
  const std::vector<std::string> codes = SplitCountryCodes(list);
  // "all" has no special meaning here, unlike in the consent rules: it is compared as a code like
  // the others.
  return std::any_of(codes.begin(), codes.end(), [&](const std::string& code) { return EqualIgnoringCase(code, location); });
}

}  // namespace yolkrise
