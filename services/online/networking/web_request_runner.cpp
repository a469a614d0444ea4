#include "services/online/networking/web_request_runner.hpp"

#include <string>
#include <utility>

#include "core/logging/tag_log_utility.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/net/web_request_system.hpp"
#include "services/online/networking/web_request_factory.hpp"

namespace vantrel::networking {

namespace {
constexpr std::string_view kTag = "WebRequest";
}

std::shared_ptr<WebRequestRunner> WebRequestRunner::Create(int timeoutSeconds) {
  engine::World* world = engine::World::TryCurrent();
  return std::make_shared<WebRequestRunner>(world ? world->GetSystem<engine::WebRequestSystem>() : nullptr,
                                            timeoutSeconds);
}

void WebRequestRunner::Post(const HttpRequestData& data, Callback callback) {
  if (m_running) return;
  Start(WebRequestFactory::Post(data, m_timeout), std::move(callback), data.GetFullUrl(), true);
}

void WebRequestRunner::Get(const HttpRequestData& data, Callback callback) {
  if (m_running) return;
  Start(WebRequestFactory::Get(data, m_timeout), std::move(callback), data.GetFullUrl(), false);
}

void WebRequestRunner::Cancel() {
  if (!m_running) return;
  ++m_generation;
  m_running = false;
}

void WebRequestRunner::Start(engine::WebRequest request, Callback callback, std::string fullUrl, bool post) {
  if (!m_web) {
    engine::Log::Error("No web requests in this world; not sent: " + fullUrl);
    return;
  }
  m_running = true;
  const std::uint64_t generation = ++m_generation;
  // The answer keeps the runner alive: the backend service makes one per request and holds
  // on to none.
  m_web->Send(std::move(request), [self = shared_from_this(), generation, callback = std::move(callback),
                                   fullUrl = std::move(fullUrl), post](const engine::WebResponse& response) {
    if (self->m_generation != generation || !self->m_running) return;  // cancelled
    if (post) LogUtility::Verbose(kTag, "SendPostRequest: " + fullUrl);
    LogUtility::Verbose(kTag, "Request complete: " + fullUrl);
    const HttpResponse body = WebResponseReader::GetHttpResponse(response);
    const std::optional<RequestError> error = WebResponseReader::GetHttpError(response);
    if (callback) callback(*self, body, error);
    self->m_running = false;
  });
}

}  // namespace vantrel::networking
