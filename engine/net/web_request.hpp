#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

/// One HTTP request: a GET, or a POST of url-encoded form fields. Only http and https
/// URLs are fetched.
struct WebRequest {
  enum class Method { Get, Post };
  using Fields = std::vector<std::pair<std::string, std::string>>;

  Method method = Method::Get;
  std::string url;
  Fields form;     // POST body, sent as application/x-www-form-urlencoded
  Fields headers;  // extra request headers
  /// Limit of the whole transfer, connection included.
  double timeoutSeconds = 30.0;

  static WebRequest Get(std::string url, double timeoutSeconds = 30.0) {
    return {Method::Get, std::move(url), {}, {}, timeoutSeconds};
  }
  static WebRequest PostForm(std::string url, Fields form, double timeoutSeconds = 30.0) {
    return {Method::Post, std::move(url), std::move(form), {}, timeoutSeconds};
  }
};

/// What came back. A transfer failure (no connection, timeout, refused URL) sets `error`
/// and leaves the status 0; an HTTP error status is a response like any other.
struct WebResponse {
  long statusCode = 0;
  std::string body;
  std::string error;
  bool timedOut = false;

  bool IsNetworkError() const { return !error.empty(); }
  bool IsSuccess() const { return error.empty() && statusCode >= 200 && statusCode < 300; }
};

/// Runs the request on the calling thread until it completes or times out.
WebResponse PerformWebRequest(const WebRequest& request);

}  // namespace engine
