#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "services/online/networking/http_request_data.hpp"

namespace engine {
class WebRequestSystem;
}

namespace vantrel::networking {

/// Runs one backend request at a time through the engine's web requests; the callback is
/// called on the main thread. A start while a request runs is dropped without a report, and
/// the runner counts as running until its callback has returned, so a callback cannot start
/// another request on the same runner.
class WebRequestRunner : public std::enable_shared_from_this<WebRequestRunner> {
 public:
  using Callback = std::function<void(WebRequestRunner&, const HttpResponse&, const std::optional<RequestError>&)>;

  WebRequestRunner(engine::WebRequestSystem* web, int timeoutSeconds) : m_web(web), m_timeout(timeoutSeconds) {}
  /// A runner on the current world's web requests.
  static std::shared_ptr<WebRequestRunner> Create(int timeoutSeconds);

  void Post(const HttpRequestData& data, Callback callback);
  void Get(const HttpRequestData& data, Callback callback);
  /// Drops the running request: its callback is never called.
  void Cancel();

  bool IsRunning() const { return m_running; }
  int Timeout() const { return m_timeout; }

 private:
  void Start(engine::WebRequest request, Callback callback, std::string fullUrl, bool post);

  engine::WebRequestSystem* m_web;
  int m_timeout;
  bool m_running = false;
  std::uint64_t m_generation = 0;  // a cancelled request's answer belongs to an older one
};

}  // namespace vantrel::networking
