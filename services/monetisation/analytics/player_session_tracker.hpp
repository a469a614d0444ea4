#pragma once

#include <cstdint>
#include <optional>

#include "core/save/daily_login_tracker.hpp"
#include "services/monetisation/analytics/session_stopwatch.hpp"

namespace yolkrise {

/// The analytics session: its count (in the analytics session record), its stopwatch and
/// the number of server days on which the player logged in. The logger starts it at its
/// start and on every return to the foreground, and stops it on pause and quit.
class PlayerSessionTracker final {
 public:
  PlayerSessionTracker() = delete;

  static std::int32_t SessionCount();
  static void SetSessionCount(std::int32_t count);
  /// Refreshes the login days, restarts the stopwatch and counts one session more.
  static void Start();
  static void Stop() { s_stopwatch.Stop(); }
  /// Stop minus start in whole seconds, truncated toward zero.
  static std::int32_t SessionDuration() { return static_cast<std::int32_t>(s_stopwatch.DurationInSeconds()); }
  static float SessionDurationInMinutes() { return s_stopwatch.DurationInMinutes(); }
  /// The login days; 1 while no login was refreshed.
  static std::int32_t SessionNumberOfDays();

  static void Reset();

 private:
  static void RefreshLoginDays();

  static inline SessionStopwatch s_stopwatch;
  // Kept here only when the save has no login record of its own.
  static inline std::optional<DailyLoginTracker> s_ownTracker;
};

}  // namespace yolkrise
