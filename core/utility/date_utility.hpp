#pragma once

#include <chrono>

namespace vantrel::runtime {

/// Date operations of the daily resets. Date-times are UTC instants.
class DateUtility final {
 public:
  DateUtility() = delete;

  using DateTime = std::chrono::system_clock::time_point;
  using TimeSpan = std::chrono::system_clock::duration;

  /// That hour (minutes and seconds 0) of the date-time's UTC calendar day; one day later
  /// when that moment lies before the date-time.
  static DateTime DailyResetEndDate(DateTime dateTime, int hour);
  /// second - first.
  static TimeSpan DifferenceBetweenDates(DateTime first, DateTime second) { return second - first; }
};

}  // namespace vantrel::runtime
