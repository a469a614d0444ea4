/*
 * Chooses the networks at Init, starts them and hands them to the shared dispatcher, to which
 * later calls are forwarded. Calls made before Init are dropped, not queued. Because the
 * dispatcher outlives the feature, the destructor has to clear its list, but only while that list
 * is still this feature's own.
 */
#include "services/monetisation/analytics/analytics_feature.hpp"

#include "services/monetisation/analytics/analytics_manager.hpp"

namespace vantrel::analytics {

AnalyticsFeature::~AnalyticsFeature() {
  // A feature that goes (a test's, or a run's torn-down list) must not leave its networks
  // receiving the calls of whatever comes after it.
  if (IsActive()) AnalyticsManager::SetNetworks({});
}

bool AnalyticsFeature::IsActive() const {
  // The lists are compared by pointer and order. If another feature has installed its networks
  // since, they differ and the destructor leaves them alone.
  return m_initialised && AnalyticsManager::Dispatcher().Networks() == m_active;
}

features::IFeature* AnalyticsFeature::Init(features::IContext& /*context*/) {
  m_active.clear();
  m_active.reserve(Networks.size());
  for (const auto& network : Networks) {
    // The switch is read once, here: a network enabled later joins only at another Init.
    if (!network || !network->IsEnabled()) continue;
    // Started before the hand-over below, so no network is sent an event first.
    network->Init();
    m_active.push_back(network);
  }
  AnalyticsManager::SetNetworks(m_active);
  m_initialised = true;
  return this;
}

void AnalyticsFeature::LogEvent(const AnalyticsEvent* event, AnalyticsNetworkType mask) {
  if (m_initialised) AnalyticsManager::LogEvent(event, mask);
}

void AnalyticsFeature::SetCustomDimension(std::int32_t dimension, std::string_view value) {
  if (m_initialised) AnalyticsManager::SetCustomDimension(dimension, value);
}

void AnalyticsFeature::SetLoggingEnabled(AnalyticsNetworkType mask, bool enabled) {
  if (m_initialised) AnalyticsManager::SetLoggingEnabled(mask, enabled);
}

void AnalyticsFeature::SetPrivacyOptedOut(bool optedOut, AnalyticsNetworkType mask) {
  if (m_initialised) AnalyticsManager::SetPrivacyOptedOut(optedOut, mask);
}

void AnalyticsFeature::PauseDataUploading(bool paused, AnalyticsNetworkType mask) {
  if (m_initialised) AnalyticsManager::PauseDataUploading(paused, mask);
}

void AnalyticsFeature::OnDeferredAppLinkFetched(std::string_view url, AnalyticsNetworkType mask) {
  if (m_initialised) AnalyticsManager::OnDeferredAppLinkFetched(url, mask);
}

}  // namespace vantrel::analytics
