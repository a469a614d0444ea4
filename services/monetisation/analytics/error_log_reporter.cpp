#include "services/monetisation/analytics/error_log_reporter.hpp"

#include <chrono>

#include "core/facades/app_info.hpp"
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

}  // namespace vantrel::analytics
