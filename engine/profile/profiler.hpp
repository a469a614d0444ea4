#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Named timing samples. Samples nest per thread; each one closed adds its time to the
/// running total of its name, which debug screens and benchmarks read. Threads other than
/// the main one name themselves while they are profiled. Safe to call from any thread.
class Profiler {
 public:
  struct Total {
    std::uint64_t calls = 0;
    double seconds = 0.0;
  };

  Profiler() = delete;

  static void BeginSample(std::string_view name);
  /// Closes the calling thread's innermost open sample; nothing when none is open.
  static void EndSample();
  /// The number of samples the calling thread has open.
  static int OpenSampleCount();

  /// The closed samples of a name so far; none for a name never closed.
  static std::optional<Total> TotalOf(std::string_view name);
  /// Forgets every total (tests).
  static void ResetTotals();

  static void BeginThreadProfiling(std::string_view group, std::string_view thread);
  static void EndThreadProfiling();
  /// "group/thread" of the calling thread while it is profiled.
  static std::optional<std::string> ProfiledThreadName();
};

}  // namespace engine
