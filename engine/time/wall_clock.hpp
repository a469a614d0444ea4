#pragma once

#include <chrono>
#include <optional>

namespace engine {

/// The device's calendar clock in UTC. Frame timing never reads it (that is `Time`, the
/// virtual clock); dates, timestamps and daily resets do. Tests pin it to a fixed instant.
/// Safe to call from any thread.
class WallClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  WallClock() = delete;

  static TimePoint Now();
  /// Pins `Now` to an instant; `std::nullopt` returns to the system clock.
  static void SetOverride(std::optional<TimePoint> now);
};

}  // namespace engine
