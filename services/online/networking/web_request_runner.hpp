#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "services/online/networking/http_request_data.hpp"

namespace engine {
class WebRequestSystem;
}

namespace vantrel::networking {

/// Runs one backend request at a time through the engine's web requests; the callback is
/// called on the main thread. A start while a request runs is dropped (the start returns
/// false), and the runner counts as running until its callback has returned, so a callback
/// cannot start another request on the same runner. Every accepted start ends in exactly one
/// callback or a `Cancel`: a request that cannot be built or sent, or a world without web
/// requests, still answers, with a network error of code 0.
class WebRequestRunner : public std::enable_shared_from_this<WebRequestRunner> {
 public:
  using Callback = std::function<void(WebRequestRunner&, const HttpResponse&, const std::optional<RequestError>&)>;

  WebRequestRunner(engine::WebRequestSystem* web, int timeoutSeconds) : m_web(web), m_timeout(timeoutSeconds) {}
  /// A runner on the current world's web requests.
  static std::shared_ptr<WebRequestRunner> Create(int timeoutSeconds);

  /// False when the runner was already running: nothing is sent and the callback never runs.
  bool Post(const HttpRequestData& data, Callback callback);
  bool Get(const HttpRequestData& data, Callback callback);
  /// Drops the running request: its callback is never called.
  void Cancel();

  /// Percent-escapes every byte but the unreserved ones (letters, digits, "-._~") of the
  /// UTF-8 text; `UnEscapeUrl` reverses it ("+" reads as a space, a broken escape is kept).
  static std::string EscapeUrl(std::string_view text);
  static std::string UnEscapeUrl(std::string_view text);

  bool IsRunning() const { return m_running; }
  int Timeout() const { return m_timeout; }

 private:
  bool Start(const HttpRequestData& data, Callback callback, bool post);
  void Answer(const engine::WebResponse& response, const Callback& callback, const std::string& fullUrl, bool post);

  engine::WebRequestSystem* m_web;
  int m_timeout;
  bool m_running = false;
  std::uint64_t m_generation = 0;  // a cancelled request's answer belongs to an older one
  std::uint64_t m_requestId = 0;   // the engine's id of the request running
};

}  // namespace vantrel::networking
