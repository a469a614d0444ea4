#pragma once

#include <cstdint>
#include <string>

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/routine/routine.hpp"

namespace vantrel::server_availability {

/// Polls one address with HEAD requests and tells observers (`ServerAvailabilityMessage`)
/// whether it answers: once at the first result after a start, then at each change. A 2xx
/// status is "available"; an error status, a transport failure or the timeout is not. The
/// interval (`ServerTestInterval`, seconds) and timeout (`ServerTestTimeout`, milliseconds)
/// come from the game configuration; 0 or less falls back to 2 s and 5000 ms, logged.
///
/// Checks start every interval whether or not earlier ones have answered, so they may
/// finish out of order: each is numbered, and an answer older than the last one reported is
/// dropped, as is one sent before a stop (or for an address no longer checked).
class ServerAvailabilityManager : public runtime::VantrelBehaviour {
  ENGINE_COMPONENT("ServerAvailabilityManager")
 public:
  static constexpr float kDefaultIntervalSeconds = 2.0f;
  static constexpr std::int32_t kDefaultTimeoutMilliseconds = 5000;

  /// Stops a running loop, keeps the address and starts a new loop; the first check goes
  /// one interval later.
  void CheckServerAvailability(std::string url);
  /// Stops the loop and forgets what was reported since the start (not the last answer).
  void StopCheckingServerAvailability();

  /// The first report since the checks started said "not available".
  bool IsDeadStart() const { return m_isDeadStart; }
  bool HasNotified() const { return m_hasNotified; }
  bool LastAvailability() const { return m_lastAvailability; }
  const std::string& Url() const { return m_url; }
  float IntervalSeconds() const { return m_interval; }
  std::int32_t TimeoutMilliseconds() const { return m_timeoutMs; }

  template <class V>
  friend void Fields(V& v, ServerAvailabilityManager& c) {
    v("url", c.m_url);
  }

 protected:
  void Awake() override;
  void OnDisable() override { StopCheckingServerAvailability(); }

 private:
  engine::Routine CheckLoop();
  void StartCheck();
  void Report(bool available);

  std::string m_url;
  float m_interval = kDefaultIntervalSeconds;
  std::int32_t m_timeoutMs = kDefaultTimeoutMilliseconds;
  bool m_lastAvailability = false;
  bool m_hasNotified = false;
  bool m_isDeadStart = false;
  engine::RoutineHandle m_loop;
  bool m_looping = false;
  std::uint64_t m_session = 0;       // bumped by every stop and every change of address
  std::uint64_t m_nextCheck = 0;     // numbers the checks of all sessions
  std::uint64_t m_lastReported = 0;  // the number of the check last reported
};

}  // namespace vantrel::server_availability
