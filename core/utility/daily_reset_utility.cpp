#include "core/utility/daily_reset_utility.hpp"

namespace vantrel::runtime {

namespace {
constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::int64_t kSecondsPerHour = 3600;
}  // namespace

bool DailyResetUtility::IsDaysPastWithResetHour(std::int64_t from, std::int64_t to, std::int64_t resetHour,
                                                std::int32_t days) {
  const std::int64_t resetOffset = resetHour * kSecondsPerHour;
  // The remainder keeps the sign of `from`, so a time before 1970 falls back a day below.
  const std::int64_t secondsIntoDay = from % kSecondsPerDay;
  std::int64_t resetDayStart = from - secondsIntoDay + resetOffset;
  if (secondsIntoDay < resetOffset) resetDayStart -= kSecondsPerDay;
  return to >= resetDayStart + static_cast<std::int64_t>(days) * kSecondsPerDay;
}

}  // namespace vantrel::runtime
