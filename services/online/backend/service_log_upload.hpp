#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "services/monetisation/analytics/log_upload.hpp"
#include "services/online/backend/service.hpp"

namespace vantrel {

/// A queued log reporter's endpoint over a backend service, one request at a time. An
/// answer counts as accepted only without a transport error, an error status or an
/// "Error::" line.
class ServiceLogUpload final : public analytics::ILogUpload {
 public:
  explicit ServiceLogUpload(Service service);
  /// The service of the deployment settings' endpoint `endpoint` ("ErrorLog", "CrashLog",
  /// "AnalyticsLog").
  static std::unique_ptr<ServiceLogUpload> ForEndpoint(std::string_view endpoint, Service service = {});

  void SetQueryItem(std::string_view name, std::string value) override;
  bool Send(std::function<void(bool accepted)> done) override;
  bool IsRunning() const override { return m_service.IsRunning(); }
  const Service& GetService() const { return m_service; }

 private:
  Service m_service;
};

}  // namespace vantrel
