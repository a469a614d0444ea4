#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/time/local_clock.hpp"
#include "engine/time/wall_clock.hpp"

namespace {

using namespace std::chrono_literals;

// Sets the C library's time zone for one test and puts the previous one back.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    if (const char* previous = std::getenv("TZ")) m_previous = previous;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ScopedTimeZone() {
    if (m_previous)
      setenv("TZ", m_previous->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> m_previous;
};

TEST(LocalClock, ReadsTheWallClockInTheDevicesTimeZoneUnlessPinned) {
  const auto utc = std::chrono::sys_days{std::chrono::year{2026} / 3 / 10} + 20h;
  engine::WallClock::SetOverride(utc);
  {
    const ScopedTimeZone tokyo("JST-9");  // a POSIX zone: nine hours ahead, no daylight saving
    EXPECT_EQ(engine::LocalClock::UtcOffset(utc), 9h);
    EXPECT_EQ(engine::LocalClock::Now(), utc + 9h);  // 05:00 the next day on the device
    engine::LocalClock::SetUtcOffsetOverride(-5h);
    EXPECT_EQ(engine::LocalClock::Now(), utc - 5h);
    engine::LocalClock::SetUtcOffsetOverride(std::nullopt);
    EXPECT_EQ(engine::LocalClock::Now(), utc + 9h);
  }
  const ScopedTimeZone utcZone("UTC0");
  EXPECT_EQ(engine::LocalClock::Now(), utc);
}

}  // namespace
