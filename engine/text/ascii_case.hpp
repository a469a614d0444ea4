#pragma once

#include <string>
#include <string_view>

namespace engine::text {

/// The text with A-Z in lower case; other bytes unchanged (codes and keys are ASCII).
std::string AsciiLower(std::string_view text);
/// The text with a-z in upper case; other bytes unchanged.
std::string AsciiUpper(std::string_view text);
/// Whether the texts are equal once A-Z are in lower case.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

}  // namespace engine::text
