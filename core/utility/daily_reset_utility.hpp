#pragma once

#include <cstdint>

namespace vantrel::runtime {

/// Counts days that begin at a reset hour of the UTC day rather than at midnight.
class DailyResetUtility final {
 public:
  DailyResetUtility() = delete;

  /// Whether `to` lies at least `days` reset-days after the start of the reset-day that
  /// holds `from` (timestamps in seconds; the reset hour is an hour of the UTC day).
  static bool IsDaysPastWithResetHour(std::int64_t from, std::int64_t to, std::int64_t resetHour, std::int32_t days);
};

}  // namespace vantrel::runtime
