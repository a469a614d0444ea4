#pragma once

#include <cstdint>
#include <optional>

#include "core/utility/stopwatch_timer.hpp"
#include "gameplay/facades/analytics_game_data_service.hpp"

namespace yolkrise {

/// The analytics' game statistics behind `AnalyticsGameDataService`: the game count kept in
/// the analytics persistence file (read once, then cached), the games played today, the
/// stopwatch of the current game, which counts the engine's unscaled time, and the session
/// record of the same file (sessions, the first launch, the last session's end).
class AnalyticsGameDataAdapter final : public IAnalyticsGameData {
 public:
  /// Registers a fresh adapter with the facade (a new run of the game starts one).
  static void Install();
  static void Uninstall();

  void CountGameStart() override;
  std::int32_t GameCount() const override;
  void SetGameCount(std::int32_t count) override;
  std::int32_t GamesPlayedToday() const override;
  std::int32_t CurrentGameDuration() const override;

  std::int32_t SessionCount() const override;
  void SetSessionCount(std::int32_t count) override;
  bool IsFirstLaunchFlagged() const override;
  void SetFirstLaunchFlagged() override;
  bool IsForceQuitFlagged() const override;
  float ForceQuitSessionTime() const override;
  void SaveForceQuitFlag(bool flagged, float sessionMinutes) override;

 private:
  static constexpr std::int32_t kNotRead = -1;
  mutable std::int32_t m_gameCountCache = kNotRead;
  std::optional<vantrel::runtime::StopwatchTimer> m_gameStopwatch;
};

}  // namespace yolkrise
