/*
 * Tests Unix timestamps, the daily reset rule, the stopwatch and the frame delta time without
 * waiting for real time. Utc and Unix turn calendar dates into time points and seconds for the
 * tables. Time is controlled in three ways: an override on the engine's wall clock, a clock
 * function handed to the stopwatch, and explicit World steps.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>

#include "core/utility/daily_reset_utility.hpp"
#include "core/utility/delta_time_provider.hpp"
#include "core/utility/stopwatch_timer.hpp"
#include "core/utility/timestamp_utility.hpp"
#include "engine/loop/world.hpp"
#include "engine/time/wall_clock.hpp"

namespace {

using namespace std::chrono;
using vantrel::runtime::DailyResetUtility;
using vantrel::runtime::DeltaTimeProvider;
using vantrel::runtime::StopwatchTimer;
using vantrel::runtime::TimestampUtility;

system_clock::time_point Utc(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0) {
  return sys_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{s};
}

// Goes through ParseToTimestamp, so a fault in that conversion would also show up in the tables
// built with Unix.
std::int64_t Unix(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0) {
  return TimestampUtility::ParseToTimestamp(Utc(y, mo, d, h, mi, s));
}

class PinnedClock : public ::testing::Test {
 protected:
  // Without this, later tests would keep reading the last pinned moment.
  ~PinnedClock() override { engine::WallClock::SetOverride(std::nullopt); }
};

TEST_F(PinnedClock, CurrentTimestampCountsSecondsPast2038) {
  struct Case {
    system_clock::time_point now;
    std::int64_t timestamp;
  };
  // 2147483647 is the largest int32; one second later must give 2147483648, so the result has to
  // be 64 bits wide. 1999 ms still counts as 1 because part seconds are dropped.
  for (const Case c : {Case{Utc(1970, 1, 1, 0, 0, 1), 1}, Case{Utc(2038, 1, 19, 3, 14, 7), 2147483647},
                       Case{Utc(2038, 1, 19, 3, 14, 8), 2147483648}, Case{Utc(2100, 1, 1), 4102444800},
                       Case{Utc(1970, 1, 1) + milliseconds(1999), 1}}) {
    engine::WallClock::SetOverride(c.now);
    EXPECT_EQ(TimestampUtility::GetCurrentTimestamp(), c.timestamp);
  }
  engine::WallClock::SetOverride(std::nullopt);
  EXPECT_GT(TimestampUtility::GetCurrentTimestamp(), Unix(2024, 1, 1));
}

TEST(TimestampUtility, ThirtyTwoBitFieldsHoldAtTheirBoundsInsteadOfWrapping) {
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  struct Case {
    std::int64_t timestamp;
    std::int32_t stored;
  };
  // Values outside the int32 range stop at the nearest bound. The last case widens kMin before
  // subtracting, since kMin - 1 would overflow in 32 bits.
  for (const Case c : {Case{1, 1}, Case{kMax, kMax}, Case{Unix(2038, 1, 19, 3, 14, 8), kMax},
                       Case{Unix(2100, 1, 1), kMax}, Case{-1, -1}, Case{std::int64_t{kMin} - 1, kMin}}) {
    EXPECT_EQ(TimestampUtility::ToInt32Timestamp(c.timestamp), c.stored) << c.timestamp;
  }
}

TEST(TimestampUtility, SpansAndElapsedSecondsKeepTheirSign) {
  const auto earlier = Utc(2024, 3, 1, 12);
  const auto later = earlier + milliseconds(1500);
  EXPECT_EQ(TimestampUtility::GetEpochStartDate(), Utc(1970, 1, 1));
  EXPECT_EQ(TimestampUtility::GetTimeSpanBetweedDates(earlier, later), milliseconds(1500));
  EXPECT_EQ(TimestampUtility::GetTimeSpanBetweedDates(later, earlier), milliseconds(-1500));
  // The argument order is opposite to the span call above: here the later moment comes first for a
  // positive result.
  EXPECT_DOUBLE_EQ(TimestampUtility::GetTimeElapsed(later, earlier), 1.5);
  EXPECT_DOUBLE_EQ(TimestampUtility::GetTimeElapsed(earlier, later), -1.5);
  // -1.5 s becomes -1; rounding down would give -2.
  EXPECT_EQ(TimestampUtility::ParseToTimestamp(Utc(1970, 1, 1) - milliseconds(1500)), -1);  // towards zero
}

TEST(DailyResetUtility, ResetDaysBeginAtTheResetHour) {
  struct Case {
    const char* what;
    std::int64_t from;
    std::int64_t to;
    std::int64_t resetHour;
    std::int32_t days;
    bool past;
  };
  // The test holds once "to" reaches the start of the reset-day containing "from", plus the given
  // days. From 08:59 on January 2 with reset hour 9, that reset-day began on January 1 at 09:00,
  // so January 2 at 09:00 is enough. Before 1970 the day must be rounded down: cutting -1 towards
  // zero would place it in the day that starts at 0, and the move from -1 to 0 would not count.
  const Case cases[] = {
      {"midnight reset: the next calendar day is enough", Unix(2024, 1, 1, 23), Unix(2024, 1, 2), 0, 1, true},
      {"midnight reset: the same day is not", Unix(2024, 1, 1, 23), Unix(2024, 1, 1, 23, 59, 59), 0, 1, false},
      {"08:59 belongs to the previous reset-day", Unix(2024, 1, 2, 8, 59), Unix(2024, 1, 2, 9), 9, 1, true},
      {"a second before the reset hour is not enough", Unix(2024, 1, 2, 8, 59), Unix(2024, 1, 2, 8, 59, 59), 9, 1,
       false},
      {"the reset moment starts its reset-day", Unix(2024, 1, 2, 9), Unix(2024, 1, 3, 9), 9, 1, true},
      {"one second short of a day after the reset moment", Unix(2024, 1, 2, 9), Unix(2024, 1, 3, 8, 59, 59), 9, 1,
       false},
      {"zero days: to equal to from", Unix(2024, 5, 5, 14), Unix(2024, 5, 5, 14), 9, 0, true},
      {"zero days: before the start of the reset-day", Unix(2024, 5, 5, 14), Unix(2024, 5, 5, 8, 59, 59), 9, 0,
       false},
      {"three days", Unix(2024, 5, 5, 14), Unix(2024, 5, 8, 9), 9, 3, true},
      {"across 2038", Unix(2038, 1, 19, 3, 14, 7), Unix(2038, 1, 20), 0, 1, true},
      {"before 1970", -1, 0, 0, 1, true},
      {"before 1970, same reset-day", -3600, -1, 9, 1, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DailyResetUtility::IsDaysPastWithResetHour(c.from, c.to, c.resetHour, c.days), c.past) << c.what;
}

class StopwatchTimerTest : public ::testing::Test {
 protected:
  // Moves the pretend clock only. The cast is needed because fractional seconds do not convert
  // implicitly to the steady clock's ticks.
  void Advance(duration<double> d) { m_now += duration_cast<steady_clock::duration>(d); }
  // The timer gets its time from this function, so it sees each Advance at its next reading.
  StopwatchTimer m_timer{[this] { return m_now; }};

 private:
  steady_clock::time_point m_now{};
};

TEST_F(StopwatchTimerTest, CountsWholeSecondsWhileRunning) {
  EXPECT_EQ(m_timer.GetElapsedTime(), 0);
  Advance(seconds(5));
  EXPECT_EQ(m_timer.GetElapsedTime(), 0);  // created stopped
  m_timer.StartTimer();
  Advance(duration<double>(59.9));
  // 59.9 seconds read as 59: part seconds are dropped, not rounded.
  EXPECT_EQ(m_timer.GetElapsedTime(), 59);
}

TEST_F(StopwatchTimerTest, StopResumesAndResetStartsAgain) {
  m_timer.StartTimer();
  Advance(seconds(10));
  m_timer.StopTimer();
  Advance(seconds(100));
  m_timer.StartTimer();
  Advance(seconds(5));
  // 10 s before the stop plus 5 s after the restart; the 100 s in between are not counted.
  EXPECT_EQ(m_timer.GetElapsedTime(), 15);

  // Reset clears the total and also leaves the timer stopped, so the next 7 s do not count until
  // StartTimer is called.
  m_timer.ResetTimer();
  Advance(seconds(7));
  EXPECT_EQ(m_timer.GetElapsedTime(), 0);
  m_timer.StartTimer();
  Advance(seconds(3));
  EXPECT_EQ(m_timer.GetElapsedTime(), 3);

  // Restart clears the total and keeps running without a separate start: the reading is 2, not 3 +
  // 2.
  m_timer.RestartTimer();
  Advance(seconds(2));
  EXPECT_EQ(m_timer.GetElapsedTime(), 2);
}

TEST(DeltaTimeProvider, ReadsTheScaledFrameTime) {
  // Read before this test creates its World, when no frame supplies a time.
  EXPECT_EQ(DeltaTimeProvider::DeltaTime(), 0.0f);
  engine::World world;
  world.GetTime().SetTimeScale(0.5);
  world.Step(0.1);
  // The step of 0.1 s is multiplied by the time scale: 0.1 x 0.5 = 0.05.
  EXPECT_FLOAT_EQ(DeltaTimeProvider::DeltaTime(), 0.05f);
}

}  // namespace
