/*
 * Turns a named error into one details line and queues it for upload. The logger drops names
 * already seen in this run, completes the attributes and hands the text to the reporter, which
 * keys the entry by the current UTC ticks. PrepareRequest later copies each entry into the
 * upload's query items.
 */
#include "services/monetisation/analytics/error_log_reporter.hpp"

#include <chrono>

#include "core/facades/app_info.hpp"
#include "engine/log/log.hpp"
#include "engine/time/wall_clock.hpp"

namespace vantrel::analytics {

std::int64_t UtcTicksNow() {
  const auto sinceUnix = engine::WallClock::Now().time_since_epoch();
  return kUnixEpochTicks + std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>>(sinceUnix).count();
}

std::string ErrorLogInfo::ToString() const {
  return "[ErrorLogInfo] " + std::to_string(ID) + " | " + Description + " | " + AdditionalInfo;
}

ErrorLogReporter::ErrorLogReporter(std::unique_ptr<ILogUpload> upload, bool sendEnabled)
    : QueuedLogReporter(std::move(upload), sendEnabled, kName, kFolderName) {
  // Start is called from this body because a virtual call made in the base's constructor would not
  // yet reach this class's PrepareRequest.
  Start();
}

void ErrorLogReporter::LogError(std::string description, std::string additionalInfo) {
  EnqueueAndSend(ErrorLogInfo{UtcTicksNow(), std::move(description), std::move(additionalInfo)});
}

void ErrorLogReporter::PrepareRequest(const ErrorLogInfo& item) {
  ILogUpload& upload = Upload();
  upload.SetQueryItem("appName", AppInfo::AppName());
  upload.SetQueryItem("errorDescription", item.Description);
  upload.SetQueryItem("additionalInfo", item.AdditionalInfo);
}

QueuedErrorLogger::QueuedErrorLogger(std::unique_ptr<ErrorLogReporter> reporter) : m_reporter(std::move(reporter)) {
  ErrorLogger::Register(this);
}

QueuedErrorLogger::~QueuedErrorLogger() { ErrorLogger::Register(nullptr); }

// The name is recorded first, so a repeat returns before the caller's dictionary is touched. The
// map orders pairs by key: {level: 3} gives "level=3; udid=…; version=…; ".
void QueuedErrorLogger::LogError(const std::string& error, std::map<std::string, std::string>* attributes) {
  if (!m_reportedNames.insert(error).second) return;
  if (!attributes) {
    // Cleared so that nothing from an earlier call stays in the shared map.
    m_sharedAttributes.clear();
    attributes = &m_sharedAttributes;
  }
  (*attributes)["udid"] = AppInfo::Udid();
  (*attributes)["version"] = AppInfo::Version() + " " + std::to_string(AppInfo::VersionCode());
  std::string details;
  for (const auto& [key, value] : *attributes) details += key + "=" + value + "; ";
  engine::Log::Warning("ErrorLog: " + error);
  if (m_reporter) m_reporter->LogError(error, std::move(details));
}

}  // namespace vantrel::analytics
