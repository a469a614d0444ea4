#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace vantrel::runtime {

/// A pausable stopwatch on a monotonic clock, reporting whole seconds. Created stopped at
/// zero. Not shared between threads.
class StopwatchTimer {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  /// Counts on the system's steady clock.
  StopwatchTimer();
  /// Counts on another monotonic clock (tests step one by hand).
  explicit StopwatchTimer(Clock clock);

  /// Starts or resumes; time already counted stays counted.
  void StartTimer();
  void StopTimer();
  /// Stops and sets the count to zero.
  void ResetTimer();
  /// Sets the count to zero and starts.
  void RestartTimer();
  /// The counted time in whole seconds, fraction dropped.
  std::int32_t GetElapsedTime() const;

 private:
  std::chrono::steady_clock::duration Counted() const;

  Clock m_clock;
  std::chrono::steady_clock::duration m_counted{};
  std::chrono::steady_clock::time_point m_startedAt{};
  bool m_running = false;
};

}  // namespace vantrel::runtime
