#pragma once

#include <string>
#include <string_view>

namespace vantrel::runtime {

class Md5Utility final {
 public:
  Md5Utility() = delete;

  /// The MD5 digest of the text's UTF-8 bytes as 32 lower-case hexadecimal digits; on a
  /// failure the error is logged and the result is empty.
  static std::string GenerateMd5Hash(std::string_view text);
  /// The same for a C string; a missing (null) text is logged and gives the empty text.
  static std::string GenerateMd5Hash(const char* text);
};

}  // namespace vantrel::runtime
