#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "services/monetisation/analytics/analytics_event.hpp"
#include "services/monetisation/analytics/analytics_network_type.hpp"

namespace vantrel::analytics {

/// One store purchase as the networks receive it.
struct IAPTransactionInfo {
  std::string ProductID;
  std::string CurrencyCode;
  std::int32_t Quantity = 0;
  double UnitPrice = 0.0;
  std::string TransactionID;
  std::string Receipt;
  std::string Signature;

  IAPTransactionInfo Clone() const { return *this; }
};

/// The event filter a network may ask before it sends an event; this one lets every event pass.
class TenjinEventHelper {
 public:
  virtual ~TenjinEventHelper() = default;
  virtual bool CanLogEvent(std::string_view /*eventName*/) const { return true; }
};

/// One analytics service. It receives its own copy of every event meant for it; its logging
/// switch (on when created) holds back every event but the launch.
class AnalyticsNetwork {
 public:
  static constexpr std::string_view kAppLaunchEventName = "App_Launch";

  AnalyticsNetwork(std::string name, AnalyticsNetworkType type) : Name(std::move(name)), type(type) {}
  virtual ~AnalyticsNetwork() = default;

  std::string Name;
  AnalyticsNetworkType type;
  bool IsLoggingEnabled = true;
  /// Asked before each event when set (the attribution network's filter); not owned.
  const TenjinEventHelper* EventHelper = nullptr;

  virtual bool IsEnabled() const { return true; }
  virtual void Init() {}
  virtual void SetCustomDimension(std::int32_t /*dimension*/, std::string_view /*value*/) {}
  virtual void SetPrivacyOptedOut(bool /*optedOut*/) {}
  virtual void PauseDataUploading(bool /*paused*/) {}
  virtual void OnDeferredAppLinkFetched(std::string_view /*url*/) {}
  /// The launch event passes even while logging is off.
  virtual bool CanLog(const AnalyticsEvent& event) const {
    return (event.Name == kAppLaunchEventName || IsLoggingEnabled) && (!EventHelper || EventHelper->CanLogEvent(event.Name));
  }

  void SetLoggingEnabled(bool enabled) {
    IsLoggingEnabled = enabled;
    OnLoggingSwitched(enabled);
  }
  void LogEvent(AnalyticsEvent& event, double customerValue) {
    if (IsEnabled() && CanLog(event)) LogEventToNetwork(event, customerValue);
  }
  void LogIAPTransaction(IAPTransactionInfo& transaction) {
    if (IsEnabled()) LogTransactionToNetwork(transaction);
  }

 protected:
  virtual void LogEventToNetwork(AnalyticsEvent& event, double customerValue) = 0;
  virtual void LogTransactionToNetwork(IAPTransactionInfo& /*transaction*/) {}
  virtual void OnLoggingSwitched(bool /*enabled*/) {}
};

}  // namespace vantrel::analytics
