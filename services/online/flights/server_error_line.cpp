/*
 * Recognises an error reply by its prefix, its numeric code and its message, and returns the
 * message alone.
 */
#include "services/online/flights/server_error_line.hpp"

#include <charconv>
#include <cstdint>

namespace vantrel::flights {

std::optional<std::string> ReadServerErrorLine(std::string_view text) {
  std::string_view first = text.substr(0, text.find(";;;"));
  // Skips leading separators, so ";;;Error::12::No entry;;;x" still gives "No entry".
  while (first.empty() && text.size() >= 3 && text.substr(0, 3) == ";;;") {
    text.remove_prefix(3);
    first = text.substr(0, text.find(";;;"));
  }
  if (first.substr(0, 7) != "Error::") return std::nullopt;
  std::string_view parts[3];
  int count = 0;
  for (std::size_t start = 0; start <= first.size() && count < 3;) {
    const std::size_t end = first.find("::", start);
    const std::string_view part = first.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // Empty parts are not counted, and reading stops at the third: "Error::5::a::b" gives "a".
    if (!part.empty()) parts[count++] = part;
    if (end == std::string_view::npos) break;
    start = end + 2;
  }
  if (count < 3) return std::nullopt;
  std::int32_t code = 0;
  const auto [end, error] = std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), code);
  // The whole part must be a number that fits 32 bits, so "12x" is not taken as a code.
  if (error != std::errc() || end != parts[1].data() + parts[1].size()) return std::nullopt;
  return std::string(parts[2]);
}

}  // namespace vantrel::flights
