/*
 * Walks UTF-8 by hand, with one strict decoder deciding what counts as a sequence. Counting and
 * cutting take a byte that starts no valid sequence as one unit, so the two agree; sanitising
 * drops it instead. Popping doesn't decode at all and only looks back for a byte that isn't a
 * continuation byte.
 */
#include "engine/text/utf8.hpp"

namespace engine::text {

namespace {

// Length of the well-formed sequence at `i`, or 0.
std::size_t SequenceLength(std::string_view t, std::size_t i) {
  const auto b0 = static_cast<unsigned char>(t[i]);
  if (b0 < 0x80) return 1;
  std::size_t n = 0;
  char32_t cp = 0;
  if ((b0 & 0xE0) == 0xC0) {
    n = 2;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    n = 3;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    n = 4;
    cp = b0 & 0x07;
  } else {
    return 0;
  }
  // Refuses a sequence cut off by the end of the text before its absent bytes would be read.
  if (i + n > t.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    const auto b = static_cast<unsigned char>(t[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  static constexpr char32_t kMinimum[5] = {0, 0, 0x80, 0x800, 0x10000};
  // The minimum is picked by length: C0 AF decodes to 0x2F, below the two-byte minimum 0x80, so it
  // is refused as overlong.
  if (cp < kMinimum[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

}  // namespace

std::size_t CodePointCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++count) {
    const std::size_t n = SequenceLength(text, i);
    i += n ? n : 1;
  }
  return count;
}

std::string SanitisedUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = SequenceLength(text, i);
    if (n == 0) {
      ++i;
      continue;
    }
    const auto b0 = static_cast<unsigned char>(text[i]);
    if (!(n == 1 && (b0 < 0x20 || b0 == 0x7F))) out.append(text.substr(i, n));
    i += n;
  }
  return out;
}

std::string_view FirstCodePoints(std::string_view text, std::size_t count) {
  std::size_t i = 0;
  for (std::size_t taken = 0; i < text.size() && taken < count; ++taken) {
    const std::size_t n = SequenceLength(text, i);
    i += n ? n : 1;
  }
  return text.substr(0, i);
}

void PopCodePoint(std::string& text) {
  if (text.empty()) return;
  // For "a" followed by E2 82 AC, i goes 3, 2, 1 and the erase leaves "a".
  std::size_t i = text.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
  text.erase(i);
}

}  // namespace engine::text
