/*
 * Times nested samples on a stack private to each thread, so opening one takes no lock. Closing
 * one adds its elapsed time to a shared table of totals under a mutex. The thread's profiling name
 * is separate per-thread state that the samples do not use.
 */
#include "engine/profile/profiler.hpp"

#include <chrono>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/statics/static_reset.hpp"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

struct OpenSample {
  std::string name;
  Clock::time_point start;
};

thread_local std::vector<OpenSample> t_open;
thread_local std::optional<std::string> t_threadName;

std::mutex s_totalsMutex;
// The transparent comparison lets a string view be looked up without building a string.
std::map<std::string, Profiler::Total, std::less<>> s_totals;

}  // namespace

void Profiler::BeginSample(std::string_view name) { t_open.push_back({std::string(name), Clock::now()}); }

void Profiler::EndSample() {
  if (t_open.empty()) return;
  OpenSample sample = std::move(t_open.back());
  t_open.pop_back();
  // The clock is read before the lock, so waiting for it is not counted. An outer sample includes
  // its inner ones: 5 ms around 2 ms adds 5 and 2.
  const double seconds = std::chrono::duration<double>(Clock::now() - sample.start).count();
  std::lock_guard lock(s_totalsMutex);
  Total& total = s_totals[std::move(sample.name)];
  ++total.calls;
  total.seconds += seconds;
}

int Profiler::OpenSampleCount() { return static_cast<int>(t_open.size()); }

std::optional<Profiler::Total> Profiler::TotalOf(std::string_view name) {
  std::lock_guard lock(s_totalsMutex);
  const auto it = s_totals.find(name);
  if (it == s_totals.end()) return std::nullopt;
  return it->second;
}

void Profiler::ResetTotals() {
  std::lock_guard lock(s_totalsMutex);
  s_totals.clear();
}

void Profiler::BeginThreadProfiling(std::string_view group, std::string_view thread) {
  t_threadName = std::string(group) + "/" + std::string(thread);
}

void Profiler::EndThreadProfiling() { t_threadName.reset(); }

std::optional<std::string> Profiler::ProfiledThreadName() { return t_threadName; }

namespace {

// Each test measures from zero.
const StaticReset kReset{&Profiler::ResetTotals};

}  // namespace

}  // namespace engine
