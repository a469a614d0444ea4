#include "services/monetisation/purchases/purchase_response.hpp"

#include "engine/serialization/json_codec.hpp"
#include "engine/serialization/json_fields.hpp"

namespace vantrel::billing {

namespace {

template <class T>
bool ReadObject(std::string_view text, T& record, std::string* error) {
  std::string parseError;
  const auto json = engine::serialization::ParseJson(text, &parseError);
  if (!json || !json->is_object()) {
    if (error) *error = json ? "not a JSON object" : "not JSON: " + parseError;
    return false;
  }
  // Type errors only keep defaults: a field of the wrong type is as good as a missing one.
  (void)engine::serialization::OverwriteFromJson(*json, record);
  return true;
}

}  // namespace

std::optional<PurchaseResponse> ReadPurchaseResponse(std::string_view text, std::string* error) {
  PurchaseResponse response;
  if (!ReadObject(text, response, error)) return std::nullopt;
  return response;
}

SkuDetails ReadSkuDetails(std::string_view text) {
  SkuDetails details;
  (void)ReadObject(text, details, nullptr);
  return details;
}

std::string DescribeForLog(const PurchaseResponse& response) {
  return "{sku: " + response.SkuID + ", order: " + response.OrderID + (response.Error.empty() ? "" : ", error: " + response.Error) +
         "}";
}

}  // namespace vantrel::billing
