#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
std::string Base64Encode(std::string_view bytes);

/// Decodes standard Base64. Blanks, tabs and line breaks are skipped, as text editors add
/// them; anything else outside the alphabet, a missing or misplaced "=" or a length that
/// is not a multiple of four gives nothing, with the reason in `error` when given.
std::optional<std::string> Base64Decode(std::string_view text, std::string* error = nullptr);

}  // namespace engine
