#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantrel::runtime {

/// Compact text form of long texts: Base64 of the UTF-8 byte count (32-bit little-endian)
/// followed by the gzip stream of the bytes.
class StringCompressionUtility final {
 public:
  StringCompressionUtility() = delete;

  static std::string CompressString(std::string_view text);
  /// The original text; nothing (logged) for text that is not in the compressed form.
  static std::optional<std::string> DecompressString(std::string_view compressed);
};

}  // namespace vantrel::runtime
