#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel {
class Service;
}

namespace vantrel::location {

/// Asks the backend for the country of the device's network location, keeping the answer for
/// 30 days after the date the backend gives with it. Only a two-letter code is ever kept or
/// handed on, and the code and its date are kept together: a cached code that is empty or
/// malformed counts as expired, so the backend is asked again. Main thread.
class LocationRequest {
 public:
  static constexpr std::string_view kExpirationKey = "expirationTimestamp_vrLocation";
  static constexpr std::string_view kCachedLocationKey = "cached_vrlocation";
  static constexpr std::int64_t kCacheSeconds = 2592000;  // 30 days

  using SuccessHandler = std::function<void(const std::string& countryCode)>;
  using FailureHandler = std::function<void(const std::string& message)>;

  explicit LocationRequest(Service& service);
  ~LocationRequest();
  LocationRequest(const LocationRequest&) = delete;
  LocationRequest& operator=(const LocationRequest&) = delete;

  /// A valid cached code is delivered at once, before returning; otherwise the backend is asked.
  void RequestForLocation();
  bool IsInFlight() const { return m_inFlight; }

  /// Two ASCII letters.
  static bool IsCountryCode(std::string_view code);

  SuccessHandler OnSuccess = [](const std::string&) {};
  FailureHandler OnFailure = [](const std::string&) {};

  /// The service's answer: its text, or the transport's failure.
  void HandleReply(const std::string& text, bool failed, const std::string& failure);

 private:

  Service* m_service;
  bool m_inFlight = false;
  std::shared_ptr<LocationRequest*> m_self = std::make_shared<LocationRequest*>(this);
};

}  // namespace vantrel::location
