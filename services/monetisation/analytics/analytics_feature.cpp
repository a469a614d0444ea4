#include "services/monetisation/analytics/analytics_feature.hpp"

namespace vantrel::analytics {

features::IFeature* AnalyticsFeature::Init(features::IContext& /*context*/) {
  m_active.clear();
  m_active.reserve(Networks.size());
  for (const auto& network : Networks) {
    if (!network || !network->IsEnabled()) continue;
    network->Init();
    m_active.push_back(network);
  }
  return this;
}

void AnalyticsFeature::LogEvent(const AnalyticsEvent* event, AnalyticsNetworkType mask) {
  if (!event) return;
  for (const auto& network : m_active) {
    if (!Overlaps(network->type, mask)) continue;
    AnalyticsEvent copy = event->Clone();
    network->LogEvent(copy, static_cast<double>(event->CustomerValueIncrease));
  }
}

void AnalyticsFeature::SetCustomDimension(std::int32_t dimension, std::string_view value) {
  for (const auto& network : m_active) network->SetCustomDimension(dimension, value);
}

void AnalyticsFeature::SetLoggingEnabled(AnalyticsNetworkType mask, bool enabled) {
  for (const auto& network : m_active)
    if (Overlaps(network->type, mask)) network->SetLoggingEnabled(enabled);
}

void AnalyticsFeature::SetPrivacyOptedOut(bool optedOut, AnalyticsNetworkType mask) {
  for (const auto& network : m_active)
    if (Overlaps(network->type, mask)) network->SetPrivacyOptedOut(optedOut);
}

void AnalyticsFeature::PauseDataUploading(bool paused, AnalyticsNetworkType mask) {
  for (const auto& network : m_active)
    if (Overlaps(network->type, mask)) network->PauseDataUploading(paused);
}

}  // namespace vantrel::analytics
