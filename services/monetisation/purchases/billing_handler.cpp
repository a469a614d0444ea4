/*
 * Carries a purchase from the buy request through verification to the events that report its
 * outcome. The base handler contacts no store: buying leads straight to a verification that
 * answers true, and completion follows half a second later. The Android handler sends its requests
 * to the store plug-in and checks the signature of a purchase before it reports it as verified.
 * Its Init has to come first, because that check uses the public key kept there.
 */
#include "services/monetisation/purchases/billing_handler.hpp"

#include "core/logging/log_utility.hpp"
#include "core/threading/global_dispatcher.hpp"
#include "engine/platform/android_bridge.hpp"
#include "engine/store/receipt_signature.hpp"

namespace vantrel::billing {

using runtime::LogUtility;

namespace {

// A length above 1 means an ID already follows the bracket, so a comma is due: "a" and "b" give
// "[a, b]", and an empty list gives "[]".
std::string Describe(const SkuArray& skus) {
  std::string text = "[";
  for (const Sku& sku : skus) text += (text.size() > 1 ? ", " : "") + sku.ID;
  return text + "]";
}

// One static call on the store plug-in; a failure of the bridge ends the call, logged, with
// the answer it had.
engine::AndroidValue CallStore(const char* method, const std::vector<engine::AndroidValue>& arguments = {}) {
  try {
    return engine::AndroidBridge::CallStatic(AndroidBillingHandler::kClassName, method, arguments);
  } catch (const engine::AndroidBridgeError& error) {
    // The error stops here and is not thrown on, so callers go on after a failed call and have to
    // cope with an answer that holds no result.
    engine::Log::Error(std::string("The store plug-in's ") + method + " failed: " + error.what());
    return {};
  }
}

// Picks the consumables or all the rest, so subscriptions fall in with the non-consumables.
// Consumables "coins" and "gems" with a subscription "vip" give "coins,gems" for true and "vip"
// for false.
std::string Joined(const SkuArray& skus, bool consumable) {
  std::string joined;
  for (const Sku& sku : skus)
    if ((sku.Type == SkuType::Consumable) == consumable) joined += (joined.empty() ? "" : ",") + sku.ID;
  return joined;
}

}  // namespace

void BillingHandler::Init(const std::string&, const SkuArray& skus) { LogUtility::Verbose("Init: {0}", Describe(skus)); }

void BillingHandler::ResetPurchases() { LogUtility::Verbose("ResetPurchases: "); }

void BillingHandler::Buy(const Sku& sku) {
  LogUtility::Verbose("Buy: {0}", sku.ID);
  // Raised before OnPurchased, so listeners hear the start ahead of the verified and completed
  // events.
  RaisePurchaseStarted(sku);
  PurchaseResponse response;
  response.SkuID = sku.ID;
  OnPurchased(sku, response);
}

void BillingHandler::OnPurchased(const Sku& sku, const PurchaseResponse& response) {
  // The product and response are captured by value, and the delayed step copies the response
  // again: the one made in Buy is a local that is gone when the delay ends.
  VerifyPurchase(sku, response, [this, sku, response](bool) {
    LogUtility::Verbose("OnPurchased: {0}", sku.ID);
    PurchaseVerified.Invoke(sku, response);
    // The handler may be replaced before the completion is due: then it goes with it.
    threading::GlobalDispatcher::InvokeAfterDelay(0.5f, [weak = weak_from_this(), response] {
      if (const auto handler = weak.lock()) handler->RaisePurchaseCompleted(response);
    });
  });
}

void BillingHandler::CheckConsumeableProducts() { LogUtility::Verbose("Checking consumable products."); }
void BillingHandler::RestorePurchases() { LogUtility::Verbose("RestorePurchases"); }
void BillingHandler::RestorePurchasesOnLaunch() { LogUtility::Verbose("RestorePurchasesOnLaunch"); }

void BillingHandler::VerifyPurchase(const Sku&, const PurchaseResponse&, const std::function<void(bool)>& done) {
  // Answers before it returns, without looking at the product or the response.
  done(true);
}

bool AndroidBillingHandler::IsHelperSetup() {
  const engine::AndroidValue answer = CallStore("IsHelperSetup");
  // std::get_if gives null for an answer of another type, so anything but a bool counts as not set
  // up.
  const bool* setup = std::get_if<bool>(&answer);
  return setup && *setup;
}

double AndroidBillingHandler::GetLocalizedPrice(const std::string& skuId) {
  const engine::AndroidValue answer = CallStore("GetLocalizedPrice", {skuId});
  const double* price = std::get_if<double>(&answer);
  // An answer that is not a double becomes -1.0, which keeps a missing price apart from a price of
  // 0.
  return price ? *price : -1.0;
}

std::string AndroidBillingHandler::GetPriceCurrencyCode() {
  const engine::AndroidValue answer = CallStore("GetPriceCurrencyCode");
  const std::string* code = std::get_if<std::string>(&answer);
  return code ? *code : std::string();
}

void AndroidBillingHandler::Init(const std::string& publicKey, const SkuArray& skus) {
  // Kept for VerifyPurchase, which checks each signature against it.
  m_publicKey = publicKey;
  if (publicKey.empty()) engine::Log::Warning("The store's public key is not set: no purchase can be verified");
  CallStore("initBilling", {publicKey, Joined(skus, true), Joined(skus, false)});
}

void AndroidBillingHandler::ResetPurchases() { CallStore("resetPurchases"); }

void AndroidBillingHandler::Buy(const Sku& sku) {
  // Subscriptions have a plug-in method of their own; consumables and non-consumables share the
  // other one.
  CallStore(sku.Type == SkuType::Subscription ? "subscribeProduct" : "buyProduct", {sku.ID});
  RaisePurchaseStarted(sku);
}

void AndroidBillingHandler::ConsumeProduct(const std::string& skuId) {
  // Raised before the request goes out, so the start is reported ahead of any answer the plug-in
  // gives to it.
  RaiseConsumeStarted(skuId);
  CallStore("consumeProduct", {skuId});
}

void AndroidBillingHandler::OnPurchased(const Sku& sku, const PurchaseResponse& response) {
  // Capturing by reference holds because VerifyPurchase calls back before it returns; a check that
  // answered later would need copies, as the base handler makes.
  VerifyPurchase(sku, response, [this, &sku, &response](bool verified) {
    if (!verified) {
      // The response is const, so a copy takes the error text and keeps the product and order for
      // the listeners.
      PurchaseResponse failed = response;
      failed.Error = kUnverifiedError;
      RaisePurchaseFailed(failed);
      return;
    }
    // Comes before the product types part ways, so each verified purchase is reported here, and
    // ahead of its consumption or completion.
    PurchaseVerified.Invoke(sku, response);
    switch (sku.Type) {
      case SkuType::Consumable:
        LogUtility::Verbose("Start consuming product.");
        // Completion is not raised in this branch: a consumable goes on to the consume request
        // first.
        ConsumeProduct(response.SkuID);
        return;
      case SkuType::NonConsumable: RaisePurchaseCompleted(response); return;
      case SkuType::Subscription: LogUtility::Verbose("Start consuming product."); return;
    }
  });
}

// The answers of these three calls are dropped; a failure of the bridge shows up as the error line
// of CallStore.
void AndroidBillingHandler::CheckConsumeableProducts() { CallStore("checkConsumeProduct"); }
void AndroidBillingHandler::RestorePurchases() { CallStore("restorePurchases"); }
void AndroidBillingHandler::RestorePurchasesOnLaunch() { CallStore("restorePurchasesOnLaunch"); }

void AndroidBillingHandler::VerifyPurchase(const Sku& sku, const PurchaseResponse& response,
                                           const std::function<void(bool)>& done) {
  std::string reason;
  // The signature is checked over the receipt text exactly as it arrived, so a receipt that is
  // reformatted on the way would no longer match.
  const bool verified = engine::store::VerifyRsaSha1(m_publicKey, response.Receipt, response.Signature, &reason);
  // The receipt and signature stay out of the log: the product and order say which one.
  if (!verified) engine::Log::Warning("Purchase of " + sku.ID + " (order " + response.OrderID + ") not verified: " + reason);
  // Called once on either result, so OnPurchased can report a failure as well as a success.
  done(verified);
}

}  // namespace vantrel::billing
