#include "services/online/networking/web_request_factory.hpp"

#include <string>

#include "core/logging/tag_log_utility.hpp"

namespace vantrel::networking {

namespace {

constexpr std::string_view kTag = "WebRequest";

// The engine's limit covers the whole transfer; a timeout of 0 or less would end every
// request at once, so it means the engine's own limit.
double TimeoutOf(int seconds) { return seconds > 0 ? static_cast<double>(seconds) : engine::WebRequest{}.timeoutSeconds; }

}  // namespace

engine::WebRequest WebRequestFactory::Post(const HttpRequestData& data, int timeoutSeconds) {
  LogUtility::Verbose(kTag, "Requesting [POST]: " + data.GetFullUrl());
  return engine::WebRequest::PostForm(data.Url, data.GetFormData(), TimeoutOf(timeoutSeconds));
}

engine::WebRequest WebRequestFactory::Get(const HttpRequestData& data, int timeoutSeconds) {
  LogUtility::Verbose(kTag, "Requesting [GET]: " + data.GetFullUrl());
  return engine::WebRequest::Get(data.GetFullUrl(), TimeoutOf(timeoutSeconds));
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
