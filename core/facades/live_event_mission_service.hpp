#pragma once

namespace yolkrise {

/// What the live events' mission manager learns from a run.
class ILiveEventMissions {
 public:
  virtual ~ILiveEventMissions() = default;
  /// One laid egg: the lay-egg missions and the event's egg count.
  virtual void OnPlayerLayEgg() = 0;
  /// One perfect landing.
  virtual void OnPlayerPerfectLanding() = 0;
};

/// The live-event mission facade; does nothing while no mission manager is registered.
class LiveEventMissionService {
 public:
  /// The live events register their manager; null unregisters it.
  static void Register(ILiveEventMissions* missions) { s_missions = missions; }

  static void OnPlayerLayEgg() {
    if (s_missions) s_missions->OnPlayerLayEgg();
  }
  static void OnPlayerPerfectLanding() {
    if (s_missions) s_missions->OnPlayerPerfectLanding();
  }

 private:
  static inline ILiveEventMissions* s_missions = nullptr;
};

}  // namespace yolkrise
