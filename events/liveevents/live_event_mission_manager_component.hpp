#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/facades/live_event_mission_service.hpp"
#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "events/liveevents/live_event_missions.hpp"
#include "gameplay/facades/live_event_ready_message.hpp"

namespace yolkrise {

class SkinUnlockRule;
class YolkriseLiveEvent;

/// Owns the current event's missions and their saved progress: one mission is active at a
/// time, the next one starts with the next event game after the current one finishes, and a
/// finished mission grants its coins (at the end of a game without revive) or its skin (as
/// soon as the skin's rule unlocks). Gameplay reports through `LiveEventMissionService`.
class LiveEventMissionManagerComponent : public vantrel::runtime::VantrelBehaviour,
                                         public vantrel::runtime::IGameComponent,
                                         public ILiveEventMissions {
  ENGINE_COMPONENT("LiveEventMissionManagerComponent")
 public:
  static constexpr const char* kRefreshedLine = "-=-=-=-=-=->>> REFRESHED LIVE EVENT MISSIONS ";
  static constexpr const char* kSkinNotFoundLine = "-=-=-=-=>>> EVENT SKIN NOT FOUND: ";

  engine::Routine InitialiseComponent() override;

  const std::vector<EventMission>& AllMissions() const { return m_all; }
  /// Identifiers of the missions still to finish, and of the active ones, in order.
  std::vector<std::string> UnfinishedMissionIdentifiers() const;
  std::vector<std::string> ActiveMissionIdentifiers() const;
  const EventMission* CurrentActive() const { return m_current; }
  bool IsNextMissionPending() const { return m_nextMissionPending; }

  /// Builds the current event's missions from its configuration and its saved progress.
  void SetUpMissions();
  void OnMissionProgressed(LiveEventMissionType type, std::int32_t value, bool keepHighest);
  void OnLiveEventGameEnded();

  // What gameplay reports.
  void OnPlayerLayEgg() override;
  void OnPlayerPerfectLanding() override;
  void OnLiveEventGameStarted() override;
  std::optional<LiveEventMission> CurrentActiveMission() const override;
  std::optional<ActiveMissionProgress> CurrentActiveMissionProgress() const override;
  void OnPlayerFinishedEventGame() override;
  void OnPlayerScored(std::int32_t points) override;
  void OnPlayerScoredInSingleRun(std::int32_t score) override;
  void OnPlayerDestroyedBlock() override;
  void OnPlayerCollectedLiveEventBuddyRescueKey() override;
  std::vector<LiveEventMission> GetAllMissions() const override;
  void RefreshLiveEventMissions() override;

  template <class V>
  friend void Fields(V&, LiveEventMissionManagerComponent&) {}

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void HandleReady(const LiveEventReadyMessage& message);
  void HandleRuleUnlocked(SkinUnlockRule& rule, bool purchased, bool returnUserReward);
  LiveEventProgressData* ProgressData() const;
  LiveEventProgressData* FindOrCreateProgressData(const YolkriseLiveEvent& event);
  void Activate(EventMission& mission);
  void Complete(EventMission& mission);
  void MarkUnlocked();
  void DropSubscriptions();
  bool IsFinished(const std::string& identifier) const;
  static LiveEventMission View(const EventMission& mission);

  std::vector<EventMission> m_all;
  std::vector<EventMission*> m_unfinished;
  std::vector<EventMission*> m_active;
  const EventMission* m_current = nullptr;
  std::string m_eventIdentifier;  // the event whose saved entry the missions read
  bool m_nextMissionPending = false;
  // The rules whose unlocks are followed: each set-up drops those of the one before.
  std::vector<std::shared_ptr<SkinUnlockRule>> m_subscribed;
};

}  // namespace yolkrise
