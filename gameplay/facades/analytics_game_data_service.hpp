#pragma once

#include <cstdint>

#include "core/facades/days_of_playing_manager.hpp"
#include "core/runtime/static_slot.hpp"
#include "gameplay/game_state/game_type.hpp"
#include "gameplay/game_state/ui_type.hpp"
#include "gameplay/stats/level_run_stats.hpp"

namespace yolkrise {

/// What the analytics' game data service does when a game starts: counts the game (in
/// total and today) and restarts its game stopwatch; and the counts it keeps.
class IAnalyticsGameData {
 public:
  virtual ~IAnalyticsGameData() = default;
  virtual void CountGameStart() = 0;

  /// The statistics the analytics events carry.
  /// Games started since install.
  virtual std::int32_t GameCount() const { return 0; }
  virtual void SetGameCount(std::int32_t /*count*/) {}
  virtual std::int32_t GamesPlayedToday() const { return 0; }
  /// The seconds part (0 to 59) of the current game's time.
  virtual std::int32_t CurrentGameDuration() const { return 0; }

  /// The analytics session record: sessions since install, whether the first launch was
  /// reported, and whether the last session ended in the background (with its minutes).
  virtual std::int32_t SessionCount() const { return 0; }
  virtual void SetSessionCount(std::int32_t /*count*/) {}
  virtual bool IsFirstLaunchFlagged() const { return false; }
  virtual void SetFirstLaunchFlagged() {}
  virtual bool IsForceQuitFlagged() const { return false; }
  virtual float ForceQuitSessionTime() const { return 0.0f; }
  virtual void SaveForceQuitFlag(bool /*flagged*/, float /*sessionMinutes*/) {}
};

/// The analytics game data as far as the gameplay uses it. The run statistics record and
/// the analytics' own copy of the game type live here for the whole application, so the
/// gameplay can write them whether or not the analytics are present; the counting of
/// games is forwarded to the registered service.
class AnalyticsGameDataService {
 public:
  /// The analytics register their service; null unregisters it.
  static void Register(IAnalyticsGameData* service) { s_service = service; }


  /// The single record of the current run's statistics.
  static LevelRunStats& AnalyticsGameData() { return s_stats; }

  /// The game type as the analytics attributes report it; the game flow writes it with its own.
  static GameType CurrentGameType() { return s_gameType; }
  static void SetGameType(GameType type) { s_gameType = type; }

  /// The screen the scene last showed, for the analytics' screen attribute.
  static UIType CurrentScreen() { return s_currentScreen; }
  static void SetCurrentScreen(UIType screen) { s_currentScreen = screen; }

  /// The statistics of the registered service; 0 (and no saving) without one.
  static std::int32_t GameCount() { return s_service ? s_service->GameCount() : 0; }
  static void SetGameCount(std::int32_t count) {
    if (s_service) s_service->SetGameCount(count);
  }
  static std::int32_t GamesPlayedToday() { return s_service ? s_service->GamesPlayedToday() : 0; }
  static std::int32_t CurrentGameDuration() { return s_service ? s_service->CurrentGameDuration() : 0; }
  static std::int32_t DaysOfPlaying() { return vantrel::analytics::DaysOfPlayingManager::DaysOfPlaying(); }
  static std::int32_t SessionCount() { return s_service ? s_service->SessionCount() : 0; }
  static void SetSessionCount(std::int32_t count) {
    if (s_service) s_service->SetSessionCount(count);
  }
  static bool IsFirstLaunchFlagged() { return s_service && s_service->IsFirstLaunchFlagged(); }
  static void SetFirstLaunchFlagged() {
    if (s_service) s_service->SetFirstLaunchFlagged();
  }
  static bool IsForceQuitFlagged() { return s_service && s_service->IsForceQuitFlagged(); }
  static float ForceQuitSessionTime() { return s_service ? s_service->ForceQuitSessionTime() : 0.0f; }
  static void SaveForceQuitFlag(bool flagged, float sessionMinutes) {
    if (s_service) s_service->SaveForceQuitFlag(flagged, sessionMinutes);
  }

  /// A game starts: it is counted, then the run statistics begin afresh.
  static void GameDidStart() {
    if (s_service) s_service->CountGameStart();
    s_stats.Clear();
  }

  /// Back to the state at launch.
  static void Reset() {
    s_stats = LevelRunStats{};
    s_gameType = GameType::Unset;
    s_currentScreen = UIType::Title;
    s_service = nullptr;
  }

 private:
  static inline vantrel::runtime::StaticSlot<IAnalyticsGameData*> s_service;
  static inline LevelRunStats s_stats;
  static inline GameType s_gameType = GameType::Unset;
  static inline UIType s_currentScreen = UIType::Title;
};

}  // namespace yolkrise
