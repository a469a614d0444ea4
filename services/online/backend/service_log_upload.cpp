/*
 * Sends a log report through a privately held service and reduces the reply to one accepted flag.
 */
#include "services/online/backend/service_log_upload.hpp"

#include "services/online/backend/backend_settings.hpp"
#include "services/online/backend/server_error.hpp"

namespace vantrel {

ServiceLogUpload::ServiceLogUpload(Service service) : m_service(std::move(service)) {
  // IsRunning depends on this: the service keeps its busy mark only in single-execution mode.
  m_service.MultipleExecution = false;
}

std::unique_ptr<ServiceLogUpload> ServiceLogUpload::ForEndpoint(std::string_view endpoint, Service service) {
  BackendSettings::Apply(endpoint, service);
  return std::make_unique<ServiceLogUpload>(std::move(service));
}

void ServiceLogUpload::SetQueryItem(std::string_view name, std::string value) {
  m_service.SetQueryItem(name, std::move(value));
}

bool ServiceLogUpload::Send(std::function<void(bool accepted)> done) {
  // The service drops its answers when it goes, and it goes with this upload.
  const int id = m_service.Execute([done = std::move(done)](Service&, int, const std::string&, const std::string& text,
                                                            const std::optional<networking::RequestError>& error,
                                                            const std::any&) {
    // A reply that arrived is still a refusal when ServerError finds an error in its text.
    if (done) done(!error && !ServerError::Create(text));
  });
  // Ids start at 1, so only the -1 of a refusal gives false, and then `done` is not called.
  return id >= 0;
}

}  // namespace vantrel
