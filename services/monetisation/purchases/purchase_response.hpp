#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "services/monetisation/purchases/sku.hpp"
#include "services/monetisation/purchases/sku_details.hpp"

namespace vantrel::billing {

/// What the store plug-in says of one purchase, sent as JSON text with these keys.
struct PurchaseResponse {
  std::string OrderID;
  std::string PackageName;
  std::string SkuID;
  std::int64_t PurchaseTime = 0;
  std::int32_t PurchaseState = 0;
  std::string DeveloperPayload;
  std::string Signature;  // Base64 RSA-SHA1 signature of `Receipt`
  std::int32_t ItemType = 0;
  std::string Receipt;
  std::string TransactorID;
  std::string Error;  // empty on success
  std::string Token;
  std::string PurchaseData;
  bool Restored = false;
};

template <class V>
void Fields(V& v, PurchaseResponse& r) {
  v("OrderID", r.OrderID);
  v("PackageName", r.PackageName);
  v("SkuID", r.SkuID);
  v("PurchaseTime", r.PurchaseTime);
  v("PurchaseState", r.PurchaseState);
  v("DeveloperPayload", r.DeveloperPayload);
  v("Signature", r.Signature);
  v("ItemType", r.ItemType);
  v("Receipt", r.Receipt);
  v("TransactorID", r.TransactorID);
  v("Error", r.Error);
  v("Token", r.Token);
  v("PurchaseData", r.PurchaseData);
  v("Restored", r.Restored);
}

/// The response in the text; none (the reason in `error`) when the text is not a JSON object.
/// Keys it does not know are ignored; a missing key, or a value of the wrong type, keeps
/// the field's default, so texts are never absent, only empty.
std::optional<PurchaseResponse> ReadPurchaseResponse(std::string_view text, std::string* error = nullptr);
/// The price facts sent in the same text; the defaults for what it lacks.
SkuDetails ReadSkuDetails(std::string_view text);
/// What a log may say of a response: its product and order, never its receipt, signature or token.
std::string DescribeForLog(const PurchaseResponse& response);

/// One outcome of the store, as the bridge hands it to the billing manager: the product
/// (none when the answer named no product of the list) and the store's response (none for a
/// start). Succeeded when the response carries no error text.
struct BillingResult {
  std::optional<billing::Sku> Sku;
  std::optional<PurchaseResponse> Response;

  std::string Error() const { return Response ? Response->Error : std::string(); }
  bool IsSuccess() const { return Error().empty(); }
};

}  // namespace vantrel::billing
