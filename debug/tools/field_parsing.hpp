#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace yolkrise::devtools {

/// The numbers the tools' text fields take. Blanks around the number are allowed, a sign
/// too; anything else in the text, or a number out of range, does not parse.

/// A whole number of 32 bits ("12", "-3", " +7 "); not "1e3", "2.5", "4294967296" or "".
std::optional<std::int32_t> ParseWholeNumber(std::string_view text);
/// A finite decimal number ("2.5", "-1e3"); not "nan", "inf", "1e99" (beyond a float) or "".
std::optional<float> ParseDecimal(std::string_view text);
/// Whether the text is empty or only blanks.
bool IsBlank(std::string_view text);

}  // namespace yolkrise::devtools
