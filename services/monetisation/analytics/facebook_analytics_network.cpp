#include "services/monetisation/analytics/facebook_analytics_network.hpp"

#include <exception>
#include <utility>

#include "core/facades/error_logger.hpp"
#include "core/logging/tag_log_utility.hpp"
#include "core/threading/global_dispatcher.hpp"
#include "engine/sdk/social_sdk.hpp"
#include "services/monetisation/analytics/analytics_manager.hpp"

namespace vantrel::analytics {

namespace {

constexpr std::string_view kTag = "Facebook";

void PassDeferredLink(const std::string& url) {
  if (url.empty()) return;
  auto pass = [url] { AnalyticsManager::OnDeferredAppLinkFetched(url, AnalyticsNetworkType::Tenjin); };
  // The analytics feature hands the manager its networks only once every network has started,
  // so a link found while they start waits for the next frame. Without a running game (no
  // global context) it is passed at once.
  try {
    threading::GlobalDispatcher::InvokeAfterNumberOfFrames(1, pass);
  } catch (const std::exception&) {
    pass();
  }
}

}  // namespace

void FacebookInternal::Init() {
  LogUtility::Verbose(kTag, "FacebookInternal.Init", "blue");
  engine::ISocialSdk& sdk = engine::SocialSdk::Shared();
  if (sdk.IsInitialized()) {
    sdk.ActivateApp();
    if (Initialized) Initialized();
    return;
  }
  sdk.Init([this] { OnSdkInitialized(); });
}

void FacebookInternal::OnSdkInitialized() {
  engine::ISocialSdk& sdk = engine::SocialSdk::Shared();
  sdk.ActivateApp();
  // Until the SDK is up its events would be dropped: the network holds them till now.
  if (Initialized) Initialized();
  sdk.FetchDeferredAppLink(&PassDeferredLink);
}

void FacebookInternal::LogEvent(const FacebookEventMap& event) {
  engine::ISocialSdk& sdk = engine::SocialSdk::Shared();
  if (sdk.IsInitialized()) sdk.LogAppEvent(event.Name, event.Parameters);
}

void FacebookInternal::OptOut() { engine::SocialSdk::Shared().SetAutoLogAppEventsEnabled(false); }

FacebookAnalyticsNetwork::FacebookAnalyticsNetwork() : AnalyticsNetwork("Facebook", AnalyticsNetworkType::Facebook) {}

FacebookAnalyticsNetwork::~FacebookAnalyticsNetwork() {
  if (m_consentRegistered) UserConsentManager::RemoveGDPRCompliantProvider(this);
}

void FacebookAnalyticsNetwork::Init() {
  LogUtility::Verbose(kTag, "Init");
  m_internal = std::make_unique<FacebookInternal>();
  m_internal->Initialized = [this] { OnAnalyticsInitialized(); };
  m_internal->Init();
  if (!m_consentRegistered) {
    m_consentRegistered = true;
    UserConsentManager::AddGDPRCompliantProvider(this);
  }
}

void FacebookAnalyticsNetwork::UpdateUserDidProvideConsent(bool consents) {
  if (consents) return;
  LogUtility::Verbose(kTag, "Opted Out");
  // Switching off the automatic events alone would leave the game's own flowing.
  s_refused = true;
  m_cachedEvents.Clear();
  if (m_internal) m_internal->OptOut();
}

void FacebookAnalyticsNetwork::LogEventToNetwork(AnalyticsEvent& event, double /*customerValue*/) {
  if (s_refused || !m_internal) return;
  FacebookEventMap map{event.Name, TextParameters(event, [&] {
                         if (s_badParameterReported) return;
                         s_badParameterReported = true;
                         ErrorLogger::LogErrorMessage("Failed log event.", "name=" + event.Name + "; category=" + event.Category);
                       })};
  m_cachedEvents.Deliver(std::move(map), m_isInitialized, [this](const FacebookEventMap& entry) { m_internal->LogEvent(entry); });
}

}  // namespace vantrel::analytics
