/*
 * Keeps the time of finished stretches in one total and adds the running stretch on demand, so
 * pausing loses no fractions.
 */
#include "core/utility/stopwatch_timer.hpp"

#include <utility>

namespace vantrel::runtime {

StopwatchTimer::StopwatchTimer() : StopwatchTimer([] { return std::chrono::steady_clock::now(); }) {}

StopwatchTimer::StopwatchTimer(Clock clock) : m_clock(std::move(clock)) {}

void StopwatchTimer::StartTimer() {
  // A second start must not move the start point, or the current stretch would be lost.
  if (m_running) return;
  m_startedAt = m_clock();
  m_running = true;
}

void StopwatchTimer::StopTimer() {
  // The total is taken while the running flag is still set; clearing it first would drop the
  // current stretch. When already stopped, the total is unchanged.
  m_counted = Counted();
  m_running = false;
}

void StopwatchTimer::ResetTimer() {
  m_counted = {};
  m_running = false;
}

void StopwatchTimer::RestartTimer() {
  ResetTimer();
  StartTimer();
}

std::int32_t StopwatchTimer::GetElapsedTime() const {
  return static_cast<std::int32_t>(std::chrono::duration_cast<std::chrono::seconds>(Counted()).count());
}

std::chrono::steady_clock::duration StopwatchTimer::Counted() const {
  // With 3 s counted before a pause and a resume 2 s ago, this gives 5 s.
  return m_running ? m_counted + (m_clock() - m_startedAt) : m_counted;
}

}  // namespace vantrel::runtime
