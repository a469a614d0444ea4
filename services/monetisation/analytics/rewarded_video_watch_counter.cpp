#include "services/monetisation/analytics/rewarded_video_watch_counter.hpp"

#include "core/settings/prefs_wrapper.hpp"
#include "services/monetisation/analytics/analytics_settings.hpp"
#include "services/monetisation/analytics/log_manager_component.hpp"

namespace yolkrise {

std::int32_t RewardedVideoWatchCounter::WatchCount() {
  if (s_count < 0) s_count = AnalyticsSettings::ReadInt(kCountKey, 0);
  return s_count;
}

void RewardedVideoWatchCounter::HandleRVCompleted() {
  s_count = AnalyticsSettings::Incremented(WatchCount());
  if (s_count == 1 || s_count == 3)
    if (LogManagerComponent* logger = LogManagerComponent::SharedInstance()) logger->LogRVWatchedMilestoneReached(s_count);
  vantrel::runtime::PrefsWrapper::SetInt(kCountKey, s_count);
  vantrel::runtime::PrefsWrapper::Save();
}

}  // namespace yolkrise
