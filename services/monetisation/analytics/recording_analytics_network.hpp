#pragma once

#include <memory>
#include <vector>

#include "services/monetisation/analytics/analytics_network.hpp"

namespace vantrel::analytics {

/// A network that hands everything it receives to the engine's analytics recorder, one
/// line per call, in place of the service's SDK.
class RecordingAnalyticsNetwork final : public AnalyticsNetwork {
 public:
  using AnalyticsNetwork::AnalyticsNetwork;

  /// One of each: the maker's log, Localytics, Tenjin, Firebase and Facebook.
  static std::vector<std::shared_ptr<AnalyticsNetwork>> MakeAll();

  void SetCustomDimension(std::int32_t dimension, std::string_view value) override;
  void SetPrivacyOptedOut(bool optedOut) override;
  void PauseDataUploading(bool paused) override;

 protected:
  void LogEventToNetwork(AnalyticsEvent& event, double customerValue) override;
  void OnLoggingSwitched(bool enabled) override;
};

}  // namespace vantrel::analytics
