/*
 * Carries one backend request from start to callback. `Post` and `Get` share `Start`, which marks
 * the runner as busy, has the factory build the request and gives the engine's web system a
 * function that leads to `Answer`. `Answer` splits the response into body and error, calls the
 * callback and frees the runner. A request that could not be built takes the same way with a
 * made-up failed response, so callers handle one kind of result.
 */
#include "services/online/networking/web_request_runner.hpp"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "core/logging/tag_log_utility.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/net/web_request_system.hpp"
#include "engine/platform/url_opener.hpp"
#include "services/online/networking/web_request_factory.hpp"

namespace vantrel::networking {

namespace {

constexpr std::string_view kTag = "WebRequest";

// Only the error text is set; `GetHttpError` then reports it as a network error with code 0.
engine::WebResponse TransportFailure(std::string message) {
  engine::WebResponse failed;
  failed.error = std::move(message);
  return failed;
}

}  // namespace

// Without a current world the runner gets a null web system, and `Start` then answers before it
// returns.
std::shared_ptr<WebRequestRunner> WebRequestRunner::Create(int timeoutSeconds) {
  engine::World* world = engine::World::TryCurrent();
  return std::make_shared<WebRequestRunner>(world ? world->GetSystem<engine::WebRequestSystem>() : nullptr,
                                            timeoutSeconds);
}

bool WebRequestRunner::Post(const HttpRequestData& data, Callback callback) { return Start(data, std::move(callback), true); }

bool WebRequestRunner::Get(const HttpRequestData& data, Callback callback) { return Start(data, std::move(callback), false); }

void WebRequestRunner::Cancel() {
  if (!m_running) return;
  if (m_web) m_web->Cancel(m_requestId);
  // Moving the generation on makes a late answer stale even if a new request is running by then: a
  // start takes 1, the cancel makes it 2, the next start takes 3, and an answer holding 1 is
  // dropped.
  ++m_generation;
  m_running = false;
}

bool WebRequestRunner::Start(const HttpRequestData& data, Callback callback, bool post) {
  if (m_running) return false;
  m_running = true;
  const std::uint64_t generation = ++m_generation;
  // Despite the variable's name this is the masked address, used in log lines only; the factory
  // builds the real one from `data`.
  const std::string fullUrl = data.GetLoggedUrl();
  std::optional<engine::WebRequest> request;
  std::string failure;
  // The factory throws for a refused endpoint. The text is kept as the failure, so the caller
  // hears of it through the callback and not as an exception.
  try {
    request = post ? WebRequestFactory::Post(data, m_timeout) : WebRequestFactory::Get(data, m_timeout);
  } catch (const std::exception& e) {
    failure = e.what();
  }
  if (!request) {
    LogUtility::Verbose(kTag, "Request not sent: " + failure);
  } else if (!m_web) {
    failure = "no web requests in this world";
    engine::Log::Error("No web requests in this world; not sent: " + fullUrl);
  }
  if (!failure.empty() && !m_web) {
    // Nothing will deliver a later frame: the answer comes at once.
    Answer(TransportFailure(std::move(failure)), callback, fullUrl, post);
    return true;
  }
  // The answer keeps the runner alive: the backend service makes one per request and holds
  // on to none.
  auto deliver = [self = shared_from_this(), generation, callback = std::move(callback), fullUrl,
                  post](const engine::WebResponse& response) {
    if (self->m_generation != generation || !self->m_running) return;  // cancelled
    self->Answer(response, callback, fullUrl, post);
  };
  // A failed build is handed over as a finished response. It still gets an id, so `Cancel` treats
  // it like a sent request.
  m_requestId = failure.empty() ? m_web->Send(std::move(*request), std::move(deliver))
                                : m_web->Complete(TransportFailure(std::move(failure)), std::move(deliver));
  return true;
}

void WebRequestRunner::Answer(const engine::WebResponse& response, const Callback& callback, const std::string& fullUrl,
                              bool post) {
  if (post) LogUtility::Verbose(kTag, "SendPostRequest: " + fullUrl);
  LogUtility::Verbose(kTag, "Request complete: " + fullUrl);
  const HttpResponse body = WebResponseReader::GetHttpResponse(response);
  const std::optional<RequestError> error = WebResponseReader::GetHttpError(response);
  // `m_running` stays true during the callback, which is why a start from inside it is refused. It
  // must be cleared on a throw too, or the runner would refuse every later start.
  try {
    if (callback) callback(*this, body, error);
  } catch (...) {
    m_running = false;
    throw;
  }
  m_running = false;
}

std::string WebRequestRunner::EscapeUrl(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    // Unsigned, so that the shift below gives an index from 0 to 15 for bytes above 127 as well.
    // "/" is 0x2F, so 2 and 15 give "%2F"; a two-byte UTF-8 letter becomes two escapes.
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') || byte == '-' ||
        byte == '.' || byte == '_' || byte == '~') {
      escaped += c;
    } else {
      escaped += '%';
      escaped += kHex[byte >> 4];
      escaped += kHex[byte & 15];
    }
  }
  return escaped;
}

std::string WebRequestRunner::UnEscapeUrl(std::string_view text) {
  // "+" is a space in a form; an escaped "%2B" stays a plus, so the spaces come first.
  std::string spaced(text);
  // "a+b%2Bc" becomes "a b%2Bc" here and "a b+c" after decoding.
  std::replace(spaced.begin(), spaced.end(), '+', ' ');
  return engine::UrlOpener::PercentDecode(spaced);
}

}  // namespace vantrel::networking
