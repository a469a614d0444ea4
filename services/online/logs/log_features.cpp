/*
 * Builds the crash and error log senders, each around an upload for its own endpoint, and keeps
 * them in the features. Setting up again replaces the sender held before.
 */
#include "services/online/logs/log_features.hpp"

#include "services/online/backend/service_log_upload.hpp"

namespace vantrel::features {

void CrashLoggerFeature::SetUpLogFeature(IContext&) {
  m_reporter = std::make_unique<crash_logger::CrashReporter>(
      ServiceLogUpload::ForEndpoint("CrashLog", SubmitCrashLogServiceAndroid), SendReports(), SuppressedLogMessages);
}

void ErrorLogFeature::SetUpLogFeature(IContext&) {
  // The queued logger owns the reporter, which in turn is given the upload.
  m_logger = std::make_unique<analytics::QueuedErrorLogger>(std::make_unique<analytics::ErrorLogReporter>(
      ServiceLogUpload::ForEndpoint("ErrorLog", SubmitErrorLogServiceAndroid), SendReports()));
}

}  // namespace vantrel::features
