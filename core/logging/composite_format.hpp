#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

namespace vantrel::runtime {

/// Expands a composite format ("Initialise: {0}") with its arguments. A format that does
/// not match its arguments is written as it stands, so that a log call never throws.
template <class... Args>
std::string FormatComposite(std::string_view format, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return std::string(format);
  } else {
    try {
      return fmt::vformat(format, fmt::make_format_args(args...));
    } catch (const fmt::format_error&) {
      return std::string(format);
    }
  }
}

}  // namespace vantrel::runtime
