/*
 * Runs a cooldown that counts down in whole seconds and, when it has a key, is kept in the save
 * data. `Awake` restores the record, `Start` applies the configured length and takes off the time
 * that passed uncounted, and a routine then counts one second per step. The remaining seconds and
 * the last-update time belong together: the second marks the moment up to which time has been
 * counted, so catching up subtracts only the gap after it. The countdown's handle tells whether
 * one is running.
 */
#include "economy/timed/cooldown_component.hpp"

#include <algorithm>
#include <chrono>

#include "core/config/records/cooldown_config.hpp"
#include "core/config/shared_app_config.hpp"
#include "core/logging/log_utility.hpp"
#include "core/persistence/persistence_service.hpp"
#include "economy/timed/clock_text.hpp"
#include "economy/timed/per_feature_record.hpp"
#include "engine/serialization/json_fields.hpp"

namespace yolkrise {

using vantrel::runtime::LogUtility;

namespace {

/// The first configuration entry of the key; a negative length counts as none.
const CooldownConfig* FindCooldownConfig(const std::string& key) {
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  if (!config) return nullptr;
  const auto& entries = config->CooldownConfig;
  const auto it = std::find_if(entries.begin(), entries.end(), [&](const CooldownConfig& c) { return c.CooldownDataKey == key; });
  return it == entries.end() ? nullptr : &*it;
}

}  // namespace

void CooldownComponent::Awake() {
  if (m_key.empty()) {
    LogUtility::Warning("{0}: no key; the cooldown is neither loaded nor saved", Describe());
    return;
  }
  m_data = LoadPerFeatureRecord<CooldownData>(m_key, &CooldownData::IsPlausible);
  m_remainingSeconds = m_data.TimeInSecondsRemaining;
  // A time that is not positive is not taken over; `GetLastUpdateEpochSeconds` puts the current
  // time in place of such a value.
  if (m_data.LastUpdateInEpochSeconds > 0) m_lastUpdateEpochSeconds = m_data.LastUpdateInEpochSeconds;
}

void CooldownComponent::Start() {
  // The length is applied before the elapsed time comes off. With 500 s stored, a length of 300
  // and 100 s elapsed, 200 s are left; the other order would leave 300.
  ApplyConfiguredLength();
  if (m_remainingSeconds > 0) CatchUpElapsedTime();
  m_initializedEvent.Raise();
}

void CooldownComponent::ApplyConfiguredLength() {
  if (m_key.empty()) return;
  const CooldownConfig* entry = FindCooldownConfig(m_key);
  if (!entry) return;
  std::int64_t seconds = entry->CooldownAmountInSeconds;
  if (seconds < 0) {
    LogUtility::Warning("Cooldown \"{0}\": configured length {1} is negative; using 0", m_key, seconds);
    seconds = 0;
  }
  // A stored wait longer than the whole length (an edited save, a clock that was ahead) would
  // hold the feature past any cooldown the configuration asks for.
  if (m_remainingSeconds > seconds) {
    LogUtility::Warning("Cooldown \"{0}\": {1} s left is more than its length; {2} s are left", m_key, m_remainingSeconds, seconds);
    m_remainingSeconds = seconds;
  }
  SetCooldownTimerSeconds(seconds);
}

void CooldownComponent::OnEnable() {
  ServerTimeFetchedMessage::AddObserver(ServerTimeObserver::Bind<&CooldownComponent::HandleServerTimeFetched>(this));
}

void CooldownComponent::OnDisable() {
  ServerTimeFetchedMessage::RemoveObserver(ServerTimeObserver::Bind<&CooldownComponent::HandleServerTimeFetched>(this));
}

void CooldownComponent::OnApplicationPause(bool paused) {
  if (!paused && m_isInitialized && IsFeatureAvailable()) CatchUpElapsedTime();
}

void CooldownComponent::HandleServerTimeFetched(const ServerTimeFetchedMessage&) {
  // The catch-up in `Start` does nothing while the feature is unavailable, so the arrival of
  // server time gives it another chance. A cooldown on local time does not depend on this message.
  if (!m_useLocalTime && IsFeatureAvailable()) CatchUpElapsedTime();
}

void CooldownComponent::SetCooldownTimerSeconds(std::int64_t seconds) {
  m_data.CooldownAmountInSeconds = seconds;
  m_isInitialized = true;
  // A running countdown keeps its handle, so that a later start cannot add a second one.
  SaveData();
}

std::int64_t CooldownComponent::NowEpochSeconds() const { return TimeUtility::ConvertToEpochSeconds(CurrentTime()); }

std::int64_t CooldownComponent::GetLastUpdateEpochSeconds() {
  if (m_lastUpdateEpochSeconds <= 0) m_lastUpdateEpochSeconds = NowEpochSeconds();
  return m_lastUpdateEpochSeconds;
}

void CooldownComponent::StartCooldown() {
  // A running countdown is left alone. Time left without a countdown is resumed, and only a wait
  // that is used up starts again at the full length.
  if (m_countdownHandle) return;
  if (m_remainingSeconds <= 0) {
    m_remainingSeconds = m_data.CooldownAmountInSeconds;
    // A new length counts from now, not from the last moment the previous one counted.
    m_lastUpdateEpochSeconds = NowEpochSeconds();
  }
  RaiseTimerStarted();
}

void CooldownComponent::RaiseTimerStarted() {
  TimeFeatureResetComponent::RaiseTimerStarted();
  // Catching up comes here while a countdown may be running; without the stop, two routines would
  // each take off a second.
  if (m_countdownHandle) StopRoutine(m_countdownHandle);
  m_countdownHandle = StartRoutine(Countdown());
}

void CooldownComponent::RaiseTimerFinished() {
  // Cleared first: a handler that starts the next cooldown keeps its own countdown's handle.
  m_countdownHandle = {};
  TimeFeatureResetComponent::RaiseTimerFinished();
}

engine::Routine CooldownComponent::Countdown() {
  while (true) {
    if (m_remainingSeconds <= 0) {
      // The wait puts the finish after `RaiseTimerStarted` has stored this routine's handle, even
      // when no time was left at the start. Otherwise the handle could be cleared first and stored
      // afterwards.
      co_await engine::NextFrame();
      RaiseTimerFinished();
      co_return;
    }
    // Each second is taken off before it is waited for: a length of 3 shows 2 at once and finishes
    // after three waits.
    --m_remainingSeconds;
    const std::int64_t last = GetLastUpdateEpochSeconds();
    // Moves on by the second just counted and not to the current time, so any delay of the routine
    // stays visible as a gap. If this stands at 1005 when the clock says 1065, catching up takes
    // off 60 s.
    if (last + 1 > 0) m_lastUpdateEpochSeconds = last + 1;
    m_data.TimeInSecondsRemaining = m_remainingSeconds;
    m_data.LastUpdateInEpochSeconds = GetLastUpdateEpochSeconds();
    SaveData();
    co_await engine::WaitForSeconds{1.0f};
  }
}

void CooldownComponent::CatchUpElapsedTime() {
  if (!IsFeatureAvailable() || m_remainingSeconds <= 0) return;
  const std::int64_t now = NowEpochSeconds();
  const std::int64_t last = GetLastUpdateEpochSeconds();
  // The last update can lie ahead of the clock, since seconds are counted in advance and a clock
  // can be set back; nothing is added to the wait then.
  if (now - last > 0) {
    // May go below zero: 30 s left and 50 s elapsed give -20, and the restarted countdown then
    // finishes on the next frame.
    m_remainingSeconds -= now - last;
    m_lastUpdateEpochSeconds = now;
  }
  SaveData();
  RaiseTimerStarted();
}

void CooldownComponent::StopCooldown() {
  if (!m_countdownHandle) return;
  // Zeroed before the finish is raised, so that handlers reading the remaining time see none.
  m_remainingSeconds = 0;
  m_data.TimeInSecondsRemaining = 0;
  SaveData();
  StopRoutine(m_countdownHandle);
  RaiseTimerFinished();
}

std::string CooldownComponent::GetCooldownTimerSeconds() const {
  if (!IsFeatureAvailable()) return std::string(kNoInternet);
  return ClockText(std::chrono::seconds{std::max<std::int64_t>(m_remainingSeconds, 0)});
}

void CooldownComponent::SaveData() const {
  if (!m_key.empty()) PersistenceService::Save(m_key, m_data);
}

}  // namespace yolkrise
