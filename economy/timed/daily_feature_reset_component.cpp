/*
 * Opens a feature once per reset period by comparing two moments: the reset ahead of the current
 * clock and the one recorded at the last collection. Awake loads the record and, on the local
 * clock, brings it up to date at once; on the server clock that waits for the server time message.
 * An update clears the collected flag but leaves the recorded moment alone; a collection sets the
 * flag and moves the moment. That moment is held both as epoch seconds in the record and as a time
 * point, so both must change together.
 */
#include "economy/timed/daily_feature_reset_component.hpp"

#include <algorithm>
#include <utility>

#include "core/logging/log_utility.hpp"
#include "core/persistence/persistence_service.hpp"
#include "core/utility/date_utility.hpp"
#include "economy/timed/clock_text.hpp"
#include "economy/timed/per_feature_record.hpp"
#include "engine/serialization/json_fields.hpp"

namespace yolkrise {

using vantrel::runtime::LogUtility;

void DailyFeatureResetComponent::Awake() {
  // The hour is corrected before the first update, which already computes reset moments from it:
  // 24 becomes 23 and -1 becomes 0.
  if (m_resetHourUTC < 0 || m_resetHourUTC > 23) {
    LogUtility::Warning("Daily reset \"{0}\": reset hour {1} is not an hour of the day; using {2}", m_name, m_resetHourUTC,
                        std::clamp(m_resetHourUTC, 0, 23));
    m_resetHourUTC = std::clamp(m_resetHourUTC, 0, 23);
  }
  if (!HasKey()) {
    // Kept in memory and never saved: a configuration error, but no reason to stop start-up.
    LogUtility::Error(kMissingKeyError);
    return;
  }
  m_featureData = LoadPerFeatureRecord<DailyFeatureData>(m_dailyFeatureDataKey, &DailyFeatureData::IsPlausible);
  m_storedRecordUnchecked = true;
  // Zero means never collected; the default moment then stays in place, far enough back for the
  // feature to count as due.
  if (m_featureData.LastLoginDateEpochSeconds != 0)
    m_lastResetEndDate = std::chrono::sys_seconds{std::chrono::seconds{m_featureData.LastLoginDateEpochSeconds}};
  if (m_useLocalTime) UpdateDailyFeatureDataWithCurrentDate();
}

void DailyFeatureResetComponent::OnEnable() {
  ServerTimeFetchedMessage::AddObserver(ServerTimeObserver::Bind<&DailyFeatureResetComponent::HandleServerTimeFetched>(this));
}

void DailyFeatureResetComponent::OnDisable() {
  ServerTimeFetchedMessage::RemoveObserver(
      ServerTimeObserver::Bind<&DailyFeatureResetComponent::HandleServerTimeFetched>(this));
}

void DailyFeatureResetComponent::OnApplicationPause(bool paused) {
  if (!paused && m_hasStarted && IsFeatureAvailable()) UpdateDailyFeatureDataWithCurrentDate();
}

void DailyFeatureResetComponent::HandleServerTimeFetched(const ServerTimeFetchedMessage&) {
  // A record without a collection has nothing to reopen, so it stays as loaded.
  if (!m_useLocalTime && IsFeatureAvailable() && m_featureData.LastLoginDateEpochSeconds != 0)
    UpdateDailyFeatureDataWithCurrentDate();
}

std::chrono::sys_seconds DailyFeatureResetComponent::CurrentResetEndDate() const {
  return std::chrono::floor<std::chrono::seconds>(vantrel::runtime::DateUtility::DailyResetEndDate(CurrentTime(), m_resetHourUTC));
}

void DailyFeatureResetComponent::UpdateDailyFeatureDataWithCurrentDate() {
  // A stored record of a later period than the clock's first reading is stale (an edited save,
  // or a clock that was ahead): kept, it would block the feature until that date. A clock set
  // back during a run changes nothing.
  if (std::exchange(m_storedRecordUnchecked, false) && m_featureData.LastLoginDateEpochSeconds != 0 &&
      m_lastResetEndDate > CurrentResetEndDate()) {
    LogUtility::Warning("Daily reset \"{0}\": its record is dated {1}, after the current period; it starts afresh", m_name,
                        m_featureData.LastLoginDateEpochSeconds);
    m_featureData = {};
    m_lastResetEndDate = {};
  }
  // Whole days, truncated toward zero.
  const auto days = std::chrono::duration_cast<std::chrono::days>(CurrentResetEndDate() - m_lastResetEndDate).count();
  // With the reset at 05:00 and 2 March 05:00 recorded, an update on 2 March at 06:00 looks ahead
  // to 3 March: one day, streak kept. On 3 March at 06:00 it is two days, so a period was missed.
  if (days >= 1) {
    m_featureData.DidCollectReward = false;
    if (days >= 2 && m_shouldResetStreakOnMissedDay) m_featureData.RewardCollectionDayStreak = 0;
    // Runs after the streak was cleared, so an automatic collection following a missed day leaves
    // a streak of 1.
    if (m_autoCollectReward) OnDailyFeatureRewardCollected();
  }
  Save();
}

bool DailyFeatureResetComponent::IsDailyFeatureAvailable() const {
  // The flag is cleared only by an update, so crossing the reset moment alone does not reopen a
  // collected feature.
  if (!HasKey() || !IsFeatureAvailable() || m_featureData.DidCollectReward) return false;
  return CurrentResetEndDate() - m_lastResetEndDate >= std::chrono::days{1};
}

// Does not check whether this period was already collected; a second call would raise the streak
// again, so callers ask IsDailyFeatureAvailable first.
void DailyFeatureResetComponent::OnDailyFeatureRewardCollected() {
  if (!IsFeatureAvailable()) return;
  m_featureData.DidCollectReward = true;
  ++m_featureData.RewardCollectionDayStreak;
  m_lastResetEndDate = CurrentResetEndDate();
  m_featureData.LastLoginDateEpochSeconds = m_lastResetEndDate.time_since_epoch().count();
  Save();
}

DailyFeatureResetComponent::TimeSpan DailyFeatureResetComponent::TimeLeftBeforeReset() const {
  // One clock reading serves both uses, so the difference cannot mix two instants.
  const DateTime now = CurrentTime();
  const auto left = std::chrono::floor<std::chrono::seconds>(vantrel::runtime::DateUtility::DailyResetEndDate(now, m_resetHourUTC) - now);
  return left % std::chrono::days{1};
}

std::string DailyFeatureResetComponent::TimeLeftBeforeResetInString() const {
  return ClockText(TimeLeftBeforeReset());
}

void DailyFeatureResetComponent::Save() const {
  if (HasKey()) PersistenceService::Save(m_dailyFeatureDataKey, m_featureData);
}

}  // namespace yolkrise
