#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/facades/cloud_messaging.hpp"
#include "engine/sdk/analytics_sdk.hpp"
#include "engine/statics/static_slot.hpp"
#include "services/monetisation/analytics/analytics_network.hpp"
#include "services/monetisation/analytics/held_events.hpp"
#include "services/monetisation/analytics/user_consent_manager.hpp"

namespace vantrel::analytics {

/// One event as the analytics SDK takes it: a name and text attributes.
struct FirebaseEventMap {
  std::string Name;
  engine::SdkParameters Attributes;
};

/// The crash-reporting SDK's breadcrumbs, keys and user id. Breadcrumbs wait until the SDK
/// is ready; after the player's refusal nothing more reaches the SDK.
class CrashlyticsLogger {
 public:
  void LogEvent(std::string_view text);
  void OptOut();
  void SetUserId(std::string_view id);
  void SetCustomKey(std::string_view key, std::string_view value);
  void SetReady() { m_ready = true; }
  bool IsReady() const { return m_ready; }
  bool IsOptedOut() const { return m_optedOut; }
  const std::vector<std::string>& Pending() const { return m_pending; }

 private:
  bool m_ready = false;
  bool m_optedOut = false;
  std::vector<std::string> m_pending;
};

/// The SDK wrapper: starts the dependency check and, once the SDK says every dependency is
/// there, switches collection on and raises `Initialized` on the main thread (the SDK answers
/// on a thread of its own). After `OptOut` collection is off and events, the user id and
/// properties are dropped for the run.
class FirebaseInternal : public std::enable_shared_from_this<FirebaseInternal> {
 public:
  std::function<void()> Initialized;
  bool CollectionEnabled = true;

  void Init();
  void LogEvent(const FirebaseEventMap& event);
  void OptOut();
  void setUserId(std::string_view id);
  void SetCustomDimension(std::string_view name, std::string_view value);

 private:
  void OnDependenciesChecked(bool available, const std::string& status);
};

/// The Firebase analytics network: events and user properties for the analytics SDK, held
/// until the SDK is ready, with the crash logger and the start of cloud messaging that come
/// with it. Its first event after readiness goes out before the ones held back. A refusal of
/// tracking stops analytics and crash reporting for the rest of the run.
class FirebaseAnalyticsNetwork final : public AnalyticsNetwork, public IConsentAware, public ICloudMessaging {
 public:
  static constexpr std::string_view FlightKey = "Flight";
  static constexpr std::string_view DebugKey = "Debug";

  FirebaseAnalyticsNetwork();
  ~FirebaseAnalyticsNetwork() override;
  FirebaseAnalyticsNetwork(const FirebaseAnalyticsNetwork&) = delete;
  FirebaseAnalyticsNetwork& operator=(const FirebaseAnalyticsNetwork&) = delete;

  void Init() override;
  /// The SDK is ready (main thread).
  void OnAnalyticsInitialized();
  void SetCustomDimension(std::int32_t dimension, std::string_view value) override;
  void UpdateUserDidProvideConsent(bool consents) override;
  /// Starts cloud messaging now when the SDK is ready, else as soon as it is.
  void InitializeCloudMessaging() override;

  /// The name of a dimension: its member's name, else its decimal text.
  static std::string DimensionName(std::int32_t dimension);
  using AnalyticsNetwork::LogEvent;
  /// Adds the event's text as a breadcrumb of the crash logger.
  static void LogEvent(std::string_view text);

  static bool IsInitialized() { return s_isInitialized; }
  static CrashlyticsLogger* Crashlytics() { return s_crashlytics.Get().get(); }
  const std::vector<FirebaseEventMap>& CachedEvents() const { return m_cachedEvents.Held(); }

 protected:
  void LogEventToNetwork(AnalyticsEvent& event, double customerValue) override;

 private:
  void SendDimension(const std::string& name, std::string_view value);

  std::shared_ptr<FirebaseInternal> m_internal;
  HeldEvents<FirebaseEventMap> m_cachedEvents;
  std::vector<std::pair<std::string, std::string>> m_cachedDimensions;
  bool m_consentRegistered = false;

  static inline engine::StaticSlot<std::shared_ptr<CrashlyticsLogger>> s_crashlytics;
  static inline engine::StaticSlot<bool> s_isInitialized{false};
  static inline engine::StaticSlot<bool> s_shouldInitializeFCMAfterAnalytics{false};
  static inline engine::StaticSlot<bool> s_refused{false};
};

}  // namespace vantrel::analytics
