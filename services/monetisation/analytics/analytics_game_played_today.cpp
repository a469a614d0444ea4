/*
 * Sets the day's game count at start-up, to 0 on a new day and otherwise from the settings, and
 * afterwards writes each change to both the static count and the settings.
 */
#include "services/monetisation/analytics/analytics_game_played_today.hpp"

#include <algorithm>

#include "core/logging/log_utility.hpp"
#include "core/settings/prefs_wrapper.hpp"

namespace yolkrise {

using vantrel::runtime::PrefsWrapper;

engine::Routine AnalyticsGamePlayedToday::InitialiseComponent() {
  DailyFeatureResetComponent* daily = m_dailyResetComponent.Get();
  if (!daily) vantrel::runtime::LogUtility::Warning("{0}: no daily reset; the count of today's games never restarts", Describe());
  if (daily && daily->IsDailyFeatureAvailable()) {
    SetGamesPlayedToday(0);
    daily->OnDailyFeatureRewardCollected();
  } else {
    // A negative stored value is raised to 0: -3 reads as 0, as does a missing key.
    s_gamesPlayedToday = std::max(PrefsWrapper::GetInt(kSettingsKey, 0), 0);
  }
  co_return;
}

void AnalyticsGamePlayedToday::SetGamesPlayedToday(std::int32_t count) {
  s_gamesPlayedToday = count;
  PrefsWrapper::SetInt(kSettingsKey, count);
}

void AnalyticsGamePlayedToday::OnApplicationPause(bool paused) {
  if (paused) PrefsWrapper::Save();
}

}  // namespace yolkrise
