#include "services/online/backend/service.hpp"

#include <algorithm>
#include <utility>

#include "core/logging/tag_log_utility.hpp"
#include "services/online/networking/web_request_runner.hpp"

namespace vantrel {

namespace {
constexpr std::string_view kTag = "Service";
}

void Service::SetQueryItem(std::string_view name, std::string value) {
  const auto it = std::find_if(QueryItems.begin(), QueryItems.end(),
                               [&](const networking::QueryItem& item) { return item.Name == name; });
  if (it != QueryItems.end())
    it->Value = std::move(value);
  else
    QueryItems.push_back({std::string(name), std::move(value)});
}

int Service::Execute(Callback callback, std::any userState) {
  if (!MultipleExecution) {
    if (m_hasExecuted) return -1;
    m_hasExecuted = true;
  }
  const int requestId = m_nextRequestId++;
  networking::HttpRequestData data{Config.ToString(), {QueryItems}};
  auto runner = networking::WebRequestRunner::Create(Timeout);
  // The answer finds the service through its own handle, cleared when the service goes.
  runner->Post(data, [self = m_self, requestId, callback = std::move(callback), userState = std::move(userState)](
                         networking::WebRequestRunner&, const networking::HttpResponse& response,
                         const std::optional<networking::RequestError>& error) {
    Service* service = *self;
    if (!service) return;
    if (error)
      LogUtility::Verbose(kTag, "Request complete with error: " + error->Message);
    else
      LogUtility::Verbose(kTag, "Request complete: " + response.Text);
    if (!service->MultipleExecution) service->m_hasExecuted = false;
    if (callback) callback(*service, requestId, response.Data, response.Text, error, userState);
  });
  if (!runner->IsRunning() && !MultipleExecution) m_hasExecuted = false;  // nothing was sent
  return requestId;
}

}  // namespace vantrel
