#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/features/feature.hpp"
#include "services/monetisation/analytics/analytics_network.hpp"

namespace vantrel::analytics {

/// The analytics feature of the feature list: gives the run's analytics manager the networks
/// that are enabled when it initialises, and forwards every call to it, so events, dimensions
/// and switches reach the networks through the one dispatcher. Networks that are not enabled
/// then never receive anything; before `Init` every call does nothing.
class AnalyticsFeature : public features::Feature {
 public:
  AnalyticsFeature() = default;
  /// Takes its networks back from the manager when they are still the active ones.
  ~AnalyticsFeature() override;

  /// The networks, in the order they receive each call.
  std::vector<std::shared_ptr<AnalyticsNetwork>> Networks;

  features::IFeature* Init(features::IContext& context) override;

  /// Nothing for a missing event.
  void LogEvent(const AnalyticsEvent* event, AnalyticsNetworkType mask);
  void LogEvent(const AnalyticsEvent& event, AnalyticsNetworkType mask) { LogEvent(&event, mask); }
  /// Every active network, whatever its type.
  void SetCustomDimension(std::int32_t dimension, std::string_view value);
  void SetLoggingEnabled(AnalyticsNetworkType mask, bool enabled);
  void SetPrivacyOptedOut(bool optedOut, AnalyticsNetworkType mask);
  void PauseDataUploading(bool paused, AnalyticsNetworkType mask);
  void OnDeferredAppLinkFetched(std::string_view url, AnalyticsNetworkType mask);

  const std::vector<std::shared_ptr<AnalyticsNetwork>>& ActiveNetworks() const { return m_active; }

 private:
  bool IsActive() const;

  std::vector<std::shared_ptr<AnalyticsNetwork>> m_active;
  bool m_initialised = false;
};

/// In data the feature has only its switch; the application gives it its networks.
template <class V>
void Fields(V& v, AnalyticsFeature& feature) {
  ConfigAssetFields(v, feature);
}

}  // namespace vantrel::analytics
