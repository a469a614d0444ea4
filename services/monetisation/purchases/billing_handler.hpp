#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/signal.hpp"
#include "engine/store/iap_plugin_stand_in.hpp"
#include "services/monetisation/purchases/purchase_response.hpp"
#include "services/monetisation/purchases/sku.hpp"

namespace vantrel::billing {

/// The listeners of one handler or bridge event, each removable by the number it was added with.
template <class... Args>
using HandlerEvent = engine::Signal<Args...>;

/// The store operations. By itself it is a simulated store in which every purchase succeeds
/// half a second later, unchecked: tests and debug builds only; the game's plug-in always
/// makes the Android handler, which checks every receipt. Main thread.
class BillingHandler : public std::enable_shared_from_this<BillingHandler> {
 public:
  HandlerEvent<const std::string&> ConsumeStarted;
  HandlerEvent<const Sku&> PurchaseStarted;
  HandlerEvent<const PurchaseResponse&> PurchaseCompleted;
  HandlerEvent<const PurchaseResponse&> PurchaseFailed;
  /// A purchase whose receipt passed the check, raised before the purchase acts.
  HandlerEvent<const Sku&, const PurchaseResponse&> PurchaseVerified;

  virtual ~BillingHandler() = default;

  virtual bool IsHelperSetup() { return true; }
  virtual double GetLocalizedPrice(const std::string& /*skuId*/) { return -1.0; }
  virtual std::string GetPriceCurrencyCode() { return "USD"; }
  virtual void Init(const std::string& publicKey, const SkuArray& skus);
  virtual void ResetPurchases();
  virtual void Buy(const Sku& sku);
  virtual void OnPurchased(const Sku& sku, const PurchaseResponse& response);
  virtual void CheckConsumeableProducts();
  virtual void RestorePurchases();
  virtual void RestorePurchasesOnLaunch();
  virtual void VerifyPurchase(const Sku& sku, const PurchaseResponse& response, const std::function<void(bool)>& done);

  void RaiseConsumeStarted(const std::string& skuId) { ConsumeStarted.Invoke(skuId); }
  void RaisePurchaseStarted(const Sku& sku) { PurchaseStarted.Invoke(sku); }
  void RaisePurchaseCompleted(const PurchaseResponse& response) { PurchaseCompleted.Invoke(response); }
  void RaisePurchaseFailed(const PurchaseResponse& response) { PurchaseFailed.Invoke(response); }
};

/// The handler of the device: every store call goes to the maker's store plug-in by static
/// method name, and no purchase acts before its receipt is checked: `Signature` must be the
/// RSA-SHA1 signature of `Receipt` by the store's public key given to `Init`. A bridge
/// failure is logged and ends the call.
class AndroidBillingHandler final : public BillingHandler {
 public:
  static constexpr std::string_view kClassName = engine::store::IapPluginStandIn::kClassName;
  /// The error text of a purchase whose receipt did not pass the check.
  static constexpr const char* kUnverifiedError = "The purchase's receipt could not be verified";

  bool IsHelperSetup() override;
  double GetLocalizedPrice(const std::string& skuId) override;
  std::string GetPriceCurrencyCode() override;
  void Init(const std::string& publicKey, const SkuArray& skus) override;
  void ResetPurchases() override;
  void Buy(const Sku& sku) override;
  void ConsumeProduct(const std::string& skuId);
  void OnPurchased(const Sku& sku, const PurchaseResponse& response) override;
  void CheckConsumeableProducts() override;
  void RestorePurchases() override;
  void RestorePurchasesOnLaunch() override;
  void VerifyPurchase(const Sku& sku, const PurchaseResponse& response, const std::function<void(bool)>& done) override;

 private:
  std::string m_publicKey;
};

}  // namespace vantrel::billing
