/*
 * Counts days of playing in the settings store, adding one when the "DAYS_OF_PLAYING" daily reset
 * is available. InitialiseComponent must load the stored count first: with 4 stored, an update
 * before it would save 1 instead of 5.
 */
#include "services/monetisation/analytics/days_of_playing_manager_component.hpp"

#include <algorithm>
#include <string>

#include "core/settings/prefs_wrapper.hpp"
#include "economy/timed/daily_feature_reset_component.hpp"
#include "economy/timed/daily_feature_reset_registry.hpp"

namespace yolkrise {

using vantrel::runtime::PrefsWrapper;

engine::Routine DaysOfPlayingManagerComponent::InitialiseComponent() {
  vantrel::analytics::DaysOfPlayingManager::Register(this);
  // A missing or negative stored value reads as 0.
  m_daysOfPlaying = std::max(PrefsWrapper::GetInt(kSettingsKey, 0), 0);
  co_return;
}

void DaysOfPlayingManagerComponent::OnDestroy() {
  vantrel::analytics::DaysOfPlayingManager::Register(nullptr);
}

void DaysOfPlayingManagerComponent::SetDaysOfPlaying(std::int32_t days) {
  m_daysOfPlaying = days;
  PrefsWrapper::SetInt(kSettingsKey, days);
  PrefsWrapper::Save();
}

void DaysOfPlayingManagerComponent::UpdateDaysOfPlaying() {
  // Without that daily reset component, or once its day is taken, the count stays as it is.
  DailyFeatureResetComponent* daily = DailyFeatureResetRegistry::Find(std::string(kDailyResetName));
  if (!daily || !daily->IsDailyFeatureAvailable()) return;
  daily->OnDailyFeatureRewardCollected();
  SetDaysOfPlaying(m_daysOfPlaying + 1);
}

}  // namespace yolkrise
