/*
 * Answers from the cached country code while it is fresh and asks the backend otherwise.
 * RequestForLocation starts at most one call at a time, and HandleReply checks the reply step by
 * step, leaving through OnFailure at the first thing wrong. The cache is written only after both
 * the date and the code have passed. Either handler may run before RequestForLocation returns.
 */
#include "services/online/location/location_request.hpp"

#include "core/facades/app_info.hpp"
#include "core/logging/log_utility.hpp"
#include "core/settings/prefs_wrapper.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "core/utility/timestamp_utility.hpp"
#include "engine/log/log.hpp"
#include "engine/serialization/json_codec.hpp"
#include "engine/serialization/json_fields.hpp"
#include "services/online/backend/server_error.hpp"
#include "services/online/backend/service.hpp"
#include "services/online/flights/reply_handler.hpp"

namespace vantrel::location {

namespace {

using engine::serialization::Json;
using runtime::PrefsWrapper;

// The backend's date as the invariant culture reads it: ISO 8601, "yyyy-MM-dd HH:mm:ss", or
// "M/d/yyyy h:mm:ss" with or without AM/PM.
std::optional<std::int64_t> ReadRefreshDate(const std::string& text) {
  SettingsStoreUtility::DateTime date;
  std::string iso = text;
  // "2024-05-01 10:00:00" gets its "T" here. "12/15/2024 3:04:05 PM" also has a space at index 10
  // and is changed too, which is why the untouched text is tried second.
  if (iso.size() > 10 && iso[10] == ' ') iso[10] = 'T';
  if (SettingsStoreUtility::ParseDate(iso, date) || SettingsStoreUtility::ParseDate(text, date))
    return runtime::TimestampUtility::ParseToTimestamp(date);
  return std::nullopt;
}

}  // namespace

LocationRequest::LocationRequest(Service& service) : m_service(&service) {}

// The shared cell was handed to ExecuteFor and can outlive this object; null in it marks the
// request as gone.
LocationRequest::~LocationRequest() { *m_self = nullptr; }

bool LocationRequest::IsCountryCode(std::string_view code) {
  auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  return code.size() == 2 && letter(code[0]) && letter(code[1]);
}

void LocationRequest::RequestForLocation() {
  const std::int64_t now = runtime::TimestampUtility::GetCurrentTimestamp();
  // Despite its key, the stored number is the backend's refresh date, and the 30 days are added on
  // reading: 1700000000 serves until just before 1702592000. With nothing stored it is 0, long
  // expired.
  const std::int64_t expiration = PrefsWrapper::GetInt(kExpirationKey, 0);
  const std::string cached = PrefsWrapper::GetString(kCachedLocationKey, "");
  if (now < expiration + kCacheSeconds && IsCountryCode(cached)) return OnSuccess(cached);
  // A call made meanwhile gets no answer of its own; the pending reply serves both.
  if (m_inFlight) return;
  runtime::LogUtility::Verbose("Renewing VRLocation...");
  // Set before the call, so that a reply handled inside it would not have its reset overwritten.
  m_inFlight = true;
  m_service->SetQueryItem("appName", AppInfo::AppName());
  const int id = flights::ExecuteFor(*m_service, m_self);
  // A refused call must clear the flag here, or later requests would return early.
  if (id == -1) {
    m_inFlight = false;
    OnFailure("The location request was refused while another one runs");
  }
}

void LocationRequest::HandleReply(const std::string& text, bool failed, const std::string& failure) {
  // Cleared before the checks, so that each way out, and a handler that asks again, finds the
  // request free.
  m_inFlight = false;
  if (failed) return OnFailure(failure);
  if (const auto serverError = ServerError::Create(text)) return OnFailure(serverError->Message);
  const std::optional<Json> reply = engine::serialization::ParseJson(text);
  if (!reply || !reply->is_object()) return OnFailure("Null response");
  // The key alone means failure, whatever its value; the message stays empty unless the value is
  // an object with a "message" string.
  if (const auto error = reply->find("error"); error != reply->end()) {
    std::string message;
    if (error->is_object())
      if (const auto m = error->find("message"); m != error->end() && m->is_string()) message = m->get<std::string>();
    return OnFailure(message);
  }
  // Stays empty when "status" or "result" is missing, and such a reply then fails for want of a
  // country code.
  Json result = Json::object();
  if (const auto status = reply->find("status"); status != reply->end()) {
    if (!status->is_string() || status->get<std::string>() != "ok") return OnFailure("Unknown Error");
    if (const auto inner = reply->find("result"); inner != reply->end()) {
      if (!inner->is_object()) {
        engine::Log::Warning("Location: the reply's \"result\" is not an object");
        return OnFailure("Unknown Error");
      }
      result = *inner;
    }
  }
  std::optional<std::int64_t> refresh;
  // The date may be missing, but one that is present and unreadable fails the whole reply, even
  // with a good code.
  if (const auto date = result.find("refreshDate"); date != result.end()) {
    refresh = date->is_string() ? ReadRefreshDate(date->get<std::string>()) : std::nullopt;
    if (!refresh) {
      engine::Log::Warning("Location: the reply's refresh date " + date->dump() + " is no date");
      return OnFailure("Unreadable refresh date");
    }
  }
  const auto code = result.find("countryCode");
  if (code == result.end() || !code->is_string() || !IsCountryCode(code->get<std::string>())) {
    if (code != result.end()) engine::Log::Warning("Location: the reply's country code " + code->dump() + " is no country");
    return OnFailure("No Country Code Found");
  }
  const std::string country = code->get<std::string>();
  runtime::LogUtility::Verbose("Country Code: {0}", country);
  // The code and its date go together: a date is never kept for a code that was not.
  PrefsWrapper::SetString(kCachedLocationKey, country);
  if (refresh) PrefsWrapper::SetInt(kExpirationKey, runtime::TimestampUtility::ToInt32Timestamp(*refresh));
  PrefsWrapper::Save();
  OnSuccess(country);
}

}  // namespace vantrel::location
