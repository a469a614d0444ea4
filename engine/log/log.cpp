/*
 * Sends each line to standard error, the sinks and the message listeners, in that order, on the
 * calling thread. One mutex in a shared state guards the registrations and console settings and
 * stays held through the callbacks, so lines from several threads come out whole and in one order.
 * The capture is itself a sink that stores lines under a mutex of its own.
 */
#include "engine/log/log.hpp"

#include <cstdio>
#include <map>

#include "engine/statics/static_reset.hpp"

namespace engine {

namespace {
struct LogState {
  std::mutex mutex;
  std::map<int, Log::Sink> sinks;
  std::map<int, Log::MessageListener> listeners;
  int nextId = 1;
  bool console = true;
  LogLevel consoleLevel = LogLevel::Info;
};

LogState& State() {
  // Made on first use, so static initialisers elsewhere can log already.
  static LogState state;
  return state;
}
}  // namespace

std::string_view ToString(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Exception: return "exception";
  }
  return "info";
}

void Log::Write(LogLevel level, std::string_view message) { WriteWithStackTrace(level, message, {}); }

void Log::WriteWithStackTrace(LogLevel level, std::string_view message, std::string_view stackTrace) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  if (s.console && level >= s.consoleLevel) {
    // A string_view need not end in a null, so its length is passed along.
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(ToString(level).size()), ToString(level).data(),
                 static_cast<int>(message.size()), message.data());
  }
  // std::mutex is not recursive: a sink that logs or removes itself from here would lock it a
  // second time.
  for (auto& [_, sink] : s.sinks) sink(level, message);
  for (auto& [_, listener] : s.listeners) listener(level, message, stackTrace);
}

int Log::AddMessageListener(MessageListener listener) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  // Sinks and listeners draw from one counter, so an id is found in one map only.
  const int id = s.nextId++;
  s.listeners.emplace(id, std::move(listener));
  return id;
}

void Log::RemoveMessageListener(int id) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.listeners.erase(id);
}

int Log::AddSink(Sink sink) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  const int id = s.nextId++;
  s.sinks.emplace(id, std::move(sink));
  return id;
}

void Log::RemoveSink(int id) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.sinks.erase(id);
}

void Log::SetConsoleEnabled(bool enabled) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.console = enabled;
}

void Log::SetConsoleLevel(LogLevel level) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.consoleLevel = level;
}

LogCapture::LogCapture() {
  m_sink = Log::AddSink([this](LogLevel level, std::string_view text) {
    std::lock_guard lock(m_mutex);
    m_lines.push_back({level, std::string(text)});
  });
}

// Removal waits for the log's lock, so no line is still being stored when the members go.
LogCapture::~LogCapture() { Log::RemoveSink(m_sink); }

std::vector<LogCapture::Line> LogCapture::Lines() const {
  std::lock_guard lock(m_mutex);
  return m_lines;
}

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

// Counts lines, not occurrences: "a a" counts once for "a".
int LogCapture::Count(std::string_view fragment) const {
  std::lock_guard lock(m_mutex);
  int n = 0;
  for (const auto& l : m_lines)
    if (l.text.find(fragment) != std::string::npos) ++n;
  return n;
}

int LogCapture::CountAtLeast(LogLevel level) const {
  std::lock_guard lock(m_mutex);
  int n = 0;
  for (const auto& l : m_lines)
    if (l.level >= level) ++n;
  return n;
}

void LogCapture::Clear() {
  std::lock_guard lock(m_mutex);
  m_lines.clear();
}

namespace {

// A test that quiets the console or changes its level leaves it as it was at launch.
const StaticReset kReset{[] {
  Log::SetConsoleEnabled(true);
  Log::SetConsoleLevel(LogLevel::Info);
}};

}  // namespace

}  // namespace engine
