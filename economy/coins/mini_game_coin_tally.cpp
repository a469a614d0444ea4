/*
 * Remembers the saved balance when a level starts, reports the difference when it completes, and
 * then resets so that the next start counts again.
 */
#include "economy/coins/mini_game_coin_tally.hpp"

#include "core/facades/skin_progression_service.hpp"
#include "core/facades/skin_unlock_progress_tracker.hpp"
#include "core/persistence/save_file_accessor.hpp"

namespace yolkrise {

void MiniGameCoinTally::ProcessStartLevel() {
  if (m_isTracking) return;
  m_startBalance = SaveFileAccessor::CoinCount();
  m_isTracking = true;
}

void MiniGameCoinTally::ProcessLevelComplete() {
  if (!m_isTracking) return;
  // 120 coins at the start and 165 now give 45.
  const std::int32_t earned = SaveFileAccessor::CoinCount() - m_startBalance;
  SkinProgressionService::EnableProgression(true);
  SkinUnlockProgressTracker::AddMiniGameEarnedCoins(earned);
  m_startBalance = 0;
  m_isTracking = false;
}

}  // namespace yolkrise
