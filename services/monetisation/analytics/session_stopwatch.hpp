#pragma once

#include <cmath>
#include <cstdint>

namespace yolkrise {

/// The start and stop of the analytics session, in seconds of real time since the app
/// started (the game's time scale does not touch it); both 0 when made.
class SessionStopwatch {
 public:
  float StartTime = 0.0f;
  float StopTime = 0.0f;

  void Start() { StartTime = Now(); }
  void Stop() { StopTime = Now(); }
  float DurationInSeconds() const { return StopTime - StartTime; }
  float DurationInMinutes() const { return DurationInSeconds() / 60.0f; }
  /// Rounded to the nearest second, halves to the even neighbour.
  std::int32_t RoundedDurationInSeconds() const {
    return static_cast<std::int32_t>(std::nearbyint(DurationInSeconds()));
  }

  /// The engine's real-time clock; 0 outside a running world.
  static float Now();
};

}  // namespace yolkrise
