#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/facades/cooldown_timer.hpp"
#include "core/facades/time_utility.hpp"
#include "core/runtime/event.hpp"
#include "economy/timed/cooldown_data.hpp"
#include "economy/timed/time_feature_reset_component.hpp"
#include "engine/routine/routine.hpp"

namespace yolkrise {

/// Keeps a feature unusable for a configured number of seconds. Counts down once per
/// second of game time, saves its state under its key every tick, and catches up on the
/// time the game spent paused or closed (at its first frame, on resume and when server time
/// arrives). Its length comes from the configuration entry whose key equals its own.
///
/// The remaining seconds plus the last counted moment stay equal to the moment the
/// cooldown ends: a tick moves both by one, a catch-up subtracts exactly the time since the
/// last counted moment. A clock set back counts nothing and moves nothing back.
class CooldownComponent : public TimeFeatureResetComponent, public ICooldownTimer {
  ENGINE_COMPONENT("CooldownComponent")
 public:
  static constexpr std::string_view kNoInternet = "No Internet";
  using InitializedEventHandler = vantrel::runtime::Delegate<void()>;

  void StartCooldown() override;
  void StopCooldown() override;
  bool IsCooldownOngoing() const override { return m_remainingSeconds > 0; }
  /// "hh:mm:ss" of the time left (whole days dropped); "No Internet" without its clock.
  std::string GetCooldownTimerSeconds() const override;
  bool UsesLocalTime() const override { return UseLocalTime(); }
  vantrel::runtime::Event<>& CooldownFinished() override { return TimerFinished(); }
  /// Applies a configured length and saves it.
  void SetCooldownTimerSeconds(std::int64_t seconds);

  bool IsInitialized() const { return m_isInitialized; }
  TimerEvent& CooldownComponentInitializedEvent() { return m_initializedEvent; }
  void RaiseTimerStarted() override;
  void RaiseTimerFinished() override;

  std::int64_t RemainingSeconds() const { return m_remainingSeconds; }
  std::int64_t LastUpdateEpochSeconds() const { return m_lastUpdateEpochSeconds; }
  const CooldownData& Data() const { return m_data; }
  const std::string& Key() const { return m_key; }

  template <class V>
  friend void Fields(V& v, CooldownComponent& c) {
    v("_UseLocalTime", c.m_useLocalTime);
    v("_Key", c.m_key);
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

 private:
  using ServerTimeObserver = vantrel::observing::Observer<ServerTimeFetchedMessage>;

  engine::Routine Countdown();
  void CatchUpElapsedTime();
  std::int64_t NowEpochSeconds() const;
  /// The last counted moment; now, when none is set yet.
  std::int64_t GetLastUpdateEpochSeconds();
  void ApplyConfiguredLength();
  void HandleServerTimeFetched(const ServerTimeFetchedMessage& message);
  void SaveData() const;

  std::string m_key;
  std::int64_t m_lastUpdateEpochSeconds = 0;
  std::int64_t m_remainingSeconds = 0;
  engine::RoutineHandle m_countdownHandle;
  CooldownData m_data;
  bool m_isInitialized = false;
  TimerEvent m_initializedEvent;
};

}  // namespace yolkrise
