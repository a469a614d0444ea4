#pragma once

#include <string>

#include "core/facades/live_event_mission_service.hpp"
#include "core/runtime/static_slot.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "core/save/live_event_analytics_data.hpp"
#include "gameplay/facades/live_event_ready_message.hpp"

namespace yolkrise {

/// Reports the player's way through a live event's steps ("Live_Ops_Step") with the event's
/// running totals. One totals record per event lives in the save data; the current one is
/// found again each time it is used, so a new save or a reload never leaves it pointing at
/// nothing. Before an event is ready there is no record, and the calls do nothing (logged).
class LiveEventAnalyticsManagerComponent final : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("LiveEventAnalyticsManagerComponent")
 public:
  static constexpr const char* kEventStart = "Event_Start";
  static constexpr const char* kStepComplete = "Step{0}_Complete";
  static constexpr const char* kAllStepsComplete = "All_Steps_Complete";

  /// The live-event code finds the component here; null without one.
  static LiveEventAnalyticsManagerComponent* Instance() { return s_instance; }

  /// The current event's record in the save data; null before an event is ready.
  LiveEventAnalyticsData* AnalyticsData() const;
  void HandleLiveEventReady(const LiveEventReadyMessage& message);
  void OnLiveEventGameStarted();
  void OnMissionFinished(const LiveEventMission& mission);
  void OnAllMissionFinished();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void LogStep(const std::string& step, const std::string& details) const;

  std::string m_identifier;  // empty until an event is ready
  std::string m_loggingId;
  static inline vantrel::runtime::StaticSlot<LiveEventAnalyticsManagerComponent*> s_instance;
};

}  // namespace yolkrise
