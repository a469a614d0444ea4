/*
 * Returns the system clock's time unless an instant is pinned, which is kept as a tick count and a
 * flag in separate atomics.
 */
#include "engine/time/wall_clock.hpp"

#include <atomic>
#include <cstdint>

#include "engine/statics/static_reset.hpp"

namespace engine {

namespace {
std::atomic<bool> s_pinned{false};
std::atomic<std::int64_t> s_pinnedTicks{0};
}  // namespace

WallClock::TimePoint WallClock::Now() {
  if (s_pinned.load(std::memory_order_acquire))
    return TimePoint{TimePoint::duration{s_pinnedTicks.load(std::memory_order_relaxed)}};
  return std::chrono::system_clock::now();
}

void WallClock::SetOverride(std::optional<TimePoint> now) {
  if (!now) {
    s_pinned.store(false, std::memory_order_release);
    return;
  }
  // The ticks are stored before the flag is released, so a thread that sees the first pin can't
  // read the initial zero.
  s_pinnedTicks.store(now->time_since_epoch().count(), std::memory_order_relaxed);
  s_pinned.store(true, std::memory_order_release);
}

namespace {

// A pinned instant goes back to the system clock.
const StaticReset kReset{[] { WallClock::SetOverride(std::nullopt); }};

}  // namespace

}  // namespace engine
