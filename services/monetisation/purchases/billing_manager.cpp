/*
 * Turns the outcomes of the store bridge into the purchase messages that the game observes. A
 * request enters through `OnPurchaseItem`, `Purchase` or `RestorePurchases` and goes on to the
 * plug-in member; its outcome comes back through the plug-in's events, which the constructor wires
 * to this object. Completed, failed and attempt-failed outcomes meet in `HandlePurchaseResult`,
 * which decides between success and failure, while started, restored and cancelled ones send
 * messages of their own.
 */
#include "services/monetisation/purchases/billing_manager.hpp"

#include "core/config/variable.hpp"
#include "core/logging/log_utility.hpp"
#include "services/monetisation/ad_impression_counter.hpp"
#include "services/monetisation/purchases/purchase_messages.hpp"

namespace vantrel::billing {

using runtime::LogUtility;

namespace {

std::string SkuText(const BillingResult& result) { return result.Sku ? result.Sku->ID : std::string(); }

std::string DescribeResult(const BillingResult& result) {
  return result.Response ? DescribeForLog(*result.Response) : "{sku: " + SkuText(result) + "}";
}

}  // namespace

// The listeners hold `this`. That works because the plug-in is a member and the manager cannot be
// copied, so the events go when the manager goes.
BillingManager::BillingManager(std::string objectName) : m_plugin(std::move(objectName)) {
  // The connections the billing object's template makes, by name.
  m_plugin.OnPurchaseStarted.AddListener([this](const BillingResult& r) { OnPurchaseStarted(r); });
  m_plugin.OnPurchasedComplete.AddListener([this](const BillingResult& r) { OnPurchaseComplete(r); });
  m_plugin.OnPurchasedFailed.AddListener([this](const BillingResult& r) { OnPurchaseFailed(r); });
  m_plugin.OnPurchaseRestored.AddListener([this](const BillingResult& r) { OnPurchaseRestored(r); });
  m_plugin.OnPurchaseAttemptFailed.AddListener([this](const BillingResult& r) { OnTransactionAttemptFailed(r); });
  m_plugin.OnPurchaseAttemptCancelled.AddListener([this](const BillingResult& r) { OnTransactionCancelled(r); });
}

// The cast gives null for a null asset as well as for an asset of another type, so one test covers
// both.
void BillingManager::OnPurchaseItem(runtime::VantrelConfigAsset* asset) {
  const auto* variable = dynamic_cast<const StringVariable*>(asset);
  if (!variable) return;
  LogUtility::Verbose("Purchasing: {0}", variable->Value);
  Purchase(variable->Value);
}

void BillingManager::Purchase(const std::string& productId) { m_plugin.BuyIAPProduct(productId); }

void BillingManager::RestorePurchases() { m_plugin.RestorePurchases(); }

void BillingManager::OnPurchaseStarted(const BillingResult& result) { PurchaseStartedMessage::NotifyObservers(result.Sku); }

void BillingManager::OnPurchaseComplete(const BillingResult& result) { HandlePurchaseResult(result, true); }

void BillingManager::OnPurchaseFailed(const BillingResult& result) { HandlePurchaseResult(result, false); }

void BillingManager::OnTransactionAttemptFailed(const BillingResult& result) {
  LogUtility::Verbose("OnTransactionAttemptFailed: {0}", DescribeResult(result));
  HandlePurchaseResult(result, false);
}

// No error text is judged here: the plug-in raises this event only after the receipt passed its
// check, and reports one that did not pass as a failed purchase. A restore does not add to the
// purchase count.
void BillingManager::OnPurchaseRestored(const BillingResult& result) {
  PurchaseRestoredMessage::NotifyObservers(result.Sku, result.Response);
  LogUtility::Verbose("OnPurchaseRestored: {0}", SkuText(result));
}

void BillingManager::OnTransactionCancelled(const BillingResult& result) {
  LogUtility::Verbose("OnTransactionCancelled: {0}", DescribeResult(result));
  PurchaseCancelledMessage::NotifyObservers(result.Sku, result.Error());
}

void BillingManager::HandlePurchaseResult(const BillingResult& result, bool completed) {
  // A failure the store sent without a reason is still a failure: only a completion succeeds.
  const std::string error = result.Error().empty() && !completed ? kUnknownStoreError : result.Error();
  // A product outside the plug-in's list arrives without a `Sku`, so even a completion ends here
  // as a failure and is not counted.
  if (!result.Sku) {
    PurchaseFailedMessage::NotifyObservers(std::nullopt, error);
    return;
  }
  // A completion with the text "declined" skips this branch and fails; a failure without text was
  // given `kUnknownStoreError` above, so it cannot enter either.
  if (error.empty()) {
    LogUtility::Verbose("Successfully bought: {0}", result.Sku->ID);
    yolkrise::CountInSaveFile(&yolkrise::AdImpressionData::TotalIAPPurchases);
    PurchaseSucceededMessage::NotifyObservers(result.Sku, result.Response);
    return;
  }
  LogUtility::Warning("Failed to purchase item: {0}", error);
  PurchaseFailedMessage::NotifyObservers(result.Sku, error);
}

}  // namespace vantrel::billing
