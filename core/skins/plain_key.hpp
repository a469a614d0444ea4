#pragma once

#include <string_view>

namespace yolkrise {

/// Whether a skin key or rule ID is a plain key: letters, digits, '.', '_' and '-', not
/// starting with '.'. Keys name resource files and are stored in comma-joined lists, so
/// anything else (a comma, a slash) must be refused where keys are made.
constexpr bool IsPlainKey(std::string_view key) {
  if (key.empty() || key.front() == '.') return false;
  for (const char c : key) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                       c == '_' || c == '-';
    if (!plain) return false;
  }
  return true;
}

}  // namespace yolkrise
