#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The digest of the bytes by the named OpenSSL algorithm ("MD5", "SHA256") as lower-case
/// hexadecimal digits.
std::string HexDigest(std::string_view bytes, const char* algorithm);

}  // namespace engine
