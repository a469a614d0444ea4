#pragma once

#include <chrono>
#include <cstdint>

namespace vantrel::runtime {

/// Unix timestamps: whole seconds since 1970-01-01 00:00:00 UTC.
///
/// Timestamps are 64-bit so that they keep counting after 2038-01-19; a stored format that
/// holds 32 bits converts at its edge with `ToInt32Timestamp`.
class TimestampUtility final {
 public:
  using DateTime = std::chrono::system_clock::time_point;
  using TimeSpan = std::chrono::system_clock::duration;

  TimestampUtility() = delete;

  static DateTime GetEpochStartDate() { return DateTime{}; }
  /// b - a; negative when b is earlier.
  static TimeSpan GetTimeSpanBetweedDates(DateTime a, DateTime b) { return b - a; }
  /// Seconds from the epoch to now (the device clock, UTC), fraction dropped.
  static std::int64_t GetCurrentTimestamp();
  /// Seconds from the epoch to the date, fraction dropped (towards zero).
  static std::int64_t ParseToTimestamp(DateTime date);
  /// a - b in seconds, fractions kept.
  static double GetTimeElapsed(DateTime a, DateTime b);
  /// A timestamp for a 32-bit stored field: held at the nearest 32-bit bound instead of
  /// wrapping round to a date in 1901.
  static std::int32_t ToInt32Timestamp(std::int64_t timestamp);
};

}  // namespace vantrel::runtime
