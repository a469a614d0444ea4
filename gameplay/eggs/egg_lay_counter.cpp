/*
 * Passes one laid egg on to the separate tallies; three are updated on every call, the mission
 * service only in its own game type.
 */
#include "gameplay/eggs/egg_lay_counter.hpp"

#include "core/facades/live_event_mission_service.hpp"
#include "core/facades/skin_unlock_progress_tracker.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "gameplay/facades/analytics_game_data_service.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "engine/math/saturating.hpp"

namespace yolkrise {

void EggLayCounter::Increment() {
  // Saturates, so a total at its maximum stays there instead of wrapping round.
  SaveFileAccessor::SetTotalLayedEggCount(engine::SaturatingIncrement(SaveFileAccessor::TotalLayedEggCount()));
  SkinUnlockProgressTracker::LayEgg();
  ++AnalyticsGameDataService::AnalyticsGameData().EggsLaid;
  if (CurrentGameType() == GameType::LiveEventChallenge) LiveEventMissionService::OnPlayerLayEgg();
}

}  // namespace yolkrise
