#pragma once

#include <chrono>
#include <string>

#include "core/facades/time_utility.hpp"
#include "core/logging/log_utility.hpp"
#include "engine/log/log.hpp"
#include "engine/object/game_object.hpp"
#include "engine/time/local_clock.hpp"
#include "engine/time/wall_clock.hpp"
#include "tests/core/persistence/persistence_fixture.hpp"
#include "tests/support/set_field.hpp"

namespace yolkrise::testing {

/// A server clock the test moves by hand.
struct PinnedServerTime : IServerTime {
  bool available = true;
  std::chrono::system_clock::time_point now{};
  bool IsServerTimeAvailable() const override { return available; }
  std::chrono::system_clock::time_point ServerTimeNow() const override { return now; }
};

/// Runs of the game with the persistence manager over one data folder, the wall clock
/// pinned and the device's time zone set by the test.
class TimedFixture : public PersistenceFixture {
 protected:
  using Clock = std::chrono::system_clock;
  using Seconds = std::chrono::seconds;

  TimedFixture() {
    vantrel::runtime::LogUtility::SetLogEnabled(true);
    engine::LocalClock::SetUtcOffsetOverride(Seconds{0});
    PinUtc(std::chrono::sys_days{std::chrono::year{2026} / 3 / 10} + std::chrono::hours{12});
  }

  void PinUtc(Clock::time_point t) {
    now = t;
    engine::WallClock::SetOverride(t);
  }
  void Advance(Seconds s) { PinUtc(now + s); }
  static Clock::time_point Utc(int day, int hour, int minute, int second) {
    using namespace std::chrono;
    return sys_days{year{2026} / 3 / day} + hours{hour} + minutes{minute} + seconds{second};
  }
  static std::int64_t Epoch(Clock::time_point t) { return TimeUtility::ConvertToEpochSeconds(t); }

  /// A run of the game whose saves are written.
  void StartRun() { StartAndSettle(); }

  /// A component on a new object of the run, its fields set as scene data would set them
  /// before it wakes.
  template <class C, class Configure>
  C& Add(const std::string& name, Configure configure) {
    engine::GameObject& object = world->CreateGameObject(name);
    object.SetActive(false);
    C& component = object.AddComponent<C>();
    configure(component);
    object.SetActive(true);
    return component;
  }

  Clock::time_point now{};
  engine::LogCapture log;
};

}  // namespace yolkrise::testing
