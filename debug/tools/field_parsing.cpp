/*
 * Turns typed text into numbers by trimming blanks, dropping one leading plus and letting
 * from_chars read the rest, which must be used up completely.
 */
#include "debug/tools/field_parsing.hpp"

#include <charconv>
#include <cmath>
#include <system_error>

namespace yolkrise::devtools {

namespace {

bool IsBlankChar(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Narrows the view without copying, so the result lives only as long as the caller's text.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlankChar(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlankChar(text.back())) text.remove_suffix(1);
  return text;
}

// from_chars takes a minus but no plus.
std::string_view WithoutPlus(std::string_view text) {
  // A second sign keeps the plus in place, so "+-5" fails to parse instead of becoming -5.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
  return text;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  text = WithoutPlus(Trimmed(text));
  if (text.empty()) return std::nullopt;
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use: "2.5" read as a whole number gives 2
  // with the end at the point, and is refused.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::int32_t> ParseWholeNumber(std::string_view text) { return ParseWhole<std::int32_t>(text); }

std::optional<float> ParseDecimal(std::string_view text) {
  text = WithoutPlus(Trimmed(text));
  if (text.empty()) return std::nullopt;
  float value = 0.0f;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The finite check is needed because from_chars accepts "inf" and "nan" as floats.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

bool IsBlank(std::string_view text) { return Trimmed(text).empty(); }

}  // namespace yolkrise::devtools
