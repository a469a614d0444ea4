#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "services/monetisation/analytics/queued_log_reporter.hpp"

namespace vantrel::crash_logger {

/// One crash report, as queued and uploaded.
struct CrashInfo {
  std::int64_t ID = 0;
  std::string ErrorDescription;
  std::string StackTrace;
  std::string BuildVersion;
  std::int64_t Date = 0;
  std::string DeviceID;
  std::string DeviceModel;
  std::string SystemName;
  std::string SystemVersion;
  std::int32_t VersionCode = 0;
  float TimeSinceSessionStart = 0;

  std::int64_t Key() const { return ID; }
  void SetKey(std::int64_t key) { ID = key; }
  /// The "crashLog" text: "date = …", then buildVersion, versionCode, model, system,
  /// systemVersion, timeSpent, udid, reason and strackTrace lines (the backend's spelling).
  std::string ToString() const;

  template <class V>
  friend void Fields(V& v, CrashInfo& c) {
    v("ID", c.ID);
    v("ErrorDescription", c.ErrorDescription);
    v("StackTrace", c.StackTrace);
    v("BuildVersion", c.BuildVersion);
    v("Date", c.Date);
    v("DeviceID", c.DeviceID);
    v("DeviceModel", c.DeviceModel);
    v("SystemName", c.SystemName);
    v("SystemVersion", c.SystemVersion);
    v("VersionCode", c.VersionCode);
    v("TimeSinceSessionStart", c.TimeSinceSessionStart);
  }
};

/// Ticks (100 ns since 0001-01-01) as "dd/MM/yyyy hh:mm:ss AM|PM".
std::string FormatCrashDate(std::int64_t ticks);

/// Turns the first error or exception the log hears in a run into a crash report. The log
/// is written from worker threads too, so a message is only queued where it is heard and
/// reported from the main thread (`DeliverPending`, once a frame); the one report per run is
/// taken atomically, however many threads fail at once.
class CrashReporter final : public analytics::QueuedLogReporter<CrashInfo> {
 public:
  static constexpr const char* kName = "CrashLog";

  CrashReporter(std::unique_ptr<analytics::ILogUpload> upload, bool sendEnabled, std::vector<std::string> ignoreList);
  ~CrashReporter() override;

  bool HasReported() const { return m_hasReported.load(); }
  /// Main thread: reports the messages heard since the last call.
  void DeliverPending();
  /// Main thread: reports the message unless one was reported this run, the stack trace is
  /// only white space, or an ignore-list entry occurs in the message or the stack trace.
  void LogCrash(const std::string& message, const std::string& stackTrace);

 private:
  struct Heard {
    std::string message;
    std::string stackTrace;
  };
  void PrepareRequest(const CrashInfo& item) override;
  bool Ignored(const std::string& message, const std::string& stackTrace) const;

  std::vector<std::string> m_ignoreList;
  std::atomic<bool> m_hasReported{false};
  std::mutex m_heardLock;
  std::deque<Heard> m_heard;
  int m_listener = 0;
};

}  // namespace vantrel::crash_logger
