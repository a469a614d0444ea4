/*
 * Passes events, purchases and deep links to the attribution SDK, which is looked up for the
 * configured key at each use. Init installs the purchase recorder and connects unless
 * AutoInitialize is off; the first connect also registers the object for consent answers. A
 * refusal sets a static flag, which the connect, event and purchase paths test before they touch
 * the SDK.
 */
#include "services/monetisation/analytics/tenjin_analytics_network.hpp"

#include "core/logging/tag_log_utility.hpp"
#include "engine/log/log.hpp"
#include "engine/sdk/attribution_sdk.hpp"
#include "engine/text/secret_tail.hpp"
#include "services/monetisation/analytics/analytics_keys.hpp"
#include "services/monetisation/purchases/purchase_attribution.hpp"

namespace vantrel::analytics {

namespace {

engine::StaticSlot<bool> s_keyWarned{false};

}  // namespace

TenjinAnalyticsNetwork::TenjinAnalyticsNetwork() : AnalyticsNetwork("Tenjin", AnalyticsNetworkType::Tenjin) {}

TenjinAnalyticsNetwork::~TenjinAnalyticsNetwork() {
  // The consent manager keeps a plain pointer, so a registered network has to leave its list
  // before it is gone.
  if (m_consentRegistered) UserConsentManager::RemoveGDPRCompliantProvider(this);
}

engine::IAttributionSdk& TenjinAnalyticsNetwork::Sdk() {
  const std::string& key = AnalyticsKeys::Current().TenjinApiKey;
  // The flag is static, so the line is written once for all instances; the SDK is still returned
  // for the key as it stands.
  if (!AnalyticsKeys::IsWellFormedTenjinKey(key) && !s_keyWarned) {
    s_keyWarned = true;
    // A build without the deployment's keys (the desktop, tests) is expected; a wrong key is not.
    if (key.empty()) engine::Log::Info("Tenjin: no TenjinApiKey setting; the attribution SDK runs without a key");
    else engine::Log::Warning("Tenjin: the TenjinApiKey setting is not a key of 32 letters and digits 2 to 7");
  }
  return engine::AttributionSdk::ForApiKey(key);
}

void TenjinAnalyticsNetwork::Init() {
  // The recorder is a static function and holds no instance; it is set even when AutoInitialize is
  // off.
  billing::PurchaseAttribution::SetRecorder(&TenjinAnalyticsNetwork::LogTransaction);
  if (AutoInitialize) InitializeTenjin({});
}

void TenjinAnalyticsNetwork::InitializeTenjin(std::string_view deepLink) {
  if (s_refused) return;
  Sdk().Connect(deepLink);
  // A deferred deep link can bring a second call: it connects again but does not register again.
  if (!m_consentRegistered) {
    m_consentRegistered = true;
    UserConsentManager::AddGDPRCompliantProvider(this);
  }
  LogUtility::Verbose(kTag, "Tenjin Initialized.", "green");
}

void TenjinAnalyticsNetwork::LogEventToNetwork(AnalyticsEvent& event, double /*customerValue*/) {
  if (!s_refused) Sdk().SendEvent(event.Name);
}

void TenjinAnalyticsNetwork::LogTransaction(const billing::SkuDetails& details, const std::string& receipt,
                                            const std::string& signature) {
  if (s_refused) return;
  engine::AttributionPurchase purchase;
  purchase.productId = details.SkuID;
  purchase.currencyCode = details.PriceCurrencyCode;
  purchase.quantity = 1;
  purchase.unitPrice = details.PriceLocalized;
  purchase.receipt = receipt;
  purchase.signature = signature;
  Sdk().Transaction(purchase);
  // A receipt proves a purchase: the log shows only enough of it to tell two apart.
  LogUtility::Verbose(kTag, "Transaction Logged: " + engine::SecretTail(receipt), "green");
}

void TenjinAnalyticsNetwork::UpdateUserDidProvideConsent(bool consents) {
  if (consents) return;
  LogUtility::Verbose(kTag, "Opted Out");
  // Tested before the flag is set, so the first refusal sends OptOut and a repeated one sends
  // nothing.
  if (!s_refused) Sdk().OptOut();
  s_refused = true;
}

}  // namespace vantrel::analytics
