#pragma once

#include <string>
#include <string_view>

namespace vantrel::runtime {

class StringUtility final {
 public:
  StringUtility() = delete;

  /// `Md5Utility::GenerateMd5Hash` of the text.
  static std::string ToMd5(std::string_view text);
  /// Whether the text holds a composite-format placeholder: "{", one or more decimal
  /// digits, "}".
  static bool HasPlaceholder(std::string_view text);
  /// The text with its characters in reverse order. Characters are whole UTF-8 sequences,
  /// so a character outside the basic plane stays intact; a stray byte counts as one.
  static std::string Reverse(std::string_view text);
  /// Whether the text is empty or white space only (ASCII white space).
  static bool IsBlank(std::string_view text);
};

}  // namespace vantrel::runtime
