#include "services/online/networking/web_request_factory.hpp"

#include <stdexcept>
#include <string>

#include "services/online/networking/web_request_runner.hpp"

#include "core/logging/tag_log_utility.hpp"

namespace vantrel::networking {

namespace {

constexpr std::string_view kTag = "WebRequest";

// The engine's limit covers the whole transfer; a timeout of 0 or less would end every
// request at once, so it means the engine's own limit.
double TimeoutOf(int seconds) { return seconds > 0 ? static_cast<double>(seconds) : engine::WebRequest{}.timeoutSeconds; }

// An endpoint from configuration must be one the engine fetches; saying why here beats a
// bare transport error later.
void CheckEndpoint(const std::string& url) {
  if (!engine::IsAllowedWebUrl(url))
    throw std::invalid_argument("refused endpoint (https with a host, or http to this machine): \"" + url + "\"");
}

}  // namespace

engine::WebRequest WebRequestFactory::Post(const HttpRequestData& data, int timeoutSeconds) {
  LogUtility::Verbose(kTag, "Requesting [POST]: " + data.GetLoggedUrl());
  CheckEndpoint(data.Url);
  return engine::WebRequest::PostForm(data.Url, data.GetFormData(), TimeoutOf(timeoutSeconds));
}

engine::WebRequest WebRequestFactory::Get(const HttpRequestData& data, int timeoutSeconds) {
  LogUtility::Verbose(kTag, "Requesting [GET]: " + data.GetLoggedUrl());
  CheckEndpoint(data.Url);
  // The log line shows the values as they are; the address sent escapes them, so that a
  // value holding "&" or "=" stays one value.
  std::string url = data.Url;
  if (url.empty() || url.back() != '/') url += '/';
  url += '?';
  bool first = true;
  for (const QueryItem& item : data.Query.QueryItems) {
    if (!first) url += '&';
    first = false;
    url += WebRequestRunner::EscapeUrl(item.Name) + "=" + WebRequestRunner::EscapeUrl(item.Value.value_or(""));
  }
  return engine::WebRequest::Get(std::move(url), TimeoutOf(timeoutSeconds));
}

HttpResponse WebResponseReader::GetHttpResponse(const engine::WebResponse& response) {
  return {response.body, response.body};
}

std::optional<RequestError> WebResponseReader::GetHttpError(const engine::WebResponse& response) {
  if (response.IsNetworkError()) return RequestError{0, response.error, true};
  if (response.statusCode >= 400)
    return RequestError{response.statusCode, "HTTP/1.1 " + std::to_string(response.statusCode), false};
  return std::nullopt;
}

}  // namespace vantrel::networking
