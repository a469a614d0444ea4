#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The SHA-256 digest of the bytes as 64 lower-case hexadecimal digits; what downloaded
/// content is checked against before it is used.
std::string Sha256Hex(std::string_view bytes);

}  // namespace engine
