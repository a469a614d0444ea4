#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/sdk/analytics_sdk.hpp"
#include "engine/statics/static_slot.hpp"
#include "services/monetisation/analytics/analytics_network.hpp"
#include "services/monetisation/analytics/held_events.hpp"
#include "services/monetisation/analytics/user_consent_manager.hpp"

namespace vantrel::analytics {

/// One app event as the social SDK takes it.
struct FacebookEventMap {
  std::string Name;
  engine::SdkParameters Parameters;
};

/// The social SDK's wrapper: starts the SDK (or, when it is already up, reports the app's
/// activation), then reports activation and passes the install's deferred app link to the
/// attribution network. `Initialized` is raised once the SDK is up.
class FacebookInternal {
 public:
  std::function<void()> Initialized;

  void Init();
  void LogEvent(const FacebookEventMap& event);
  void OptOut();

 private:
  void OnSdkInitialized();
};

/// The Facebook network: app events through the social SDK, held until the SDK is up. A bad
/// parameter (no name) is left out and reported once per run through `ErrorLogger`. Once the
/// player refuses tracking no event reaches the SDK for the rest of the run and its automatic
/// app events are off.
class FacebookAnalyticsNetwork final : public AnalyticsNetwork, public IConsentAware {
 public:
  FacebookAnalyticsNetwork();
  ~FacebookAnalyticsNetwork() override;
  FacebookAnalyticsNetwork(const FacebookAnalyticsNetwork&) = delete;
  FacebookAnalyticsNetwork& operator=(const FacebookAnalyticsNetwork&) = delete;

  void Init() override;
  void OnAnalyticsInitialized() { m_isInitialized = true; }
  void UpdateUserDidProvideConsent(bool consents) override;
  bool IsInitialized() const { return m_isInitialized; }
  const std::vector<FacebookEventMap>& CachedEvents() const { return m_cachedEvents.Held(); }

 protected:
  void LogEventToNetwork(AnalyticsEvent& event, double customerValue) override;

 private:
  std::unique_ptr<FacebookInternal> m_internal;
  bool m_isInitialized = false;
  bool m_consentRegistered = false;
  HeldEvents<FacebookEventMap> m_cachedEvents;
  static inline engine::StaticSlot<bool> s_refused{false};
  static inline engine::StaticSlot<bool> s_badParameterReported{false};
};

}  // namespace vantrel::analytics
