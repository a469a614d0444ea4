#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

/// A reply that is the backend's error line, "Error::<code>::<message>", instead of its
/// payload. Only the first ";;;"-separated piece counts.
struct ServerError {
  std::int32_t Code = 0;
  std::string Message;

  /// None when the reply is no error line: a first piece that does not begin with "Error::",
  /// fewer than three "::" parts, or a code that is not a whole 32-bit decimal number (such
  /// a reply is neither a readable error nor data; the caller treats it as it treats
  /// garbage). Never throws.
  static std::optional<ServerError> Create(std::string_view reply);
};

}  // namespace vantrel
