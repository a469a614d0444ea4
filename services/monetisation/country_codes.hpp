#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace yolkrise {

/// Two texts equal but for the case of their ASCII letters.
bool EqualIgnoringCase(std::string_view a, std::string_view b);

/// The pieces of a comma-separated list of country codes; empty pieces are left out, so a
/// stray comma never names a country.
std::vector<std::string> SplitCountryCodes(std::string_view list);

/// Whether the location is one of the codes of the list, ignoring case. An empty location
/// matches nothing.
bool IsCountryListed(std::string_view list, std::string_view location);

}  // namespace yolkrise
