#include "engine/net/web_request.hpp"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace engine {

namespace {

void InitialiseCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* body) {
  static_cast<std::string*>(body)->append(data, size * count);
  return size * count;
}

std::string EncodeForm(CURL* curl, const WebRequest::Fields& fields) {
  std::string encoded;
  for (const auto& [name, value] : fields) {
    auto escape = [curl](const std::string& text) {
      std::unique_ptr<char, void (*)(void*)> escaped(
          curl_easy_escape(curl, text.data(), static_cast<int>(text.size())), curl_free);
      return std::string(escaped ? escaped.get() : "");
    };
    if (!encoded.empty()) encoded += '&';
    encoded += escape(name) + '=' + escape(value);
  }
  return encoded;
}

}  // namespace

WebResponse PerformWebRequest(const WebRequest& request) {
  InitialiseCurlOnce();
  WebResponse response;
  std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) {
    response.error = "could not start a transfer";
    return response;
  }
  std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers(nullptr, curl_slist_free_all);
  for (const auto& [name, value] : request.headers)
    headers.reset(curl_slist_append(headers.release(), (name + ": " + value).c_str()));

  const long timeoutMs = request.timeoutSeconds > 0 ? static_cast<long>(request.timeoutSeconds * 1000.0) : 0;
  char errorText[CURL_ERROR_SIZE] = {};
  CURL* handle = curl.get();
  curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
  // A URL that comes from configuration must not reach local files or other protocols.
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);  // worker threads: no SIGALRM for timeouts
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &AppendBody);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &response.body);
  if (headers) curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
  if (request.method == WebRequest::Method::Post)
    curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, EncodeForm(handle, request.form).c_str());

  const CURLcode result = curl_easy_perform(handle);
  if (result != CURLE_OK) {
    response.error = errorText[0] ? std::string(errorText) : std::string(curl_easy_strerror(result));
    response.timedOut = result == CURLE_OPERATION_TIMEDOUT;
    response.body.clear();
    return response;
  }
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.statusCode);
  return response;
}

}  // namespace engine
