#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/android_bridge.hpp"
#include "engine/statics/static_slot.hpp"
#include "services/monetisation/analytics/analytics_network.hpp"
#include "services/monetisation/analytics/user_consent_manager.hpp"

namespace vantrel::analytics {

/// One event as the Localytics plug-in takes it: {"Name", "Attributes" (the JSON text of the
/// text attributes), "CustomerValueIncrease"}.
struct LocalyticsEventMap {
  std::string Name;
  std::string Attributes;
  double CustomerValueIncrease = 0.0;

  template <class V>
  friend void Fields(V& v, LocalyticsEventMap& m) {
    v("Name", m.Name);
    v("Attributes", m.Attributes);
    v("CustomerValueIncrease", m.CustomerValueIncrease);
  }
};

/// The Localytics network: events and custom dimensions through the maker's Localytics
/// plug-in, except on Android 20 and older and on a few device models; privacy opt-out and
/// pausing always reach it. The game switches it by country and consent. A refusal of
/// tracking opts the plug-in out and stops events and dimensions for the run.
class LocalyticsAnalyticsNetwork final : public AnalyticsNetwork, public IConsentAware {
 public:
  static constexpr std::string_view kPluginClass = "com.vantrel.engineplugins.analytics.localytics.LocalyticsPlugin";

  LocalyticsAnalyticsNetwork();
  ~LocalyticsAnalyticsNetwork() override;
  LocalyticsAnalyticsNetwork(const LocalyticsAnalyticsNetwork&) = delete;
  LocalyticsAnalyticsNetwork& operator=(const LocalyticsAnalyticsNetwork&) = delete;

  void Init() override;
  void SetCustomDimension(std::int32_t dimension, std::string_view value) override;
  void SetPrivacyOptedOut(bool optedOut) override;
  void PauseDataUploading(bool paused) override;
  void UpdateUserDidProvideConsent(bool consents) override;

  /// Whether a device of that system version text and model is left out (logged for an
  /// old system version).
  static bool IsDeviceExcluded(std::string_view systemVersion, std::string_view deviceName);

 protected:
  void LogEventToNetwork(AnalyticsEvent& event, double customerValue) override;

 private:
  static bool IsThisDeviceExcluded();
  /// Calls the plug-in; a failing call is logged once per run, never thrown.
  static void Call(std::string_view method, std::vector<engine::AndroidValue> arguments);

  bool m_consentRegistered = false;
  static inline engine::StaticSlot<bool> s_refused{false};
  static inline engine::StaticSlot<bool> s_callFailureLogged{false};
};

}  // namespace vantrel::analytics
