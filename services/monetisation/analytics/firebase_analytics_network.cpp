/*
 * Connects analytics events, user properties, crash breadcrumbs and cloud messaging to the
 * Firebase SDKs. Init builds the wrapper and the crash logger, then starts the dependency check;
 * its answer is moved to the main thread and leads to OnAnalyticsInitialized, which marks both
 * sides ready and sends the held properties. Until then events, properties and breadcrumbs wait in
 * separate lists. The ready and refused flags are static, so they are shared by every instance,
 * and a refusal clears the lists and closes each path to analytics and crash reporting.
 */
#include "services/monetisation/analytics/firebase_analytics_network.hpp"

#include <algorithm>
#include <exception>

#include "core/config/shared_app_config.hpp"
#include "core/facades/app_info.hpp"
#include "core/facades/cloud_messaging_enabler.hpp"
#include "core/facades/device_info.hpp"
#include "core/logging/tag_log_utility.hpp"
#include "core/threading/global_dispatcher.hpp"
#include "engine/log/log.hpp"
#include "engine/messaging/cloud_messaging_sdk.hpp"
#include "engine/platform/build_flags.hpp"
#include "services/monetisation/analytics/held_events.hpp"

namespace vantrel::analytics {

namespace {

constexpr std::string_view kTag = "Firebase";

engine::IAnalyticsSdk& Sdk() { return engine::AnalyticsSdk::Analytics(); }

}  // namespace

// SetReady only raises a flag, so the held lines leave with the next call after it, following that
// call's own text.
void CrashlyticsLogger::LogEvent(std::string_view text) {
  if (m_optedOut) return;
  if (!m_ready) {
    m_pending.emplace_back(text);
    return;
  }
  engine::ICrashReportingSdk& sdk = engine::AnalyticsSdk::CrashReporting();
  sdk.Log(text);
  for (const std::string& pending : m_pending) sdk.Log(pending);
  m_pending.clear();
}

// The SDK is told once, on the first refusal, and this works before readiness too. Held
// breadcrumbs are discarded.
void CrashlyticsLogger::OptOut() {
  if (!m_optedOut) engine::AnalyticsSdk::CrashReporting().SetCollectionEnabled(false);
  m_optedOut = true;
  m_pending.clear();
}

// Neither this nor SetCustomKey checks readiness or holds its value, so call them once the SDK is
// up, as OnAnalyticsInitialized does.
void CrashlyticsLogger::SetUserId(std::string_view id) {
  if (!m_optedOut) engine::AnalyticsSdk::CrashReporting().SetUserId(id);
}

void CrashlyticsLogger::SetCustomKey(std::string_view key, std::string_view value) {
  if (!m_optedOut) engine::AnalyticsSdk::CrashReporting().SetCustomKey(key, value);
}

void FirebaseInternal::Init() {
  // The callback may outlive the network, so it keeps only a weak pointer, and an answer for a
  // destroyed wrapper is ignored. This needs the object to be owned by a shared_ptr; otherwise the
  // lock fails and readiness is never reported.
  std::weak_ptr<FirebaseInternal> weak = weak_from_this();
  Sdk().CheckDependencies([weak](bool available, const std::string& status) {
    // The SDK's thread: everything after this belongs to the main thread.
    try {
      threading::GlobalDispatcher::InvokeAsync([weak, available, status] {
        if (const auto self = weak.lock()) self->OnDependenciesChecked(available, status);
      });
    } catch (const std::exception& error) {
      // Caught here so that the exception does not unwind into the SDK's thread. Initialized is
      // then not raised, and the network goes on holding its events.
      engine::Log::Warning(std::string("Firebase: the SDK's readiness is dropped: ") + error.what());
    }
  });
}

void FirebaseInternal::OnDependenciesChecked(bool available, const std::string& status) {
  // Initialized is not raised on failure, so what the network holds stays held.
  if (!available) {
    engine::Log::Error("Could not resolve all Firebase dependencies: " + status);
    return;
  }
  // Passes the flag rather than true: a refusal that came before this answer has already lowered
  // it, and collection must stay off.
  Sdk().SetCollectionEnabled(CollectionEnabled);
  if (Initialized) Initialized();
}

void FirebaseInternal::LogEvent(const FirebaseEventMap& event) {
  if (CollectionEnabled) Sdk().LogEvent(event.Name, event.Attributes);
}

void FirebaseInternal::OptOut() {
  Sdk().SetCollectionEnabled(false);
  CollectionEnabled = false;
}

void FirebaseInternal::setUserId(std::string_view id) {
  if (CollectionEnabled) Sdk().SetUserId(id);
}

void FirebaseInternal::SetCustomDimension(std::string_view name, std::string_view value) {
  if (CollectionEnabled) Sdk().SetUserProperty(name, value);
}

FirebaseAnalyticsNetwork::FirebaseAnalyticsNetwork() : AnalyticsNetwork("Firebase", AnalyticsNetworkType::Firebase) {}

FirebaseAnalyticsNetwork::~FirebaseAnalyticsNetwork() {
  if (m_consentRegistered) UserConsentManager::RemoveGDPRCompliantProvider(this);
  CloudMessaging::Unregister(this);
}

// Wrapper, crash logger and handler are all in place before the check starts, because its answer
// uses all three. Consent registration is guarded so that a second Init does not add the provider
// twice.
void FirebaseAnalyticsNetwork::Init() {
  LogUtility::Verbose(kTag, "Init");
  m_internal = std::make_shared<FirebaseInternal>();
  s_crashlytics = std::make_shared<CrashlyticsLogger>();
  // Lowered until this wrapper's own check has answered; left raised by an earlier instance, it
  // would let events through too early.
  s_isInitialized = false;
  CloudMessaging::Register(this);
  // A returning player's messaging starts with analytics; a new one's waits for the flow.
  if (CloudMessagingEnabler::IsRegistered())
    s_shouldInitializeFCMAfterAnalytics = CloudMessagingEnabler::CanInitializeCloudMessaging();
  m_internal->Initialized = [this] { OnAnalyticsInitialized(); };
  m_internal->Init();
  if (!m_consentRegistered) {
    m_consentRegistered = true;
    UserConsentManager::AddGDPRCompliantProvider(this);
  }
}

// The crash logger is marked ready first, then messaging starts if it was waiting, and the user id
// is set before the held properties go out.
void FirebaseAnalyticsNetwork::OnAnalyticsInitialized() {
  s_isInitialized = true;
  if (CrashlyticsLogger* crashlytics = Crashlytics()) crashlytics->SetReady();
  if (s_shouldInitializeFCMAfterAnalytics) {
    // Lowered before the start so that a later readiness does not start messaging again for the
    // same request.
    s_shouldInitializeFCMAfterAnalytics = false;
    engine::messaging::CloudMessagingSdk::Shared().Start();
  }
  const std::string udid = AppInfo::Udid();
  m_internal->setUserId(udid);
  if (CrashlyticsLogger* crashlytics = Crashlytics()) {
    crashlytics->SetUserId(udid);
    crashlytics->SetCustomKey("UDID", yolkrise::DeviceIdentity::UniqueIdentifier());
    const yolkrise::SharedAppConfig* config = yolkrise::SharedAppConfig::LocalConfig();
    // Debug builds report -1, other builds the configured flight version, or 0 when there is no
    // local configuration.
    crashlytics->SetCustomKey(FlightKey, std::to_string(engine::kIsDebugBuild ? -1 : (config ? config->FlightVersion : 0)));
    crashlytics->SetCustomKey(DebugKey, engine::kIsDebugBuild ? "YES" : "NO");
  }
  const auto dimensions = std::move(m_cachedDimensions);
  m_cachedDimensions.clear();
  for (const auto& [name, value] : dimensions) SendDimension(name, value);
}

// Before readiness the request is only noted in the flag, which OnAnalyticsInitialized acts on.
void FirebaseAnalyticsNetwork::InitializeCloudMessaging() {
  if (s_refused) return;
  if (s_isInitialized) engine::messaging::CloudMessagingSdk::Shared().Start();
  else s_shouldInitializeFCMAfterAnalytics = true;
}

std::string FirebaseAnalyticsNetwork::DimensionName(std::int32_t dimension) {
  switch (dimension) {
    case 0: return "FlightDimension";
    case 2: return "DayOfPlayingDimension";
    case 3: return "CoinCountBucket";
    case 4: return "Last_DidOptInRemindMe";
    case 5: return "LastEventGamePlayed";
    case 6: return "CrossPromoInstall";
    // Numbers without a name keep their digits: 1 gives "1" and 9 gives "9".
    default: return std::to_string(dimension);
  }
}

void FirebaseAnalyticsNetwork::SendDimension(const std::string& name, std::string_view value) {
  if (m_internal) m_internal->SetCustomDimension(name, value);
}

// Before readiness only the latest value per name is kept: setting dimension 3 to "10" and then
// "20" leaves one "CoinCountBucket" entry with "20", at its first position.
void FirebaseAnalyticsNetwork::SetCustomDimension(std::int32_t dimension, std::string_view value) {
  if (s_refused) return;
  const std::string name = DimensionName(dimension);
  if (s_isInitialized) {
    SendDimension(name, value);
    return;
  }
  const auto it = std::find_if(m_cachedDimensions.begin(), m_cachedDimensions.end(),
                               [&](const auto& entry) { return entry.first == name; });
  if (it != m_cachedDimensions.end()) it->second = std::string(value);
  else m_cachedDimensions.emplace_back(name, std::string(value));
}

// Consent given changes nothing, and it does not lower an earlier refusal.
void FirebaseAnalyticsNetwork::UpdateUserDidProvideConsent(bool consents) {
  if (consents) return;
  LogUtility::Verbose(kTag, "Opted Out");
  s_refused = true;
  m_cachedEvents.Clear();
  m_cachedDimensions.clear();
  if (m_internal) m_internal->OptOut();
  if (CrashlyticsLogger* crashlytics = Crashlytics()) crashlytics->OptOut();
}

// Before Init has created the crash logger the text is dropped, not held.
void FirebaseAnalyticsNetwork::LogEvent(std::string_view text) {
  if (CrashlyticsLogger* crashlytics = Crashlytics()) crashlytics->LogEvent(text);
}

void FirebaseAnalyticsNetwork::LogEventToNetwork(AnalyticsEvent& event, double /*customerValue*/) {
  // Holding starts only with Init: an event logged before the wrapper exists is dropped.
  if (s_refused || !m_internal) return;
  FirebaseEventMap map{event.Name, TextParameters(event, [&] {
                         engine::Log::Info("Failed log event. name=" + event.Name + "; category=" + event.Category);
                       })};
  m_cachedEvents.Deliver(std::move(map), s_isInitialized, [this](const FirebaseEventMap& entry) { m_internal->LogEvent(entry); });
}

}  // namespace vantrel::analytics
