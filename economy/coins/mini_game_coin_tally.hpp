#pragma once

#include <cstdint>

#include "core/facades/mini_game_coin_tracker.hpp"

namespace yolkrise {

/// How many coins one mini-game level earned, in any way (pick-ups, rewarded videos): the
/// saved balance at its end minus the one at its first start. Reported to the skin-unlock
/// rules, with skin progression switched back on.
class MiniGameCoinTally final : public IMiniGameCoinTracker {
 public:
  /// The first start of a level counts; a second one before its end changes nothing.
  void ProcessStartLevel() override;
  /// Nothing without a start.
  void ProcessLevelComplete() override;

  bool IsTracking() const { return m_isTracking; }

 private:
  bool m_isTracking = false;
  std::int32_t m_startBalance = 0;
};

}  // namespace yolkrise
