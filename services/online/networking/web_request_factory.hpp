#pragma once

#include <optional>

#include "engine/net/web_request.hpp"
#include "services/online/networking/http_request_data.hpp"

namespace vantrel::networking {

/// Makes the engine's requests for backend calls, each logged with its full address.
class WebRequestFactory {
 public:
  /// A POST of the items as a form to the endpoint.
  static engine::WebRequest Post(const HttpRequestData& data, int timeoutSeconds);
  /// A GET of the full address.
  static engine::WebRequest Get(const HttpRequestData& data, int timeoutSeconds);
};

/// Reads the engine's answer as the backend layer's records.
class WebResponseReader {
 public:
  static HttpResponse GetHttpResponse(const engine::WebResponse& response);
  /// None when the engine reports no error; an HTTP status from 400 on is an error too.
  static std::optional<RequestError> GetHttpError(const engine::WebResponse& response);
};

}  // namespace vantrel::networking
