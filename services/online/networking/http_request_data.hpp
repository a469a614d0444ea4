#pragma once

#include <string>

#include "engine/net/web_request.hpp"
#include "services/online/networking/query_item.hpp"

namespace vantrel::networking {

/// Where a backend request goes (the endpoint, without a query part) and what it carries.
struct HttpRequestData {
  std::string Url;
  QueryString Query;

  /// The endpoint, "/?" (no second "/" when the endpoint ends with one) and the query text:
  /// the address of a GET, and what log lines show.
  std::string GetFullUrl() const;
  /// The full address as log lines show it: the value of a "publicKey" item (a deployment
  /// secret) is written "***".
  std::string GetLoggedUrl() const;
  /// One form field per query item, in order, a missing value sent empty.
  engine::WebRequest::Fields GetFormData() const;
};

/// What came back: the body as received and as text.
struct HttpResponse {
  std::string Data;
  std::string Text;
};

/// Why a request failed: an HTTP error status (`Code`), or a transport failure such as no
/// connection or a timeout (`isNetworkError`, `Code` 0).
struct RequestError {
  std::int64_t Code = 0;
  std::string Message;
  bool isNetworkError = false;

  /// "HttpError: {code}: {message}".
  std::string ToString() const;
};

}  // namespace vantrel::networking
