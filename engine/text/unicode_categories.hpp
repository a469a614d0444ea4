#pragma once

#include <string>
#include <string_view>

namespace engine::text {

/// The text without the code points a typed name may not hold: every "other" character
/// (control, format, private-use, surrogate, unassigned), every "other symbol" (emoji and
/// the like) and the combining enclosing keycap U+20E3. Letters of any script stay. Bytes
/// that are not well-formed UTF-8 are dropped too.
std::string WithoutControlsAndSymbols(std::string_view text);

}  // namespace engine::text
