/*
 * Moves configuration counts and amounts outside their limits to the nearest end and logs each
 * move. VisitConfigAmounts supplies the values and ranges; numbers are clamped directly, while
 * texts go through OutOfRangeAmountText, which answers only when a replacement is needed.
 */
#include "core/config/config_amount_limits.hpp"

#include <algorithm>
#include <charconv>
#include <type_traits>

#include "engine/log/log.hpp"

namespace yolkrise {

// Gives "WorldPacks[2].LevelCount" for a list entry and "GameConfig.MaxLeaderboardEntries" for a
// single record, which has no index.
std::string AmountPlace::Name() const {
  std::string name(record);
  if (index != kNoIndex) name += "[" + std::to_string(index) + "]";
  return name + "." + std::string(field);
}

std::optional<std::int64_t> OutOfRangeAmountText(std::string_view text, AmountRange range) {
  const bool negative = !text.empty() && text.front() == '-';
  const std::string_view digits = negative ? text.substr(1) : text;
  // Turns away an empty text, a lone "-", "+5" and "1.5" before parsing, so an overflow reported
  // below can only come from a whole number.
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  std::int64_t value = 0;
  const auto [last, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Digits past the 64-bit range are still a number: the far end of the range.
  if (error == std::errc::result_out_of_range) return negative ? range.min : range.max;
  if (error != std::errc() || last != text.data() + text.size()) return std::nullopt;
  // With the range 0 to 100000, "250000" gives 100000, "-3" gives 0 and "500" gives none, which
  // keeps the text exactly as written.
  if (value >= range.min && value <= range.max) return std::nullopt;
  return std::clamp(value, range.min, range.max);
}

void ClampConfigAmounts(SharedAppConfig& config) {
  VisitConfigAmounts(config, [](const AmountPlace& place, auto& value, AmountRange range) {
    using Value = std::remove_reference_t<decltype(value)>;
    if constexpr (std::is_same_v<Value, std::string>) {
      const std::optional<std::int64_t> amount = OutOfRangeAmountText(value, range);
      if (!amount) return;
      engine::Log::Warning("Configuration: " + place.Name() + " '" + value + "' is outside " + std::to_string(range.min) +
                           " to " + std::to_string(range.max) + "; read as " + std::to_string(*amount));
      value = std::to_string(*amount);
    } else {
      // Clamping in 64 bits serves both integer widths; the cast back loses nothing as long as the
      // range of an int32 field fits 32 bits.
      const auto clamped = static_cast<Value>(std::clamp<std::int64_t>(value, range.min, range.max));
      if (clamped == value) return;
      engine::Log::Warning("Configuration: " + place.Name() + " " + std::to_string(value) + " is outside " +
                           std::to_string(range.min) + " to " + std::to_string(range.max) + "; read as " + std::to_string(clamped));
      value = clamped;
    }
  });
}

}  // namespace yolkrise
