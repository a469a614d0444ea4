#pragma once

#include <cstdint>

#include "engine/routine/routine.hpp"

namespace vantrel::runtime {

/// Declared start-up orders, lowest first. A component that declares none sorts after
/// every order of 49 or less and before every order of 50 or more.
enum class InitializationOrderEnum : std::int32_t {
  Security = 1,
  Persistence = 2,
  ResetManager = 3,
  InteriorManager = 48,
  Ads = 49,
  Default = 49,
  ScoreManager = 50,
  DaysOfPlayingManager = 51,
  CoinManager = 52,
  DailyChallengeManager = 53,
  LiveEventManager = 54,
  Analytics = 55,
  UserConsent = 56,
  SkinDatabaseManager = 57,
  SkinUnlockRuleDatabaseManager = 58,
  SkinProgressionManager = 59,
  LimitedRVSkinsManager = 60,
  RemoteSkinsManager = 61,
  LevelTheme = 62,
  SlotMachineManager = 63,
  AppInactivityTracker = 64,
  DailyChallengeBuddyRescueManager = 65,
  ApplicationVersionChangeManager = 100,
};

/// A component that takes part in start-up: the game manager runs its initialise
/// routine to its end before the next component begins.
class IGameComponent {
 public:
  virtual ~IGameComponent() = default;
  virtual engine::Routine InitialiseComponent() = 0;
};

/// Optional beside `IGameComponent`: declares where the component sorts at start-up.
class IOrderedGameComponent {
 public:
  virtual ~IOrderedGameComponent() = default;
  virtual InitializationOrderEnum InitializationOrder() const = 0;
};

}  // namespace vantrel::runtime
