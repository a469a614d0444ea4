/*
 * Separates the choice of popup, a static function that only reads state, from the routine that
 * shows it and moves the chain on.
 */
#include "events/popups/post_game_challenge_popup_handler.hpp"

#include "core/facades/current_unlocked_skins_facade.hpp"
#include "core/facades/popup_service.hpp"
#include "engine/routine/routine.hpp"
#include "gameplay/facades/daily_challenge_utility.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "gameplay/flow/game_flow_manager.hpp"

namespace yolkrise {

std::optional<std::string> PostGameChallengePopupHandler::PopupAfter(GameType previous, bool skip) {
  if (skip) return std::nullopt;
  if (previous == GameType::DailyChallenge) {
    // Progress must be strictly below the target: 4 of 5 still invites, 5 of 5 does not. Having
    // equipped a skin from the popup also silences the invitation.
    const bool due = DailyChallengeUtility::CurrentProgress() < DailyChallengeUtility::RequiredProgress() &&
                     DailyChallengeUtility::IsEnabled() && !CurrentUnlockedSkinsFacade::DidEquipSkinFromPopup() &&
                     !DailyChallengeUtility::IsUnlockedAllSecretSkins();
    if (due) return kDailyChallengePopup;
  } else if (previous == GameType::LiveEventChallenge) {
    if (!LiveEventService::UnlockedAllRewards() && LiveEventService::IsActive() && LiveEventService::IsAccessible())
      return kBuddyRescuePopup;
  }
  return std::nullopt;
}

engine::Routine PostGameChallengePopupHandler::Handle() {
  if (const auto popup = PopupAfter(GameFlowManager::PreviousGameType(), m_skip)) PopupService::ShowPopupWithName(*popup);
  co_await engine::NextFrame();
  // Reached whether or not a popup was shown; without this call the chain would stop at this step.
  CompleteAndHandleNext();
}

}  // namespace yolkrise
