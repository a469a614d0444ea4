#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/monetisation/purchases/billing_handler.hpp"
#include "services/monetisation/purchases/purchase_response.hpp"
#include "services/monetisation/purchases/sku.hpp"

namespace vantrel::billing {

/// The listeners of one outcome of the store; the billing manager connects its operations.
using PurchasedEventHandler = HandlerEvent<const BillingResult&>;

/// The bridge to the store plug-in: keeps the products and the store's public key, forwards
/// purchase, restore and reset requests to the process's billing handler, receives the
/// plug-in's callbacks by method name on the billing object (through the Android bridge,
/// delivered at the start of a frame) and turns each outcome into one of six events.
///
/// Created, it makes a new Android handler the process's handler and listens to it and to
/// the callbacks at once, so that an answer arriving before its first frame (a restore at
/// launch) reaches the game. A callback that is not a JSON object or names no product is a
/// failed purchase, logged; a restored or completed purchase whose receipt does not pass the
/// handler's check is a failed purchase too. Logs name the product and order, never the
/// receipt, signature or token. Main thread.
class IAPPlugin {
 public:
  /// The error text of a callback that could not be read.
  static constexpr const char* kUnreadableAnswer = "The store's answer could not be read";

  std::string PublicKey;
  SkuArray SkuList;
  PurchasedEventHandler OnPurchaseStarted;
  PurchasedEventHandler OnPurchasedComplete;
  PurchasedEventHandler OnPurchasedFailed;
  PurchasedEventHandler OnPurchaseRestored;
  PurchasedEventHandler OnPurchaseAttemptFailed;
  PurchasedEventHandler OnPurchaseAttemptCancelled;

  /// `objectName`: the billing object's name, to which the plug-in addresses its callbacks.
  explicit IAPPlugin(std::string objectName);
  ~IAPPlugin();
  IAPPlugin(const IAPPlugin&) = delete;
  IAPPlugin& operator=(const IAPPlugin&) = delete;

  /// The process's handler; none before a plug-in was created.
  static std::shared_ptr<BillingHandler> Handler();
  /// Replaces the process's handler (the simulated store, for tests); this plug-in listens to it.
  void UseHandler(std::shared_ptr<BillingHandler> handler);

  void Init();
  void BuyIAPProduct(const std::string& productId);
  void SubscribeIAPProduct(const std::string& productId);
  void RestorePurchases();
  static bool IsHelperSetup();
  static void ResetPurchases();
  /// The first product of the list with this id; none without one.
  std::optional<Sku> FindSku(const std::string& productId) const;
  const std::string& ObjectName() const { return m_objectName; }

  // The plug-in's callbacks, by the names it calls them.
  void VerifyTransaction(const std::string& text);
  void OnTransactionComplete(const std::string& text);
  void OnTransactionFailed(const std::string& text);
  void OnTransactionRestored(const std::string& text);
  void OnTransactionAttemptFailed(const std::string& text);
  void OnTransactionCancel(const std::string& text);
  void CheckConsumeProduct(const std::string& text);
  void FailedReload(const std::string& text);

 private:
  void Subscribe();
  void Unsubscribe();
  /// The response in a callback's text, logged under the callback's name (a warning with
  /// `warn`); none after raising a failure for it.
  std::optional<PurchaseResponse> Read(const std::string& callback, const std::string& text, bool warn = false);
  void Raise(const PurchasedEventHandler& event, const PurchaseResponse& response);
  /// Raises `event` when the response's receipt passes the check, else a failure.
  void RaiseVerified(const PurchasedEventHandler& event, const PurchaseResponse& response);

  std::string m_objectName;
  std::shared_ptr<BillingHandler> m_handler;  // the handler this plug-in listens to
  std::vector<int> m_listeners;
  std::string m_verifyingText;  // the text of the transaction being verified, for its price facts
};

}  // namespace vantrel::billing
