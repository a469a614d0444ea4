/*
 * Gives providers their shared base: configuration values, the callbacks of the current show, and
 * timed reloading. On an update the reload handler gathers time and, when a load is due, the
 * provider's own Load runs and its answer moves the handler's schedule.
 */
#include "services/monetisation/ads/ad_provider.hpp"

#include <utility>

namespace vantrel::ads {

void AdProvider::Initialise(const VantadsProviderConfig& c) {
  Identifier = c.Identifier;
  Name = c.Name;
  Priority = c.Priority;
  DailyViewLimit = c.DailyViewLimit;
  EventValue = c.EventValue;
  ConfigurationValue1 = c.ConfigurationValue1;
  ConfigurationValue2 = c.ConfigurationValue2;
  AvailabilityDelaySecondsInitial = c.AvailabilityDelaySecondsInitial;
  NoFillRetryDelaySeconds = c.NoFillRetryDelaySeconds;
  ShouldConsumeBeforeRequestingAgain = c.ShouldConsumeBeforeRequestingAgain;
  ShowAdRefillDelaySeconds = c.ShowAdRefillDelaySeconds;
}

void AdProvider::UpdateWithDeltaTime(float deltaTime) {
  AdReloadHandler.UpdateWithDeltaTime(deltaTime);
  if (!AdReloadHandler.ShouldReloadAds()) return;
  // Both callbacks hold a bare pointer to this provider, so it must outlive the load's answer.
  Load([this](const AdResult&) { AdReloadHandler.OnAdRequestSuccess(); },
       [this](const AdResult&) { AdReloadHandler.OnAdRequestFailed(); });
  // Time restarts at the request, not at the answer. With delays 0 and 30, a failure makes the
  // next load due 30 seconds after the latest request.
  AdReloadHandler.ResetTimeElapsed();
}

void AdProvider::SetCurrentDelegates(AdResultCallback onSuccess, AdResultCallback onFailure,
                                     AdImpressionCallback onImpression) {
  m_currentSuccess = std::move(onSuccess);
  m_currentFail = std::move(onFailure);
  m_currentImpression = std::move(onImpression);
}

void AdProvider::ClearCurrentDelegates() {
  m_currentSuccess = nullptr;
  m_currentFail = nullptr;
  m_currentImpression = nullptr;
}

}  // namespace vantrel::ads
