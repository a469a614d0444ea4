#pragma once

#include <string>
#include <string_view>

namespace vantrel::models {

/// A new random identifier in the standard text form: 32 lower-case hexadecimal digits in
/// groups of 8-4-4-4-12, separated by hyphens.
std::string NewGuid();

/// Whether the text has exactly the standard GUID form (either letter case). Identifiers are
/// checked with this before they become file names, so that no identifier can name a path.
bool IsGuid(std::string_view text);

}  // namespace vantrel::models
