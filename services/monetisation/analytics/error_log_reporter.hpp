#pragma once

#include <cstdint>
#include <string>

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

}  // namespace vantrel::analytics
