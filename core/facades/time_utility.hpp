#pragma once

#include <chrono>
#include <cstdint>

#include "core/observing/typed_observer_message.hpp"
#include "engine/statics/static_slot.hpp"
#include "core/utility/timestamp_utility.hpp"
#include "engine/time/local_clock.hpp"
#include "engine/time/wall_clock.hpp"

namespace yolkrise {

/// What the online services' server-time feature tells the timed features.
class IServerTime {
 public:
  virtual ~IServerTime() = default;
  /// A fetched server timestamp above 0 is held.
  virtual bool IsServerTimeAvailable() const = 0;
  /// The fetched server time plus the real time since the fetch, in UTC (the device clock
  /// in debug builds).
  virtual std::chrono::system_clock::time_point ServerTimeNow() const = 0;
};

/// The server-time facade. Until the online services register their server time it answers
/// "not available", and its current server time is the device's UTC clock.
class TimeUtility {
 public:
  using DateTime = std::chrono::system_clock::time_point;

  /// The online services register their server time; null unregisters it.
  static void Register(const IServerTime* serverTime) { s_serverTime = serverTime; }

  static bool IsServerTimeAvailable() { return s_serverTime && s_serverTime->IsServerTimeAvailable(); }
  /// Ticks of 100 nanoseconds in a second.
  static constexpr std::int64_t TicksPerSecond = 10000000;

  /// The registered server time's answer (its own rules say which clock: the device clock
  /// in debug builds); the device's UTC clock while none is registered or before it knows
  /// the time.
  static DateTime ServerTimeNow() { return IsServerTimeAvailable() ? s_serverTime->ServerTimeNow() : engine::WallClock::Now(); }
  static std::int64_t ServerTimeNowTicksInSecond() { return ConvertToEpochSeconds(ServerTimeNow()); }
  /// Ticks from 1970-01-01 00:00 of the date-time's own clock.
  static std::int64_t ConvertToEpochTicks(DateTime dateTime) {
    return std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, TicksPerSecond>>>(
               dateTime.time_since_epoch())
        .count();
  }
  /// The device's local wall clock (Unix time plus the UTC offset), in ticks and seconds.
  static std::int64_t EpochTicks() { return ConvertToEpochTicks(engine::LocalClock::Now()); }
  static std::int64_t EpochTicksInSeconds() { return EpochTicks() / TicksPerSecond; }
  /// Midnight of the server's UTC date, in epoch seconds.
  static std::int64_t ServerTimeTodayMidnightTicksInSecond() {
    return ConvertToEpochSeconds(std::chrono::floor<std::chrono::days>(ServerTimeNow()));
  }
  /// Device time: the local wall clock counted from 1970, so Unix time plus the UTC offset.
  static std::int64_t DeviceTimeNowTicksInSecond() { return ConvertToEpochSeconds(ConvertEpochSecondsToSystemDateTime(EpochTicksInSeconds())); }
  static DateTime ConvertEpochSecondsToSystemDateTime(std::int64_t seconds) { return DateTime{std::chrono::seconds{seconds}}; }
  /// Whole seconds since 1970-01-01 00:00:00, truncated toward zero, whatever clock the
  /// date-time was read from.
  static std::int64_t ConvertToEpochSeconds(DateTime dateTime) { return vantrel::runtime::TimestampUtility::ParseToTimestamp(dateTime); }

 private:
  static inline engine::StaticSlot<const IServerTime*> s_serverTime;
};

/// Sent when a server timestamp arrives, so timed features re-evaluate themselves.
class ServerTimeFetchedMessage : public vantrel::observing::TypedObserverMessage<ServerTimeFetchedMessage> {};

}  // namespace yolkrise
