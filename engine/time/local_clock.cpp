/*
 * Adds a UTC offset to the instant given by WallClock, so pinning that clock moves this one too.
 * The offset is a pinned value, held in two atomics, or comes from localtime_r.
 */
#include "engine/time/local_clock.hpp"

#include <atomic>
#include <cstdint>
#include <ctime>

#include "engine/statics/static_reset.hpp"
#include "engine/time/wall_clock.hpp"

namespace engine {

namespace {
std::atomic<bool> s_pinned{false};
std::atomic<std::int64_t> s_pinnedSeconds{0};
}  // namespace

LocalClock::TimePoint LocalClock::Now() {
  // Read once, so that the offset is looked up for the same instant it is added to.
  const TimePoint utc = WallClock::Now();
  return utc + UtcOffset(utc);
}

std::chrono::seconds LocalClock::UtcOffset(TimePoint instant) {
  if (s_pinned.load(std::memory_order_acquire)) return std::chrono::seconds{s_pinnedSeconds.load(std::memory_order_relaxed)};
  const std::time_t seconds = std::chrono::system_clock::to_time_t(instant);
  std::tm local{};
  if (!localtime_r(&seconds, &local)) return std::chrono::seconds{0};
  // tm_gmtoff counts seconds east of UTC: two hours ahead gives 7200.
  return std::chrono::seconds{local.tm_gmtoff};
}

void LocalClock::SetUtcOffsetOverride(std::optional<std::chrono::seconds> offset) {
  if (!offset) {
    s_pinned.store(false, std::memory_order_release);
    return;
  }
  // Seconds first, then the flag with release: a reader whose acquire load sees the flag also sees
  // these seconds.
  s_pinnedSeconds.store(offset->count(), std::memory_order_relaxed);
  s_pinned.store(true, std::memory_order_release);
}

namespace {

// A pinned time zone goes back to the device's.
const StaticReset kReset{[] { LocalClock::SetUtcOffsetOverride(std::nullopt); }};

}  // namespace

}  // namespace engine
