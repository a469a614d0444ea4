#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/features/log_feature.hpp"
#include "services/monetisation/analytics/crash_reporter.hpp"
#include "services/monetisation/analytics/error_log_reporter.hpp"
#include "services/online/backend/service.hpp"

namespace vantrel::features {

/// Turns the first error or exception of a run into a crash report uploaded to the
/// backend's "CrashLog" endpoint; messages heard on other threads are reported at the next
/// frame.
class CrashLoggerFeature final : public LogFeature, public IUpdateable {
 public:
  Service SubmitCrashLogServiceAndroid;
  Service SubmitCrashLogServiceIOS;
  /// A crash whose message or stack trace holds one of these is not reported; empty
  /// entries match nothing.
  std::vector<std::string> SuppressedLogMessages;

  crash_logger::CrashReporter* Reporter() { return m_reporter.get(); }
  void OnUpdate(float) override {
    if (m_reporter) m_reporter->DeliverPending();
  }

  template <class V>
  friend void Fields(V& v, CrashLoggerFeature& f) {
    Fields(v, static_cast<LogFeature&>(f));
    v("SubmitCrashLogServiceAndroid", f.SubmitCrashLogServiceAndroid);
    v("SubmitCrashLogServiceIOS", f.SubmitCrashLogServiceIOS);
    v("SuppressedLogMessages", f.SuppressedLogMessages);
  }

 protected:
  void SetUpLogFeature(IContext& context) override;

 private:
  std::unique_ptr<crash_logger::CrashReporter> m_reporter;
};

/// Sets up the error reporter behind `ErrorLogger`: named errors go to the backend's
/// "ErrorLog" endpoint, each name once per run.
class ErrorLogFeature final : public LogFeature {
 public:
  Service SubmitErrorLogServiceAndroid;
  Service SubmitErrorLogServiceIOS;

  analytics::QueuedErrorLogger* Logger() { return m_logger.get(); }

  template <class V>
  friend void Fields(V& v, ErrorLogFeature& f) {
    Fields(v, static_cast<LogFeature&>(f));
    v("SubmitErrorLogServiceAndroid", f.SubmitErrorLogServiceAndroid);
    v("SubmitErrorLogServiceIOS", f.SubmitErrorLogServiceIOS);
  }

 protected:
  void SetUpLogFeature(IContext& context) override;

 private:
  std::unique_ptr<analytics::QueuedErrorLogger> m_logger;
};

}  // namespace vantrel::features
