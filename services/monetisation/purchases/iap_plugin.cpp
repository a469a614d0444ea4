/*
 * Carries purchases between the game and the store: requests go out through a `BillingHandler`,
 * and the store's answers come back as text callbacks that become `BillingResult` events. `Read`
 * parses each transaction text; completed and restored ones then pass `RaiseVerified` before their
 * event, while `VerifyTransaction` hands the purchase to the handler, whose own events are
 * forwarded by the listeners of `Subscribe`. The handler and the plug-in now receiving callbacks
 * are kept in static slots shared by all instances. `PublicKey` and `SkuList` have to be filled
 * before `Init` passes them on.
 */
#include "services/monetisation/purchases/iap_plugin.hpp"

#include <algorithm>
#include <utility>

#include "core/logging/log_utility.hpp"
#include "engine/platform/android_bridge.hpp"
#include "engine/statics/static_slot.hpp"
#include "services/monetisation/purchases/purchase_attribution.hpp"
#include "services/monetisation/purchases/purchase_messages.hpp"

namespace vantrel::billing {

using runtime::LogUtility;

namespace {

// Lets `Handler` serve callers that have no plug-in at hand. It is empty until a plug-in installs
// a handler, and it keeps that handler alive after the plug-in goes.
engine::StaticSlot<std::shared_ptr<BillingHandler>> s_handler;
// The plug-in the callbacks reach: a newer one takes them over, and an older one going does not
// take them from it.
engine::StaticSlot<const IAPPlugin*> s_receiving{nullptr};

using Callback = void (IAPPlugin::*)(const std::string&);
// The constructor registers and the destructor clears the receivers from this one table, so a new
// callback needs only an entry here.
constexpr std::pair<const char*, Callback> kCallbacks[] = {
    {"VerifyTransaction", &IAPPlugin::VerifyTransaction},
    {"OnTransactionComplete", &IAPPlugin::OnTransactionComplete},
    {"OnTransactionFailed", &IAPPlugin::OnTransactionFailed},
    {"OnTransactionRestored", &IAPPlugin::OnTransactionRestored},
    {"OnTransactionAttemptFailed", &IAPPlugin::OnTransactionAttemptFailed},
    {"OnTransactionCancel", &IAPPlugin::OnTransactionCancel},
    {"CheckConsumeProduct", &IAPPlugin::CheckConsumeProduct},
    {"FailedReload", &IAPPlugin::FailedReload},
};

}  // namespace

// The handler is installed before the receivers, because callbacks such as `VerifyTransaction` use
// `m_handler` without testing it.
IAPPlugin::IAPPlugin(std::string objectName) : m_objectName(std::move(objectName)) {
  UseHandler(std::make_shared<AndroidBillingHandler>());
  LogUtility::Verbose("Billing Awake: {0}", "AndroidBillingHandler");
  for (const auto& entry : kCallbacks) {
    const auto callback = entry.second;
    engine::AndroidBridge::SetReceiver(m_objectName, entry.first,
                                       [this, callback](const std::string& text) { (this->*callback)(text); });
  }
  s_receiving = this;
}

IAPPlugin::~IAPPlugin() {
  // Done even when a newer plug-in has taken the callbacks over: the handler may live on in the
  // static slot, and its listeners hold `this`.
  Unsubscribe();
  if (s_receiving.Get() != this) return;
  for (const auto& entry : kCallbacks) engine::AndroidBridge::SetReceiver(m_objectName, entry.first, nullptr);
  s_receiving = nullptr;
}

std::shared_ptr<BillingHandler> IAPPlugin::Handler() { return s_handler.Get(); }

// The old handler has to be left first, since `Unsubscribe` works on `m_handler`, which is
// replaced here.
void IAPPlugin::UseHandler(std::shared_ptr<BillingHandler> handler) {
  Unsubscribe();
  s_handler = handler;
  m_handler = std::move(handler);
  Subscribe();
}

void IAPPlugin::Subscribe() {
  if (!m_handler) return;
  // `Unsubscribe` removes these by position, 0 for consume-started up to 4 for verified. A
  // listener added or moved here needs the same change there, along with the count of 5 it tests.
  m_listeners = {
      m_handler->ConsumeStarted.AddListener([this](const std::string& id) { ProductConsumeStartedMessage::NotifyObservers(FindSku(id)); }),
      m_handler->PurchaseStarted.AddListener([this](const Sku& sku) { OnPurchaseStarted.Invoke(BillingResult{sku, std::nullopt}); }),
      m_handler->PurchaseCompleted.AddListener([this](const PurchaseResponse& response) {
        // Forwarded as it comes: unlike the store's text callback of the same name, this path
        // makes no `VerifyPurchase` call of its own.
        LogUtility::Verbose("OnTransactionComplete");
        Raise(OnPurchasedComplete, response);
      }),
      m_handler->PurchaseFailed.AddListener([this](const PurchaseResponse& response) {
        LogUtility::Verbose("OnTransactionFailed");
        Raise(OnPurchasedFailed, response);
      }),
      m_handler->PurchaseVerified.AddListener([this](const Sku&, const PurchaseResponse& response) {
        // Only a transaction the store sent is attributed, with the price facts it sent.
        if (!m_verifyingText.empty())
          PurchaseAttribution::LogTransaction(ReadSkuDetails(m_verifyingText), response.Receipt, response.Signature);
      }),
  };
}

void IAPPlugin::Unsubscribe() {
  // The list is empty before the first subscription and after a removal, so a repeated call does
  // nothing.
  if (!m_handler || m_listeners.size() != 5) return;
  m_handler->ConsumeStarted.RemoveListener(m_listeners[0]);
  m_handler->PurchaseStarted.RemoveListener(m_listeners[1]);
  m_handler->PurchaseCompleted.RemoveListener(m_listeners[2]);
  m_handler->PurchaseFailed.RemoveListener(m_listeners[3]);
  m_handler->PurchaseVerified.RemoveListener(m_listeners[4]);
  m_listeners.clear();
}

void IAPPlugin::Init() { m_handler->Init(PublicKey, SkuList); }

// Compares ids exactly and takes the first match if an id is listed twice. The result is a copy,
// so it stays valid if the list changes.
std::optional<Sku> IAPPlugin::FindSku(const std::string& productId) const {
  const auto it = std::find_if(SkuList.begin(), SkuList.end(), [&](const Sku& sku) { return sku.ID == productId; });
  return it == SkuList.end() ? std::nullopt : std::optional<Sku>(*it);
}

void IAPPlugin::BuyIAPProduct(const std::string& productId) {
  LogUtility::Verbose("BuyIAPProduct {0}", productId);
  const std::optional<Sku> sku = FindSku(productId);
  // An unlisted product ends in the log alone: no started or failed event is raised, so observers
  // hear nothing of the request.
  if (!sku) {
    LogUtility::Warning("Buying product: {0} but cannot be found.", productId);
    return;
  }
  m_handler->Buy(*sku);
  LogUtility::Verbose("Buy(sku) {0}", "AndroidBillingHandler");
}

void IAPPlugin::SubscribeIAPProduct(const std::string& productId) {
  LogUtility::Verbose("SubscribeIAPProduct {0}", productId);
  const std::optional<Sku> sku = FindSku(productId);
  if (!sku) {
    LogUtility::Warning("Subscribing to product: {0} but cannot be found.", productId);
    return;
  }
  // The handler gets the same call as for a purchase, so only the `Sku` itself can mark a
  // subscription.
  m_handler->Buy(*sku);
}

void IAPPlugin::RestorePurchases() { m_handler->RestorePurchases(); }

bool IAPPlugin::IsHelperSetup() {
  // The local pointer keeps the handler alive during the call, even if the slot is given another
  // one meanwhile. Without a handler the answer is false.
  const auto handler = Handler();
  return handler && handler->IsHelperSetup();
}

void IAPPlugin::ResetPurchases() {
  if (const auto handler = Handler()) handler->ResetPurchases();
}

// Gives the parsed answer, or reports the failure itself and gives nothing, so callers just return
// and must not raise a second event. A text that parses but names no product counts as unreadable;
// even a cancellation of that kind is raised as a failed purchase without a `Sku`. `warn` changes
// only the log level.
std::optional<PurchaseResponse> IAPPlugin::Read(const std::string& callback, const std::string& text, bool warn) {
  std::string reason;
  std::optional<PurchaseResponse> response = ReadPurchaseResponse(text, &reason);
  if (response && response->SkuID.empty()) reason = "it names no product";
  if (response && reason.empty()) {
    // The product and order say which answer it was; the receipt and signature stay out.
    if (warn)
      LogUtility::Warning("{0}: {1}", callback, DescribeForLog(*response));
    else
      LogUtility::Verbose("{0}: {1}", callback, DescribeForLog(*response));
    return response;
  }
  // The text may hold a receipt: its length says enough to find the answer.
  engine::Log::Warning(callback + ": the store's answer (" + std::to_string(text.size()) +
                       " characters) is a failed purchase: " + reason);
  PurchaseResponse failed;
  failed.Error = kUnreadableAnswer;
  OnPurchasedFailed.Invoke(BillingResult{std::nullopt, failed});
  return std::nullopt;
}

// The result has no `Sku` when the product is not in the list, so listeners have to allow for
// that.
void IAPPlugin::Raise(const PurchasedEventHandler& event, const PurchaseResponse& response) {
  event.Invoke(BillingResult{FindSku(response.SkuID), response});
}

// `done` captures `event` and `response` by reference, so the handler has to call it before
// `VerifyPurchase` returns. An unlisted product is checked as a consumable, because the check
// needs some `Sku`, but `Raise` looks it up again and its listeners still get none.
void IAPPlugin::RaiseVerified(const PurchasedEventHandler& event, const PurchaseResponse& response) {
  const Sku sku = FindSku(response.SkuID).value_or(Sku{response.SkuID, SkuType::Consumable});
  m_handler->VerifyPurchase(sku, response, [&](bool verified) {
    if (verified) {
      Raise(event, response);
      return;
    }
    // The copy keeps the product id, so the failure still names its product, and the error text
    // makes it count as one.
    PurchaseResponse failed = response;
    failed.Error = AndroidBillingHandler::kUnverifiedError;
    Raise(OnPurchasedFailed, failed);
  });
}

void IAPPlugin::VerifyTransaction(const std::string& text) {
  const std::optional<PurchaseResponse> response = Read("VerifyTransaction", text);
  if (!response) return;
  const std::optional<Sku> sku = FindSku(response->SkuID);
  if (!sku) {
    LogUtility::Warning("VerifyTransaction for {0}, which is not a product of the list: nothing done", response->SkuID);
    return;
  }
  // Keeps the store's text in `m_verifyingText` just while `OnPurchased` runs; the destructor
  // clears it on every way out, an exception included. The `PurchaseVerified` listener therefore
  // attributes a purchase verified within this call and skips one verified outside it, when the
  // text is empty.
  struct Verifying {
    std::string& text;
    ~Verifying() { text.clear(); }
  } verifying{m_verifyingText = text};
  m_handler->OnPurchased(*sku, *response);
}

void IAPPlugin::OnTransactionComplete(const std::string& text) {
  if (const auto response = Read("OnTransactionComplete", text)) RaiseVerified(OnPurchasedComplete, *response);
}

// Needs no receipt check, since a failure grants nothing; it is the one callback that has `Read`
// log at warning level.
void IAPPlugin::OnTransactionFailed(const std::string& text) {
  if (const auto response = Read("OnTransactionFailed", text, true)) Raise(OnPurchasedFailed, *response);
}

// A restored receipt that does not pass the check is raised as `OnPurchasedFailed`, not as a
// restore.
void IAPPlugin::OnTransactionRestored(const std::string& text) {
  if (const auto response = Read("OnTransactionRestored", text)) RaiseVerified(OnPurchaseRestored, *response);
}

void IAPPlugin::OnTransactionAttemptFailed(const std::string& text) {
  if (const auto response = Read("OnTransactionAttemptFailed", text)) Raise(OnPurchaseAttemptFailed, *response);
}

void IAPPlugin::OnTransactionCancel(const std::string& text) {
  // The log says "OnTransactionCancelled", while the receiver is registered as
  // "OnTransactionCancel". Reading comes before the listener count is tested, so an unreadable
  // text is reported even with nobody listening.
  const auto response = Read("OnTransactionCancelled", text);
  if (response && OnPurchaseAttemptCancelled.ListenerCount() > 0) Raise(OnPurchaseAttemptCancelled, *response);
}

void IAPPlugin::CheckConsumeProduct(const std::string&) {
  LogUtility::Verbose("CheckConsumeProduct");
  m_handler->CheckConsumeableProducts();
}

// Leaves only a log line: the text is not parsed and no event is raised.
void IAPPlugin::FailedReload(const std::string& text) {
  LogUtility::Warning("FailedReloadProducts: {0}", text);
}

}  // namespace vantrel::billing
