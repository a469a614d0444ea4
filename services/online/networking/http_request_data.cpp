/*
 * Renders one backend request as an address, as a masked address for logs and as form fields.
 */
#include "services/online/networking/http_request_data.hpp"

namespace vantrel::networking {

std::string HttpRequestData::GetFullUrl() const {
  std::string url = Url;
  // The empty check comes first because `back()` on an empty string is undefined.
  if (url.empty() || url.back() != '/') url += '/';
  return url + "?" + Query.ToString();
}

std::string HttpRequestData::GetLoggedUrl() const {
  // The mask goes into a copy; the request itself keeps the real key for sending.
  HttpRequestData shown = *this;
  for (QueryItem& item : shown.Query.QueryItems)
    if (item.Name == "publicKey") item.Value = "***";
  return shown.GetFullUrl();
}

engine::WebRequest::Fields HttpRequestData::GetFormData() const {
  engine::WebRequest::Fields form;
  form.reserve(Query.QueryItems.size());
  for (const QueryItem& item : Query.QueryItems) form.emplace_back(item.Name, item.Value.value_or(""));
  return form;
}

std::string RequestError::ToString() const { return "HttpError: " + std::to_string(Code) + ": " + Message; }

}  // namespace vantrel::networking
