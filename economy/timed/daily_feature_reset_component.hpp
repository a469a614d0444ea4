#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "core/facades/time_utility.hpp"
#include "economy/timed/daily_feature_data.hpp"
#include "economy/timed/time_feature_reset_component.hpp"

namespace yolkrise {

/// A once-a-day gate: the feature is available again once the daily reset moment (a fixed
/// hour of the feature's clock) lies a whole day after the one recorded at its last
/// collection. Counts a streak of consecutive collection periods. Its record lives under its
/// own key in the per-feature store and is saved by every update and collection.
///
/// Updates run at load (on the local clock), when server time arrives and when the
/// application resumes; a run that crosses the reset moment without one keeps the old period.
class DailyFeatureResetComponent : public TimeFeatureResetComponent {
  ENGINE_COMPONENT("DailyFeatureResetComponent")
 public:
  using TimeSpan = std::chrono::seconds;
  static constexpr std::string_view kMissingKeyError = "The key for saving the user's daily feature data is not set!";

  const std::string& Name() const { return m_name; }
  bool IsDailyFeatureAvailable() const;
  void OnDailyFeatureRewardCollected();
  std::int32_t CurrentRewardCollectionStreak() const { return m_featureData.RewardCollectionDayStreak; }
  /// Starts a new period when one is due, and saves the record.
  void UpdateDailyFeatureDataWithCurrentDate();
  /// The hours, minutes and seconds until the next reset moment (days dropped).
  TimeSpan TimeLeftBeforeReset() const;
  /// The same as "hh:mm:ss".
  std::string TimeLeftBeforeResetInString() const;
  /// The next reset moment on the component's clock; it moves on by a day as each one passes.
  std::chrono::sys_seconds NextResetDate() const { return CurrentResetEndDate(); }

  const DailyFeatureData& FeatureData() const { return m_featureData; }
  /// The reset moment recorded at the last collection; year 1 while none is recorded.
  std::chrono::sys_seconds LastResetEndDate() const { return m_lastResetEndDate; }
  bool HasStarted() const { return m_hasStarted; }

  template <class V>
  friend void Fields(V& v, DailyFeatureResetComponent& c) {
    v("_UseLocalTime", c.m_useLocalTime);
    v("_Name", c.m_name);
    v("_ResetHourUTC", c.m_resetHourUTC);
    v("_DailyFeatureDataKey", c.m_dailyFeatureDataKey);
    v("_ShouldResetStreakOnMissedDay", c.m_shouldResetStreakOnMissedDay);
    v("_AutoCollectReward", c.m_autoCollectReward);
  }

 protected:
  void Awake() override;
  void Start() override { m_hasStarted = true; }
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

 private:
  using ServerTimeObserver = vantrel::observing::Observer<ServerTimeFetchedMessage>;
  static constexpr std::chrono::sys_seconds kNoResetRecorded{std::chrono::sys_days{std::chrono::year{1} / 1 / 1}};

  bool HasKey() const { return !m_dailyFeatureDataKey.empty(); }
  /// The reset moment at or after the feature's current time.
  std::chrono::sys_seconds CurrentResetEndDate() const;
  void HandleServerTimeFetched(const ServerTimeFetchedMessage& message);
  void Save() const;

  std::string m_name;
  std::int32_t m_resetHourUTC = 0;
  std::string m_dailyFeatureDataKey;
  bool m_shouldResetStreakOnMissedDay = true;
  bool m_autoCollectReward = false;

  DailyFeatureData m_featureData;
  std::chrono::sys_seconds m_lastResetEndDate = kNoResetRecorded;
  /// Until the first update after loading: the stored record is checked against the clock.
  bool m_storedRecordUnchecked = false;
  bool m_hasStarted = false;
};

}  // namespace yolkrise
