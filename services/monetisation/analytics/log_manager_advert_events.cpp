/*
 * Turns advert and purchase notices into analytics events and passes them on with the set of
 * networks meant to get them. Most handlers share one pattern: leave if the key input is missing,
 * build the event with AnalyticsEventFactory, then log it. Handlers that report an advert's state
 * need a provider, while impression handlers need a network name. Purchase handlers first look the
 * product up in the app configuration, and an unknown product is not reported.
 */
#include <string>

#include "core/config/shared_app_config.hpp"
#include "core/logging/log_utility.hpp"
#include "gameplay/facades/analytics_game_data_service.hpp"
#include "services/monetisation/analytics/analytics_attributes_builder.hpp"
#include "services/monetisation/analytics/log_manager_component.hpp"

// The advert and purchase reports of the logger.

namespace yolkrise {

namespace {

using Builder = AnalyticsAttributesBuilder;

// A normal level run still going: the rewarded events name the piece it is in.
bool InUnclearedNormalRun() {
  // Read at the moment of the report, so a rewarded video reported after the level is cleared gets
  // no piece index.
  return AnalyticsGameDataService::CurrentGameType() == GameType::Normal &&
         !AnalyticsGameDataService::AnalyticsGameData().DidClearLevel;
}

}  // namespace

void LogManagerComponent::HandleInterstitialAd(const AdProviderInfo* provider, AdEventState state,
                                               std::optional<std::string_view> source,
                                               std::optional<std::string_view> error) {
  if (!provider) return;
  LogEvent(AnalyticsEventFactory::CreateInterstitialAdEvent(*provider, state, source, error),
           Networks::NoTenjinAndFacebook);
}

void LogManagerComponent::HandleInterstitialAdImpressionEvent(std::optional<std::string_view> network, double value,
                                                              std::optional<std::string_view> source,
                                                              const AdProviderInfo* provider) {
  // Only the network name is checked; the provider is handed on as a pointer, null or not.
  if (!network) return;
  LogEvent(AnalyticsEventFactory::CreateInterstitialAdImpressionEvent(*network, value, source, provider),
           Networks::NoTenjinAndFacebook);
}

void LogManagerComponent::HandleRewardedVideo(const AdProviderInfo* provider, AdEventState state,
                                              std::optional<std::string_view> source,
                                              std::optional<std::string_view> error,
                                              std::optional<std::string_view> levelPieceId) {
  if (!provider) return;
  AnalyticsEvent event = AnalyticsEventFactory::CreateRewardedVideoEvent(*provider, state, source, error, levelPieceId);
  // Other states are logged without the piece index, whatever the run.
  if (state == AdEventState::Success && InUnclearedNormalRun()) Builder::AppendCurrentLevelPieceIndex(event.EventData);
  LogEvent(event, Networks::NoTenjinAndFacebook);
}

void LogManagerComponent::HandleRewardedAdImpressionEvent(std::optional<std::string_view> network, double value,
                                                          std::optional<std::string_view> source,
                                                          const AdProviderInfo* provider,
                                                          std::optional<std::string_view> levelPieceId) {
  if (!network) return;
  AnalyticsEvent event =
      AnalyticsEventFactory::CreateRewardedAdImpressionEvent(*network, value, source, provider, levelPieceId);
  // An impression carries no state, so the run alone decides whether the piece index is added.
  if (InUnclearedNormalRun()) Builder::AppendCurrentLevelPieceIndex(event.EventData);
  LogEvent(event, Networks::NoTenjinAndFacebook);
}

void LogManagerComponent::HandleBannerAd(const AdProviderInfo* provider, AdEventState state,
                                         std::optional<std::string_view> error) {
  if (!provider) return;
  // The caller gives no source for a banner; both banner events report the fixed text "InGame".
  LogEvent(AnalyticsEventFactory::CreateBannerAdEvent(*provider, state, "InGame", error), Networks::NoTenjinAndFacebook);
}

void LogManagerComponent::HandleBannerAdImpressionEvent(const std::string& network, double value, std::int32_t priority) {
  // The name is a plain string here, so an empty one marks a missing network. The other impression
  // handlers test an optional instead and let an empty text through.
  if (network.empty()) return;
  LogEvent(AnalyticsEventFactory::CreateBannerAdImpressionEvent(network, value, "InGame", priority),
           Networks::NoTenjinAndFacebook);
}

void LogManagerComponent::LogRVWatchedMilestoneReached(std::int32_t count) {
  // A count of 10 gives the name "RV 10 Complete". Unlike the other reports here, this one passes
  // kTenjinAndFacebook.
  LogWithFirebaseName("RV " + std::to_string(count) + " Complete", AnalyticsEventFactory::kLTV, kTenjinAndFacebook);
}

// An empty result means nothing to report: no SKU, an empty id, no local configuration or no
// product with that id. A found product is returned as a copy, so the caller does not depend on
// the configuration staying in place.
std::optional<InAppProductConfig> LogManagerComponent::PurchasedProduct(const std::optional<vantrel::billing::Sku>& sku) {
  if (!sku || sku->ID.empty()) {
    vantrel::runtime::LogUtility::Verbose("A purchase message without a product is not reported");
    return std::nullopt;
  }
  // The first product with a matching id wins; a duplicate further down is not reached. A missing
  // configuration ends in the same log line as an unknown product.
  if (const SharedAppConfig* config = SharedAppConfig::LocalConfig())
    for (const InAppProductConfig& product : config->InAppProducts)
      if (product.ProductID == sku->ID) return product;
  vantrel::runtime::LogUtility::Verbose("The purchased product {0} is not configured; it is not reported", sku->ID);
  return std::nullopt;
}

void LogManagerComponent::OnPurchaseStarted(const vantrel::billing::PurchaseStartedMessage& message) {
  // The attempt goes out with NoTenjin, the success and the failure with NoTenjinAndFacebook, so
  // the three reports of one purchase do not share a network set.
  if (const auto product = PurchasedProduct(message.Sku))
    LogEvent(AnalyticsEventFactory::CreateIAPAttemptEvent(*product), Networks::NoTenjin);
}

void LogManagerComponent::OnPurchaseSucceeded(const vantrel::billing::PurchaseSucceededMessage& message) {
  if (const auto product = PurchasedProduct(message.Sku))
    LogEvent(AnalyticsEventFactory::CreateIAPSuccessEvent(*product), Networks::NoTenjinAndFacebook);
}

void LogManagerComponent::OnPurchaseFailed(const vantrel::billing::PurchaseFailedMessage& message) {
  // A failure is looked up like a success, so one for an unconfigured product leaves just the
  // verbose log line.
  if (const auto product = PurchasedProduct(message.Sku))
    LogEvent(AnalyticsEventFactory::CreateIAPFailureEvent(*product), Networks::NoTenjinAndFacebook);
}

}  // namespace yolkrise
