#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The MD5 digest (RFC 1321) of the bytes as 32 lower-case hexadecimal digits.
/// A checksum against accidental or casual change, not a defence against a deliberate one.
std::string Md5Hex(std::string_view bytes);

}  // namespace engine
