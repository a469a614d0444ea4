/*
 * Filters text one code point at a time with ICU's decoder and general categories, copying the
 * original bytes of what stays.
 */
#include "engine/text/unicode_categories.hpp"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace engine::text {

namespace {

constexpr UChar32 kCombiningEnclosingKeycap = 0x20E3;

bool IsDisallowed(UChar32 c) {
  // An enclosing mark (category Me) falls outside both masks below, so it needs its own test.
  if (c == kCombiningEnclosingKeycap) return true;
  const std::int32_t mask = U_MASK(u_charType(c));
  return (mask & (U_GC_C_MASK | U_GC_SO_MASK)) != 0;
}

}  // namespace

std::string WithoutControlsAndSymbols(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto length = static_cast<std::int32_t>(text.size());
  std::int32_t i = 0;
  while (i < length) {
    const std::int32_t start = i;
    UChar32 c = 0;
    U8_NEXT(bytes, i, length, c);
    // U8_NEXT makes c negative for an ill-formed sequence but still moves i on, so skipping can't
    // stall the loop.
    if (c < 0 || IsDisallowed(c)) continue;
    kept.append(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(i - start)));
  }
  return kept;
}

}  // namespace engine::text
