#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <functional>
#include <utility>

#include "engine/statics/static_slot.hpp"
#include "engine/time/wall_clock.hpp"

namespace vantrel::online {

/// Today's midnight of the server date. Until the server-time feature installs its answer,
/// the device's local clock gives it: the start of today in the device's time zone.
class ServerTimeUtility {
 public:
  /// The server-time feature installs its midnight; an empty function removes it.
  static void Install(std::function<std::int64_t()> midnight) { s_midnight = std::move(midnight); }

  /// In whole seconds since the epoch.
  static std::int64_t ServerTimeTodayMidnightTicksInSecond() {
    if (s_midnight.Get()) return s_midnight.Get()();
    return DeviceTodayMidnight();
  }
  /// The start of today in the device's time zone, in epoch seconds.
  static std::int64_t DeviceTodayMidnight() {
    const std::time_t now = std::chrono::system_clock::to_time_t(engine::WallClock::Now());
    std::tm local{};
    localtime_r(&now, &local);
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&local));
  }

 private:
  static inline engine::StaticSlot<std::function<std::int64_t()>> s_midnight;
};

}  // namespace vantrel::online
