#pragma once

#include <string>
#include <string_view>

#include "engine/statics/static_slot.hpp"
#include "services/monetisation/analytics/analytics_network.hpp"
#include "services/monetisation/analytics/user_consent_manager.hpp"
#include "services/monetisation/purchases/sku_details.hpp"

namespace engine {
class IAttributionSdk;
}

namespace vantrel::analytics {

/// The install-attribution network: connects the attribution SDK at start-up (again with the
/// deferred deep link the social network finds), sends the names of the events its filter
/// allows, and records verified purchases, which the purchases layer reports through
/// `billing::PurchaseAttribution`. Once the player refuses tracking nothing more reaches the
/// SDK for the rest of the run, not even a later consent.
class TenjinAnalyticsNetwork final : public AnalyticsNetwork, public IConsentAware {
 public:
  static constexpr std::string_view kTag = "Tenjin";

  TenjinAnalyticsNetwork();
  ~TenjinAnalyticsNetwork() override;
  TenjinAnalyticsNetwork(const TenjinAnalyticsNetwork&) = delete;
  TenjinAnalyticsNetwork& operator=(const TenjinAnalyticsNetwork&) = delete;

  /// Off: the SDK connects only when a deferred deep link arrives.
  bool AutoInitialize = true;

  void Init() override;
  /// Connects, with the deep link when there is one, and takes consent from then on.
  void InitializeTenjin(std::string_view deepLink);
  void OnDeferredAppLinkFetched(std::string_view url) override { InitializeTenjin(url); }
  void UpdateUserDidProvideConsent(bool consents) override;

  /// Records a verified purchase: quantity 1, the localised price, no transaction id.
  static void LogTransaction(const billing::SkuDetails& details, const std::string& receipt,
                             const std::string& signature);
  /// Whether the player refused tracking this run.
  static bool ConsentRefused() { return s_refused; }

 protected:
  void LogEventToNetwork(AnalyticsEvent& event, double customerValue) override;

 private:
  /// The SDK for the configured key, asked at every use.
  static engine::IAttributionSdk& Sdk();

  bool m_consentRegistered = false;
  static inline engine::StaticSlot<bool> s_refused{false};
};

}  // namespace vantrel::analytics
