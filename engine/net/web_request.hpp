#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// One HTTP request: a GET, a HEAD, or a POST of url-encoded form fields or of a raw body
/// with its content type. Only https URLs are fetched, and plain http to this machine
/// (127.0.0.1, localhost, [::1]) for local servers: anything else fails as a transport error.
struct WebRequest {
  enum class Method { Get, Post, Head };
  using Fields = std::vector<std::pair<std::string, std::string>>;

  Method method = Method::Get;
  std::string url;
  Fields form;     // POST body, sent as application/x-www-form-urlencoded
  std::string body;         // POST body sent as it is when `contentType` is set
  std::string contentType;  // e.g. "application/json"; empty: the form is sent
  Fields headers;  // extra request headers
  /// Limit of the whole transfer, connection included.
  double timeoutSeconds = 30.0;
  /// When set, the body is streamed into "<file>.part" instead of `WebResponse::body`, and
  /// that file takes this name only after a 2xx status: an error page or a broken transfer
  /// never stands in for the file, and the partial file is deleted.
  std::string destinationFile;

  static WebRequest Get(std::string url, double timeoutSeconds = 30.0) {
    return {Method::Get, std::move(url), {}, {}, {}, {}, timeoutSeconds};
  }
  static WebRequest Head(std::string url, double timeoutSeconds = 30.0) {
    return {Method::Head, std::move(url), {}, {}, {}, {}, timeoutSeconds};
  }
  static WebRequest PostForm(std::string url, Fields form, double timeoutSeconds = 30.0) {
    return {Method::Post, std::move(url), std::move(form), {}, {}, {}, timeoutSeconds};
  }
  static WebRequest PostBody(std::string url, std::string body, std::string contentType,
                             double timeoutSeconds = 30.0) {
    return {Method::Post, std::move(url), {}, std::move(body), std::move(contentType), {}, timeoutSeconds};
  }
  static WebRequest Download(std::string url, std::string destinationFile, double timeoutSeconds = 120.0) {
    return {Method::Get, std::move(url), {}, {}, {}, {}, timeoutSeconds, std::move(destinationFile)};
  }
};

/// The address may be fetched: https anywhere, http only to this machine. A user part or
/// a backslash in the authority ("localhost@elsewhere") is refused, since it would send the
/// request somewhere other than it reads.
bool IsAllowedWebUrl(std::string_view url);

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
