#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "services/monetisation/analytics/analytics_network.hpp"

namespace vantrel::analytics {

/// Hands each call to the active networks in list order; an event or transaction goes to
/// each selected network as its own copy. A network that throws is logged by name and
/// skipped, so one faulty service cannot keep the event from the others.
class AnalyticsDispatcher {
 public:
  using NetworkList = std::vector<std::shared_ptr<AnalyticsNetwork>>;

  void SetNetworks(NetworkList networks) { m_networks = std::move(networks); }
  const NetworkList& Networks() const { return m_networks; }

  /// Nothing for a missing event.
  void LogEvent(const AnalyticsEvent* event, AnalyticsNetworkType mask);
  /// Every active network, no mask; nothing for a missing record.
  void LogIAPTransaction(const IAPTransactionInfo* transaction);
  /// Every active network, whatever its type.
  void SetCustomDimension(std::int32_t dimension, std::string_view value);
  void SetLoggingEnabled(AnalyticsNetworkType mask, bool enabled);
  void SetPrivacyOptedOut(bool optedOut, AnalyticsNetworkType mask);
  void PauseDataUploading(bool paused, AnalyticsNetworkType mask);
  void OnDeferredAppLinkFetched(std::string_view url, AnalyticsNetworkType mask);

 private:
  NetworkList m_networks;
};

/// The one dispatcher of the run, made on first use. Before networks are set every call
/// does nothing.
class AnalyticsManager {
 public:
  AnalyticsManager() = delete;

  static AnalyticsDispatcher& Dispatcher();

  static void SetNetworks(AnalyticsDispatcher::NetworkList networks) { Dispatcher().SetNetworks(std::move(networks)); }
  static void LogEvent(const AnalyticsEvent* event, AnalyticsNetworkType mask) { Dispatcher().LogEvent(event, mask); }
  static void LogIAPTransaction(const IAPTransactionInfo* transaction) { Dispatcher().LogIAPTransaction(transaction); }
  static void SetCustomDimension(std::int32_t dimension, std::string_view value) {
    Dispatcher().SetCustomDimension(dimension, value);
  }
  static void SetLoggingEnabled(AnalyticsNetworkType mask, bool enabled) { Dispatcher().SetLoggingEnabled(mask, enabled); }
  static void SetPrivacyOptedOut(bool optedOut, AnalyticsNetworkType mask) {
    Dispatcher().SetPrivacyOptedOut(optedOut, mask);
  }
  static void PauseDataUploading(bool paused, AnalyticsNetworkType mask) { Dispatcher().PauseDataUploading(paused, mask); }
  static void OnDeferredAppLinkFetched(std::string_view url, AnalyticsNetworkType mask) {
    Dispatcher().OnDeferredAppLinkFetched(url, mask);
  }
};

}  // namespace vantrel::analytics
