#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::text {

/// Code points of UTF-8 text (well-formed sequences; a stray byte counts as one).
std::size_t CodePointCount(std::string_view text);
/// The text with every byte that is not part of a well-formed UTF-8 sequence left out
/// (overlong forms, surrogates and values past U+10FFFF included), and control characters too.
std::string SanitisedUtf8(std::string_view text);
/// The first `count` code points.
std::string_view FirstCodePoints(std::string_view text, std::size_t count);
/// Removes the last code point; nothing for empty text.
void PopCodePoint(std::string& text);

}  // namespace engine::text
