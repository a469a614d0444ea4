// Feeds arbitrary country lists of the configuration (the advert and purchase rules' comma
// lists) and a device location, split at the first new line. The pieces of a list are never
// empty and hold no comma; a location is listed exactly when a piece equals it but for case,
// and changing the case of either side changes nothing.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/fuzz_input.hpp"
#include "services/monetisation/country_codes.hpp"

namespace {

std::string Flipped(std::string_view text) {
  std::string flipped(text);
  for (char& c : flipped) {
    const auto u = static_cast<unsigned char>(c);
    c = static_cast<char>(std::isupper(u) ? std::tolower(u) : std::toupper(u));
  }
  return flipped;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = yolkrise::fuzz::InputText(data, size);
  const std::size_t split = text.find('\n');
  const std::string_view list = text.substr(0, split);
  const std::string_view location = split == std::string_view::npos ? std::string_view() : text.substr(split + 1);

  const auto pieces = yolkrise::SplitCountryCodes(list);
  for (const std::string& piece : pieces)
    if (piece.empty() || piece.find(',') != std::string::npos) std::abort();
  const bool listed = yolkrise::IsCountryListed(list, location);
  const bool matched = !location.empty() && std::any_of(pieces.begin(), pieces.end(), [&](const std::string& piece) {
    return yolkrise::EqualIgnoringCase(piece, location);
  });
  if (listed != matched) std::abort();
  if (yolkrise::IsCountryListed(Flipped(list), location) != listed) std::abort();
  if (yolkrise::IsCountryListed(list, Flipped(location)) != listed) std::abort();
  return 0;
}
