/*
 * Decides after a finished game whether to offer the event's free game, and runs the dialogue that
 * makes the offer. The chain step calls the check, which records the event in the save, sets the
 * offered flag and shows the popup. The controller reads that flag for its dialogue text, its
 * analytics and the name it hides itself under, so the flag has to be set before the popup
 * appears. The same controller also serves the load-in popup, for which the flag is false.
 */
#include "events/popups/live_event_free_game.hpp"
#include "events/popups/title_banners.hpp"

#include <memory>
#include <string>

#include "core/facades/popup_service.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "engine/routine/routine.hpp"
#include "events/liveevents/live_event.hpp"
#include "events/popups/live_event_popup.hpp"
#include "events/popups/post_game_challenge_popup_handler.hpp"
#include "events/liveevents/yolkrise_live_event.hpp"
#include "events/popups/popup_analytics.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/flow/post_game_chain_steps.hpp"
#include "gameplay/levels/level_progression_service.hpp"

namespace yolkrise {

// The tests run from the player's own progress to the event's age, and the first that fails ends
// the check with nothing saved.
bool LiveEventFreeGameOfferUtility::CheckPromptForFreeGameOffer() {
  if (LevelProgressionService::TotalLevelsFinished() <= 0) return false;
  const YolkriseLiveEvent* event = LiveEventPopupTexts::CurrentEvent();
  if (!event || LiveEventService::UnlockedAllRewards() || s_loadInOnScreen) return false;
  const std::string id = std::to_string(event->ID);
  if (id == SaveFileAccessor::LastEventPlayedID() || id == SaveFileAccessor::LastEventFreeGameTriggerID()) return false;
  // The event must have run for a full week by the server's clock: at 604799 seconds after the
  // start the offer is refused, at 604800 it goes on.
  if (vantrel::live_events::LiveEventClock::ServerNow() - event->StartDate < kOneWeekSeconds) return false;
  // Without its artwork the offer waits for the next normal game.
  if (!LiveEventService::AssetsReady()) return false;
  // Saved before the popup is shown, so the ID test above stops a second offer for this event, in
  // a later run too, whatever the player does with this one.
  SaveFileAccessor::SetLastEventFreeGameTriggerID(id);
  SaveFileAccessor::SaveChanges();
  s_offered = true;
  return PopupService::ShowPopupWithName(kPopupName);
}

engine::Routine LiveEventFreeGameOfferHandler::Handle() {
  // The result is dropped because the chain moves on whether or not an offer was made.
  LiveEventFreeGameOfferUtility::CheckPromptForFreeGameOffer();
  co_await engine::NextFrame();
  CompleteAndHandleNext();
}

void LiveEventFreeGamePopupController::Awake() {
  BasePopupController::Awake();
  if (engine::ui::Button* play = m_play.Get()) play->OnClick().AddListener([this] { OnPlayButtonPressed(); });
  if (engine::ui::Button* close = m_close.Get()) close->OnClick().AddListener([this] { OnCloseButtonPressed(); });
}

void LiveEventFreeGamePopupController::OnEnable() {
  LiveEventFreeGameOfferUtility::SetPopupOpen(true);
  if (BaseTextComponent* dialogue = m_dialogue.Get())
    dialogue->SetLocalisedTextFormat(LiveEventFreeGameOfferUtility::Offered() ? kDialogueOffer : kDialogueLoadIn, {});
  if (BaseTextComponent* name = m_name.Get()) name->SetLocalisedTextFormat(kSpeaker, {});
}

void LiveEventFreeGamePopupController::OnDestroy() {
  LiveEventFreeGameOfferUtility::SetPopupOpen(false);
  BasePopupController::OnDestroy();
}

void LiveEventFreeGamePopupController::ReportAction(std::string_view action) {
  // Offered after a game it reports as the free game; opened from the greeting, as the greeting.
  if (LiveEventFreeGameOfferUtility::Offered())
    PopupAnalytics::FreeGamePopupAction(action);
  else
    PopupAnalytics::LoadInPopupAction(action);
}

const char* LiveEventFreeGamePopupController::ShownAs() const {
  // Hiding goes by popup name, so both buttons need the name this controller was opened under.
  return LiveEventFreeGameOfferUtility::Offered() ? LiveEventFreeGameOfferUtility::kPopupName
                                                  : LiveEventFreeGameOfferUtility::kLoadInPopupName;
}

void LiveEventFreeGamePopupController::OnPlayButtonPressed() {
  ReportAction(PopupAnalytics::kPlay);
  // The free game needs no advert: it starts at once, and the dialogue goes.
  PopupService::HidePopupWithName(ShownAs(), false);
  GameFlowManager::HandleEventChallengeStart(false);
}

void LiveEventFreeGamePopupController::OnCloseButtonPressed() {
  ReportAction(PopupAnalytics::kClose);
  PopupService::HidePopupWithName(ShownAs(), false);
}

void InstallLiveEventPopupSteps() {
  InstallTitleBanners();
  // Each call of the factory makes a new handler. Its bool is ignored, as pending coins do not
  // hold this offer back.
  PostGameChainSteps::Install(PostGameStep::LiveEventFreeGameOfferHandler,
                              [](bool) { return std::make_shared<LiveEventFreeGameOfferHandler>(); });
  // Coins of a reward still to fly on the title hold the invitation back.
  PostGameChainSteps::Install(PostGameStep::PostGameChallengePopupHandler, [](bool pendingCoinRewardAnimation) {
    return std::make_shared<PostGameChallengePopupHandler>(pendingCoinRewardAnimation);
  });
}

}  // namespace yolkrise
