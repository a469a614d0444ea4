#pragma once

#include <chrono>
#include <optional>

namespace engine {

/// The device's local calendar clock: the wall clock moved by the time zone's offset from
/// UTC at that moment, written as a UTC time point, so that its calendar fields are the ones
/// the player's clock shows. Daily resets on the device clock compare these values with
/// each other. Tests pin the offset to play in another time zone. Safe from any thread.
class LocalClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  LocalClock() = delete;

  static TimePoint Now();
  /// The local clock's lead on UTC at the instant (the C library's zone rules, daylight
  /// saving included), unless pinned.
  static std::chrono::seconds UtcOffset(TimePoint instant);
  /// Pins the offset; `std::nullopt` returns to the device's time zone.
  static void SetUtcOffsetOverride(std::optional<std::chrono::seconds> offset);
};

}  // namespace engine
