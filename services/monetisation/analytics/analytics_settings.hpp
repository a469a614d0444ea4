#pragma once

#include <cstdint>
#include <string_view>

namespace yolkrise {

/// Reads of the analytics' settings-store keys that say when a key holds the wrong kind of
/// value, and counters that stop at the largest 32-bit value instead of wrapping round.
class AnalyticsSettings final {
 public:
  AnalyticsSettings() = delete;

  /// The stored int; the fallback, with a log line, when the key holds another kind.
  static std::int32_t ReadInt(std::string_view key, std::int32_t fallback);
  /// True for a stored 1; the fallback, with a log line, when the key holds no int.
  static bool ReadBool(std::string_view key, bool fallback);
  /// count + 1, but no further than the largest 32-bit value.
  static std::int32_t Incremented(std::int32_t count);
};

}  // namespace yolkrise
