#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "core/facades/error_logger.hpp"
#include "services/monetisation/analytics/queued_log_reporter.hpp"

namespace vantrel::analytics {

/// One named error with its details line, as queued and uploaded.
struct ErrorLogInfo {
  std::int64_t ID = 0;
  std::string Description;
  std::string AdditionalInfo;

  std::int64_t Key() const { return ID; }
  void SetKey(std::int64_t key) { ID = key; }
  /// "[ErrorLogInfo] <id> | <description> | <details>".
  std::string ToString() const;

  template <class V>
  friend void Fields(V& v, ErrorLogInfo& e) {
    v("ID", e.ID);
    v("Description", e.Description);
    v("AdditionalInfo", e.AdditionalInfo);
  }
};

/// Uploads named errors from the "Errors" folder.
class ErrorLogReporter final : public QueuedLogReporter<ErrorLogInfo> {
 public:
  static constexpr const char* kName = "ErrorLog";
  static constexpr const char* kFolderName = "Errors";

  ErrorLogReporter(std::unique_ptr<ILogUpload> upload, bool sendEnabled);
  /// Queues the error under the current UTC ticks and tries to send.
  void LogError(std::string description, std::string additionalInfo);

 private:
  void PrepareRequest(const ErrorLogInfo& item) override;
};

/// The error reporter behind the core's `ErrorLogger` facade: each error name is reported
/// once per run, its details line the attributes plus the device and version, each pair
/// "key=value; ". Registers itself while it lives. Main thread only.
class QueuedErrorLogger final : public IErrorLogger {
 public:
  explicit QueuedErrorLogger(std::unique_ptr<ErrorLogReporter> reporter);
  ~QueuedErrorLogger() override;
  QueuedErrorLogger(const QueuedErrorLogger&) = delete;
  QueuedErrorLogger& operator=(const QueuedErrorLogger&) = delete;

  /// A given dictionary gets the "udid" and "version" pairs added in place.
  void LogError(const std::string& error, std::map<std::string, std::string>* attributes) override;
  ErrorLogReporter& Reporter() { return *m_reporter; }

 private:
  std::unique_ptr<ErrorLogReporter> m_reporter;
  std::set<std::string> m_reportedNames;
  std::map<std::string, std::string> m_sharedAttributes;
};

}  // namespace vantrel::analytics
