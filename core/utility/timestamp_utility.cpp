/*
 * Converts between clock time points and second counts; the current timestamp is the wall clock's
 * reading passed through the same conversion as other dates.
 */
#include "core/utility/timestamp_utility.hpp"

#include <algorithm>
#include <limits>

#include "engine/time/wall_clock.hpp"

namespace vantrel::runtime {

std::int64_t TimestampUtility::GetCurrentTimestamp() { return ParseToTimestamp(engine::WallClock::Now()); }

std::int64_t TimestampUtility::ParseToTimestamp(DateTime date) {
  return std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count();
}

double TimestampUtility::GetTimeElapsed(DateTime a, DateTime b) {
  // Positive when a is later, the opposite sign to GetTimeSpanBetweedDates.
  return std::chrono::duration<double>(a - b).count();
}

std::int32_t TimestampUtility::ToInt32Timestamp(std::int64_t timestamp) {
  // Clamping comes before the narrowing cast: 2147483648 becomes 2147483647.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(timestamp, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

}  // namespace vantrel::runtime
