/*
 * Chooses the clock behind a timed feature and raises its timer events; availability and current
 * time rest on the same local-or-server choice.
 */
#include "economy/timed/time_feature_reset_component.hpp"

#include "core/facades/time_utility.hpp"
#include "engine/time/local_clock.hpp"

namespace yolkrise {

bool TimeFeatureResetComponent::IsFeatureAvailable() const {
  return m_useLocalTime || TimeUtility::IsServerTimeAvailable();
}

TimeFeatureResetComponent::DateTime TimeFeatureResetComponent::CurrentTime() const {
  // Unknown server time falls back to a local reading, so check IsFeatureAvailable first.
  if (!m_useLocalTime && TimeUtility::IsServerTimeAvailable()) return TimeUtility::ServerTimeNow();
  return engine::LocalClock::Now();
}

void TimeFeatureResetComponent::RaiseTimerStarted() { m_timerStarted.Raise(); }

void TimeFeatureResetComponent::RaiseTimerFinished() { m_timerFinished.Raise(); }

}  // namespace yolkrise
