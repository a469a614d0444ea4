#pragma once

#include <atomic>
#include <exception>
#include <string_view>

#include "core/logging/composite_format.hpp"
#include "engine/log/log.hpp"
#include "engine/statics/static_reset.hpp"

namespace vantrel::runtime {

/// The format-and-arguments logger of the runtime and the gameplay code. Everything it
/// writes sits behind one switch, which start-up sets to the debug-build flag; a line is
/// formatted only once the switch has been read, so per-frame callers pay nothing while
/// logging is off. Callable from any thread.
class LogUtility {
 public:
  static void SetLogEnabled(bool enabled) { s_logEnabled.store(enabled, std::memory_order_relaxed); }
  static bool LogEnabled() { return s_logEnabled.load(std::memory_order_relaxed); }

  template <class... Args>
  static void Verbose(std::string_view format, const Args&... args) {
    RunIfLogEnabled([&] { engine::Log::Write(engine::LogLevel::Info, FormatComposite(format, args...)); });
  }
  template <class... Args>
  static void Warning(std::string_view format, const Args&... args) {
    RunIfLogEnabled([&] { engine::Log::Write(engine::LogLevel::Warning, FormatComposite(format, args...)); });
  }
  template <class... Args>
  static void Error(std::string_view format, const Args&... args) {
    RunIfLogEnabled([&] { engine::Log::Write(engine::LogLevel::Error, FormatComposite(format, args...)); });
  }
  static void Exception(const std::exception& error) {
    RunIfLogEnabled([&] { engine::Log::Write(engine::LogLevel::Exception, error.what()); });
  }
  /// Assertions are compiled in for their call sites only; they never write.
  template <class... Args>
  static void Assertion(std::string_view /*format*/, const Args&... /*args*/) {}

  /// Runs the action only while logging is switched on.
  template <class Action>
  static void RunIfLogEnabled(Action&& action) {
    if (LogEnabled()) action();
  }

 private:
  static inline std::atomic<bool> s_logEnabled{true};
  // A test that switches logging off leaves it on for the next one.
  static inline engine::StaticReset s_reset{[] { SetLogEnabled(true); }};
};

}  // namespace vantrel::runtime
