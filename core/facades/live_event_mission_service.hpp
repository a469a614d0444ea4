#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/statics/static_slot.hpp"

namespace yolkrise {

/// The live event's current mission as the challenge scene reads it.
struct LiveEventMission {
  /// The mission type of collecting buddy-rescue keys.
  static constexpr std::int32_t CollectBuddyRescueKey = 7;

  std::int32_t MissionType = 0;
  /// The progress the mission asks for, and how far it is.
  std::int32_t RequiredProgress = 0;
  std::int32_t CurrentProgress = 0;
  /// The mission type's description, a localisation key with the required progress as its
  /// one argument.
  std::string Description;
  /// The mission's identifier, and its reward: `LiveEventRewardType` (Unset 0, Coin 1, Skin 2)
  /// and the reward's value text.
  std::string Identifier;
  std::int32_t RewardType = 0;
  std::string RewardValue;
};

/// How far a mission is and what it asks for.
struct ActiveMissionProgress {
  std::int32_t Current = 0;
  std::int32_t Required = 0;
};

/// What the live events' mission manager learns from a run.
class ILiveEventMissions {
 public:
  virtual ~ILiveEventMissions() = default;
  /// One laid egg: the lay-egg missions and the event's egg count.
  virtual void OnPlayerLayEgg() = 0;
  /// One perfect landing.
  virtual void OnPlayerPerfectLanding() = 0;
  /// A live-event challenge starts: the missions, the event's analytics and its game count.
  virtual void OnLiveEventGameStarted() {}
  /// The mission being played for; none without one.
  virtual std::optional<LiveEventMission> CurrentActiveMission() const { return std::nullopt; }
  /// The current and the required progress of that mission, without copying its texts (the
  /// key counter asks every frame).
  virtual std::optional<ActiveMissionProgress> CurrentActiveMissionProgress() const {
    const std::optional<LiveEventMission> mission = CurrentActiveMission();
    return mission ? std::optional(ActiveMissionProgress{mission->CurrentProgress, mission->RequiredProgress})
                   : std::nullopt;
  }
  /// A live-event game ended without a revive.
  virtual void OnPlayerFinishedEventGame() {}
  /// Points scored in a live-event challenge, and the run's score after them.
  virtual void OnPlayerScored(std::int32_t /*points*/) {}
  virtual void OnPlayerScoredInSingleRun(std::int32_t /*score*/) {}
  /// One block destroyed, one buddy-rescue key collected in a live-event challenge.
  virtual void OnPlayerDestroyedBlock() {}
  virtual void OnPlayerCollectedLiveEventBuddyRescueKey() {}
  /// Every mission of the current event in its order; empty without one.
  virtual std::vector<LiveEventMission> GetAllMissions() const { return {}; }
  /// Sets the current event's missions up again (remote skin rules arrived).
  virtual void RefreshLiveEventMissions() {}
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
  static void OnLiveEventGameStarted() {
    if (s_missions) s_missions->OnLiveEventGameStarted();
  }
  static std::optional<LiveEventMission> CurrentActiveMission() {
    return s_missions ? s_missions->CurrentActiveMission() : std::nullopt;
  }
  static std::optional<ActiveMissionProgress> CurrentActiveMissionProgress() {
    return s_missions ? s_missions->CurrentActiveMissionProgress() : std::nullopt;
  }
  static void OnPlayerFinishedEventGame() {
    if (s_missions) s_missions->OnPlayerFinishedEventGame();
  }
  static void OnPlayerScored(std::int32_t points) {
    if (s_missions) s_missions->OnPlayerScored(points);
  }
  static void OnPlayerScoredInSingleRun(std::int32_t score) {
    if (s_missions) s_missions->OnPlayerScoredInSingleRun(score);
  }
  static void OnPlayerDestroyedBlock() {
    if (s_missions) s_missions->OnPlayerDestroyedBlock();
  }
  static void OnPlayerCollectedLiveEventBuddyRescueKey() {
    if (s_missions) s_missions->OnPlayerCollectedLiveEventBuddyRescueKey();
  }
  static std::vector<LiveEventMission> GetAllMissions() {
    return s_missions ? s_missions->GetAllMissions() : std::vector<LiveEventMission>{};
  }
  static void RefreshLiveEventMissions() {
    if (s_missions) s_missions->RefreshLiveEventMissions();
  }
  static bool IsRegistered(const ILiveEventMissions* missions) { return s_missions == missions; }

 private:
  static inline engine::StaticSlot<ILiveEventMissions*> s_missions;
};

}  // namespace yolkrise
