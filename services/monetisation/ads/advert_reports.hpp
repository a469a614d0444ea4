#pragma once

#include <string>

#include "services/monetisation/analytics/analytics_event_factory.hpp"

namespace vantrel::ads {
class AdProvider;
}

namespace yolkrise {

/// The advert layer's reports to the analytics logger of its own layer, called directly: the
/// provider read as the advert events report it (`AdProviderInfo`), empty texts as none. A
/// missing provider or network name sends nothing, and nothing is sent while no logger exists.
class AdvertReports final {
 public:
  using State = AnalyticsEventFactory::AdEventState;

  AdvertReports() = delete;

  static void Interstitial(const vantrel::ads::AdProvider* provider, State state, const std::string& placement,
                           const std::string& error);
  static void InterstitialImpression(const std::string& network, double value, const std::string& placement,
                                     const vantrel::ads::AdProvider* provider);
  static void RewardedVideo(const vantrel::ads::AdProvider* provider, State state, const std::string& placement,
                            const std::string& error, const std::string& levelPieceId);
  static void RewardedImpression(const std::string& network, double value, const std::string& placement,
                                 const vantrel::ads::AdProvider* provider, const std::string& levelPieceId);
};

}  // namespace yolkrise
