#pragma once

#include <chrono>

#include "core/runtime/delegate.hpp"
#include "core/runtime/event.hpp"
#include "core/runtime/vantrel_behaviour.hpp"

namespace yolkrise {

/// The base of every timed feature: which clock it runs on, and its timer events. On the
/// device's local clock a feature is always usable; on server time only while the server
/// time is known.
class TimeFeatureResetComponent : public vantrel::runtime::VantrelBehaviour {
 public:
  using DateTime = std::chrono::system_clock::time_point;
  using TimerEventHandler = vantrel::runtime::Delegate<void()>;
  using TimerEvent = vantrel::runtime::Event<>;

  bool IsFeatureAvailable() const;
  /// Server time while this feature runs on it and it is known; otherwise the device's
  /// local clock reading (marked UTC, as all its comparisons are between local readings).
  DateTime CurrentTime() const;
  bool UseLocalTime() const { return m_useLocalTime; }

  TimerEvent& TimerStarted() { return m_timerStarted; }
  TimerEvent& TimerFinished() { return m_timerFinished; }
  virtual void RaiseTimerStarted();
  virtual void RaiseTimerFinished();

 protected:
  bool m_useLocalTime = false;

 private:
  TimerEvent m_timerStarted;
  TimerEvent m_timerFinished;
};

}  // namespace yolkrise
