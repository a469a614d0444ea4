/*
 * Runs a share from its request to its close. Each request first configures its share data and
 * then starts DisplayShareUI, which swaps the share screen in, hides the banner adverts and awaits
 * the setup. Both ways out tell ShareManager and show the banners again, then choose the next
 * screen from the game state and type.
 */
#include "gameplay/flow/share_flow.hpp"

#include "core/facades/ads_manager.hpp"
#include "core/facades/skin_unlock_progress_tracker.hpp"
#include "core/save/score_data.hpp"
#include "core/startup/game_context.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/flow/player_death_flow.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/score/score_utility.hpp"

namespace yolkrise {

void ShareFlow::HandleShareBestScore() {
  const ScoreData* classic = ScoreUtility::ClassicScore();
  // Without a classic score the shared best score is 0.
  ShareManager::ConfigureBestScoreShareData(classic ? classic->HighScore() : 0);
  GameContext::StaticStartRoutine(DisplayShareUI(ShareType::BestScore));
}

void ShareFlow::HandleShareLeaderboardScore(std::string_view rank, std::string_view score) {
  ShareManager::ConfigureLeaderboardShareData(rank, score);
  GameContext::StaticStartRoutine(DisplayShareUI(ShareType::Leaderboard));
  SkinUnlockProgressTracker::ShareLeaderboardScore();
}

void ShareFlow::HandleShareRoomComplete() {
  ShareManager::ConfigureRoomCompleteShareData();
  GameContext::StaticStartRoutine(DisplayShareUI(ShareType::RoomComplete));
}

engine::Routine ShareFlow::DisplayShareUI(ShareType type) {
  // A finished room is shared from the interior rooms screen, a score from the game over.
  // Without a share screen the screen shown stays, with its controls.
  const UIType from = type == ShareType::RoomComplete ? UIType::InteriorRoomsUI : UIType::GameOver;
  IGameUI* ui = GameFlowManager::GameUI();
  // Leaving here comes before the share type is set or the banners are hidden, so a failed swap
  // has nothing to undo.
  if (!ui || !ui->SwapUI(from, UIType::Share)) co_return;
  ShareManager::SetCurrentShareType(type);
  vantrel::ads::AdsManager::ToggleBannerAdsVisibility(false);
  co_await ShareManager::SetupUI();
}

void ShareFlow::HandleShareBestScoreClosing() {
  ShareManager::HandleShareUIClosing();
  vantrel::ads::AdsManager::ToggleBannerAdsVisibility(true);
  // The death state is tested before the game type, so a share closed after a death restarts even
  // in an interior game. The hide at the end runs in every case.
  if (GameStateUtility::IsInDeathState()) {
    // Sharing from the game over: the level starts again when the share closes.
    PlayerDeathFlow::HandleRestartButtonPressed();
  } else if (CurrentGameType() == GameType::Interior) {
    if (IGameUI* ui = GameFlowManager::GameUI()) ui->SwapUI(UIType::Share, UIType::InteriorRoomsUI);
  }
  if (IGameUI* ui = GameFlowManager::GameUI()) ui->HideUI(UIType::Share);
}

void ShareFlow::HandleShareCancelled() {
  IGameUI* ui = GameFlowManager::GameUI();
  // Outside the death state a cancel ends like a finished share, which takes an interior game back
  // to its rooms.
  if (!ui || !GameStateUtility::IsInDeathState()) {
    HandleShareBestScoreClosing();
    return;
  }
  ShareManager::HandleShareUIClosing();
  vantrel::ads::AdsManager::ToggleBannerAdsVisibility(true);
  // If the swap back fails, the share screen is still hidden rather than left on top.
  if (!ui->SwapUI(UIType::Share, UIType::GameOver)) ui->HideUI(UIType::Share);
}

}  // namespace yolkrise
