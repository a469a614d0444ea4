/*
 * Rounds a date-time up to the reset hour, counting in UTC days.
 */
#include "core/utility/date_utility.hpp"

namespace vantrel::runtime {

DateUtility::DateTime DateUtility::DailyResetEndDate(DateTime dateTime, int hour) {
  using namespace std::chrono;
  const DateTime reset = floor<days>(dateTime) + hours(hour);
  // With hour 5, 03:00 gives 05:00 that day, 06:00 gives 05:00 the next day, and exactly 05:00 is
  // returned unchanged.
  return reset < dateTime ? reset + days(1) : reset;
}

}  // namespace vantrel::runtime
