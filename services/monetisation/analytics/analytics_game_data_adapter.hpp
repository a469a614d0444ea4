#pragma once

#include <cstdint>
#include <optional>

#include "core/utility/stopwatch_timer.hpp"
#include "gameplay/facades/analytics_game_data_service.hpp"

namespace yolkrise {

/// The analytics' game statistics behind `AnalyticsGameDataService`: the game count kept in
/// the analytics persistence file (read once, then cached), the games played today, and the
/// stopwatch of the current game, which counts the engine's unscaled time.
class AnalyticsGameDataAdapter final : public IAnalyticsGameData {
 public:
  /// Registers a fresh adapter with the facade (a new run of the game starts one).
  static void Install();
  static void Uninstall();

  void CountGameStart() override;
  std::int32_t GameCount() override;
  void SetGameCount(std::int32_t count) override;
  std::int32_t CurrentGameDuration() const override;

 private:
  static constexpr std::int32_t kNotRead = -1;
  std::int32_t m_gameCountCache = kNotRead;
  std::optional<vantrel::runtime::StopwatchTimer> m_gameStopwatch;
};

}  // namespace yolkrise
