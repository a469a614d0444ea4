#include "engine/net/web_request.hpp"

#include <curl/curl.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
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

std::size_t AppendFile(char* data, std::size_t size, std::size_t count, void* file) {
  return std::fwrite(data, 1, size * count, static_cast<std::FILE*>(file));
}

// The partial file of a download; it takes the destination's name only after a 2xx.
struct PartFile {
  std::filesystem::path part;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> handle{nullptr, &std::fclose};

  bool Open(const std::string& destination) {
    part = std::filesystem::path(destination + ".part");
    std::error_code error;
    if (part.has_parent_path()) std::filesystem::create_directories(part.parent_path(), error);
    handle.reset(std::fopen(part.string().c_str(), "wb"));
    return handle != nullptr;
  }
  // Closes the file and gives it its name when it was a success; else deletes it.
  std::string Finish(bool keep, const std::string& destination) {
    const bool flushed = handle && std::fflush(handle.get()) == 0;
    handle.reset();
    std::error_code error;
    if (keep && flushed) {
      std::filesystem::rename(part, destination, error);
      if (!error) return {};
    }
    std::filesystem::remove(part, error);
    return keep ? "could not write the downloaded file " + destination : std::string();
  }
};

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

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

bool IsAllowedWebUrl(std::string_view url) {
  const bool https = StartsWithNoCase(url, "https://");
  if (!https && !StartsWithNoCase(url, "http://")) return false;
  const std::string_view rest = url.substr(https ? 8 : 7);
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (authority.empty() || authority.find_first_of("@\\ \t\r\n") != std::string_view::npos) return false;
  if (https) return true;
  std::string_view host = authority;
  if (host.starts_with('[')) {
    host = host.substr(0, host.find(']') + 1);
  } else {
    host = host.substr(0, host.find(':'));
  }
  return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

WebResponse PerformWebRequest(const WebRequest& request) {
  InitialiseCurlOnce();
  WebResponse response;
  if (!IsAllowedWebUrl(request.url)) {
    response.error = "refused: only https, or http to this machine, is fetched: " + request.url;
    return response;
  }
  const bool loopback = StartsWithNoCase(request.url, "http://");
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
  // A redirect may not lead from https to plain http.
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, loopback ? "http,https" : "https");
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);  // worker threads: no SIGALRM for timeouts
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);
  PartFile file;
  if (!request.destinationFile.empty()) {
    if (!file.Open(request.destinationFile)) {
      response.error = "could not open the download file " + file.part.string();
      return response;
    }
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &AppendFile);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, file.handle.get());
  } else {
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &response.body);
  }
  if (request.method == WebRequest::Method::Head) curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
  if (request.method == WebRequest::Method::Post && request.contentType.empty())
    curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, EncodeForm(handle, request.form).c_str());
  if (request.method == WebRequest::Method::Post && !request.contentType.empty()) {
    headers.reset(curl_slist_append(headers.release(), ("Content-Type: " + request.contentType).c_str()));
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
  }

  if (headers) curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());

  const CURLcode result = curl_easy_perform(handle);
  if (result != CURLE_OK) {
    response.error = errorText[0] ? std::string(errorText) : std::string(curl_easy_strerror(result));
    response.timedOut = result == CURLE_OPERATION_TIMEDOUT;
    response.body.clear();
    if (!request.destinationFile.empty()) file.Finish(false, request.destinationFile);
    return response;
  }
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.statusCode);
  if (!request.destinationFile.empty()) {
    const std::string failure = file.Finish(response.IsSuccess(), request.destinationFile);
    if (!failure.empty()) response.error = failure;
  }
  return response;
}

}  // namespace engine
