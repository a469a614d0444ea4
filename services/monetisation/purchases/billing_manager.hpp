#pragma once

#include <string>

#include "core/runtime/vantrel_config_asset.hpp"
#include "services/monetisation/purchases/iap_plugin.hpp"

namespace vantrel::billing {

/// The purchase front: takes purchase and restore requests from the game, starts them on the
/// bridge and turns the bridge's outcomes into the purchase messages. A success (a completed
/// purchase without error text) counts in the save file before its message; a failed or
/// attempt-failed outcome is a failure whatever its text, one without text "unknown store
/// error". Its six outcome operations listen to the bridge's six events from its creation.
class BillingManager {
 public:
  static constexpr const char* kUnknownStoreError = "unknown store error";

  /// `objectName`: the billing object's name, to which the store addresses its answers.
  explicit BillingManager(std::string objectName);
  BillingManager(const BillingManager&) = delete;
  BillingManager& operator=(const BillingManager&) = delete;

  IAPPlugin& vrIAPPlugin() { return m_plugin; }

  /// A `StringVariable` holding a product id buys that product; any other asset, or none: nothing.
  void OnPurchaseItem(runtime::VantrelConfigAsset* asset);
  /// Buys the product through the bridge (a product not in the list: logged, nothing).
  void Purchase(const std::string& productId);
  void RestorePurchases();

  void OnPurchaseStarted(const BillingResult& result);
  void OnPurchaseComplete(const BillingResult& result);
  void OnPurchaseFailed(const BillingResult& result);
  void OnTransactionAttemptFailed(const BillingResult& result);
  void OnPurchaseRestored(const BillingResult& result);
  void OnTransactionCancelled(const BillingResult& result);

 private:
  /// `completed`: the outcome came as a completion; only such an outcome may succeed.
  void HandlePurchaseResult(const BillingResult& result, bool completed);

  IAPPlugin m_plugin;
};

}  // namespace vantrel::billing
