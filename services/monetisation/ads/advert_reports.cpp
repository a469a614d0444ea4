/*
 * Turns the policy's advert events into calls on the shared analytics logger, with empty texts and
 * null providers becoming absent values. Without a logger, a report is dropped silently and is not
 * kept for later.
 */
#include "services/monetisation/ads/advert_reports.hpp"

#include <optional>
#include <string_view>

#include "services/monetisation/ads/ad_provider.hpp"
#include "services/monetisation/analytics/ad_provider_info.hpp"
#include "services/monetisation/analytics/log_manager_component.hpp"

namespace yolkrise {

namespace {

// The view points into the caller's string, so it is valid only while that string lives. Here the
// strings are the reporting methods' own parameters, which last through the logger call.
std::optional<std::string_view> TextOrNone(const std::string& text) {
  return text.empty() ? std::nullopt : std::optional<std::string_view>(text);
}

std::optional<AdProviderInfo> InfoOf(const vantrel::ads::AdProvider* provider) {
  if (!provider) return std::nullopt;
  return AdProviderInfo{provider->Name, provider->EventValue, provider->Priority, provider->FillTimeElapsed,
                        provider->WaitTimeElapsed};
}

// The pointer leads into the optional passed in. In the calls below that is a temporary, which
// lives until the end of the full expression, so the logger can read it during the call; a pointer
// kept in a variable first would dangle.
const AdProviderInfo* Pointer(const std::optional<AdProviderInfo>& info) { return info ? &*info : nullptr; }

}  // namespace

void AdvertReports::Interstitial(const vantrel::ads::AdProvider* provider, State state, const std::string& placement,
                                 const std::string& error) {
  if (LogManagerComponent* logger = LogManagerComponent::SharedInstance())
    logger->HandleInterstitialAd(Pointer(InfoOf(provider)), state, TextOrNone(placement), TextOrNone(error));
}

// The value is passed on unchanged; AdsPolicy gives the revenue it received from the feature.
void AdvertReports::InterstitialImpression(const std::string& network, double value, const std::string& placement,
                                           const vantrel::ads::AdProvider* provider) {
  if (LogManagerComponent* logger = LogManagerComponent::SharedInstance())
    logger->HandleInterstitialAdImpressionEvent(TextOrNone(network), value, TextOrNone(placement),
                                                Pointer(InfoOf(provider)));
}

// AdsPolicy passes an empty level piece here, so the logger receives none.
void AdvertReports::RewardedVideo(const vantrel::ads::AdProvider* provider, State state, const std::string& placement,
                                  const std::string& error, const std::string& levelPieceId) {
  if (LogManagerComponent* logger = LogManagerComponent::SharedInstance())
    logger->HandleRewardedVideo(Pointer(InfoOf(provider)), state, TextOrNone(placement), TextOrNone(error),
                                TextOrNone(levelPieceId));
}

// The level piece is absent from the report when the advert was requested without one.
void AdvertReports::RewardedImpression(const std::string& network, double value, const std::string& placement,
                                       const vantrel::ads::AdProvider* provider, const std::string& levelPieceId) {
  if (LogManagerComponent* logger = LogManagerComponent::SharedInstance())
    logger->HandleRewardedAdImpressionEvent(TextOrNone(network), value, TextOrNone(placement),
                                            Pointer(InfoOf(provider)), TextOrNone(levelPieceId));
}

}  // namespace yolkrise
