#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

std::string_view ToString(LogLevel level);

/// The platform log: every line the game writes ends here. By default lines go to
/// standard error; tests add a capture sink. Safe to call from any thread.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Write(LogLevel level, std::string_view message);
  static void Info(std::string_view m) { Write(LogLevel::Info, m); }
  static void Warning(std::string_view m) { Write(LogLevel::Warning, m); }
  static void Error(std::string_view m) { Write(LogLevel::Error, m); }
  /// A line with the stack trace of its failure (empty where none).
  static void WriteWithStackTrace(LogLevel level, std::string_view message, std::string_view stackTrace);

  /// Hears every line with its level and stack trace, on the thread that wrote it and while
  /// the log's lock is held: a listener must not write to the log itself, only hand the
  /// message on (the crash reporter queues it for the main thread).
  using MessageListener = std::function<void(LogLevel, std::string_view message, std::string_view stackTrace)>;
  static int AddMessageListener(MessageListener listener);
  static void RemoveMessageListener(int id);

  /// Adds a sink and returns its id.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  /// Turns the standard-error sink on or off (the headless summary keeps the console clean).
  static void SetConsoleEnabled(bool enabled);
  /// Minimum level written to standard error.
  static void SetConsoleLevel(LogLevel level);
};

/// Collects log lines while it lives; for tests.
class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<Line> Lines() const;
  bool Contains(std::string_view fragment) const;
  int Count(std::string_view fragment) const;
  int CountAtLeast(LogLevel level) const;
  void Clear();

 private:
  mutable std::mutex m_mutex;
  std::vector<Line> m_lines;
  int m_sink;
};

}  // namespace engine
