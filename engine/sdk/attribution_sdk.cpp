/*
 * Hands out the attribution SDK and implements its desktop and recording variants. Both build
 * their attributes with the same helpers, then either pass them to the shared event recorder or
 * keep them through Record. They differ in how much of a purchase's receipt and signature they
 * retain.
 */
#include "engine/sdk/attribution_sdk.hpp"

#include "engine/analytics/analytics_event_recorder.hpp"
#include "engine/statics/static_slot.hpp"
#include "engine/text/secret_tail.hpp"

namespace engine {

namespace {

StaticSlot<std::shared_ptr<IAttributionSdk>> s_installed;

// With `wholeReceipt` false, the receipt and signature are cut down by SecretTail before they
// reach the attributes. The desktop passes false because its calls go to the event recorder; the
// recording variant passes true, so tests can compare full values.
AnalyticsAttributes PurchaseArgs(const AttributionPurchase& purchase, bool wholeReceipt) {
  AnalyticsAttributes args;
  args.Set("product_id", purchase.productId);
  args.Set("currency", purchase.currencyCode);
  args.Set("quantity", AnalyticsValue(purchase.quantity));
  args.Set("unit_price", AnalyticsValue(purchase.unitPrice));
  // A purchase without a transaction id gets no such key at all, rather than a blank one.
  if (purchase.transactionId) args.Set("transaction_id", *purchase.transactionId);
  args.Set("receipt", wholeReceipt ? purchase.receipt : SecretTail(purchase.receipt));
  args.Set("signature", wholeReceipt ? purchase.signature : SecretTail(purchase.signature));
  return args;
}

AnalyticsAttributes LinkArgs(std::string_view deepLink) {
  AnalyticsAttributes args;
  // A connect without a deep link likewise carries no "deep_link" attribute.
  if (!deepLink.empty()) args.Set("deep_link", deepLink);
  return args;
}

AnalyticsAttributes NameArgs(std::string_view name) {
  AnalyticsAttributes args;
  args.Set("name", name);
  return args;
}

}  // namespace

// The key plays no part in the choice: every key gets the same object, the installed one first.
// Installing null brings the desktop one back.
IAttributionSdk& AttributionSdk::ForApiKey(std::string_view /*apiKey*/) {
  static JsonLinesAttributionSdk desktop;
  if (const auto& installed = s_installed.Get()) return *installed;
  return desktop;
}

void AttributionSdk::Install(std::shared_ptr<IAttributionSdk> sdk) { s_installed = std::move(sdk); }

void JsonLinesAttributionSdk::Connect(std::string_view deepLink) {
  AnalyticsEventRecorder::Shared().RecordCall(kNetwork, "connect", LinkArgs(deepLink));
}

void JsonLinesAttributionSdk::SendEvent(std::string_view name) {
  AnalyticsEventRecorder::Shared().RecordEvent(kNetwork, name, "", {}, 0.0);
}

void JsonLinesAttributionSdk::Transaction(const AttributionPurchase& purchase) {
  AnalyticsEventRecorder::Shared().RecordCall(kNetwork, "transaction", PurchaseArgs(purchase, false));
}

void JsonLinesAttributionSdk::OptOut() { AnalyticsEventRecorder::Shared().RecordCall(kNetwork, "opt_out", {}); }

void RecordingAttributionSdk::Connect(std::string_view deepLink) { Record("connect", LinkArgs(deepLink)); }
// The recording variant has no separate place for the event's name, so it travels as the "name"
// attribute.
void RecordingAttributionSdk::SendEvent(std::string_view name) { Record("event", NameArgs(name)); }
void RecordingAttributionSdk::Transaction(const AttributionPurchase& purchase) {
  Record("transaction", PurchaseArgs(purchase, true));
}
void RecordingAttributionSdk::OptOut() { Record("opt_out"); }

}  // namespace engine
