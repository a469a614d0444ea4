/*
 * Runs the title popups as steps of a handler chain. A step makes its check or shows its popup,
 * then passes control on with CompleteAndHandleNext; until that call the chain does not move on
 * from it. InstallTitlePopupSteps registers a factory for each step, and a fresh handler is made
 * whenever a factory is called.
 */
#include "ui/chains/title_popup_steps.hpp"

#include <memory>
#include <string>

#include "core/facades/app_inactivity_utility.hpp"
#include "core/facades/load_in_popup_utility.hpp"
#include "core/facades/popup_service.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "gameplay/facades/daily_challenge_utility.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "gameplay/flow/post_game_chain_steps.hpp"
#include "gameplay/game_state/game_state_utility.hpp"

namespace yolkrise {

engine::Routine ReturnUserRewardStep::Handle() {
  AppInactivityUtility::ToggleReturnUserRewardPopup();
  // In a mini game this step does not hand on to the next one.
  if (CurrentGameType() != GameType::MiniGame) CompleteAndHandleNext();
  co_await engine::NextFrame();
}

// True only when this call put the popup up. The early returns mark nothing as shown, so a later
// run checks again.
bool LoadInPopupStep::ShowLiveEventLoadInPopupIfNeeded() {
  if (!LiveEventService::IsActive() || LoadInPopupUtility::DidShowLoadInPopup()) return false;
  const auto event = LiveEventService::CurrentEventID();
  const ::yolkrise::LevelProgressionData* progress = SaveFileAccessor::LevelProgressionData();
  // The player must have finished at least one level, and the event's assets must be ready.
  if (!event || !progress || progress->TotalLevelsFinished <= 0 || !LiveEventService::AssetsReady()) return false;
  // The saved id is text, so event 12 is compared as "12". An event already played, or one a week
  // in, gets no popup.
  if (SaveFileAccessor::LastEventPlayedID() == std::to_string(*event) || LiveEventService::IsEventOneWeekIn()) return false;
  // Marked shown only once it is: a popup that could not be made is tried again later.
  if (!PopupService::ShowPopupWithName(kPopupName)) return false;
  LoadInPopupUtility::SetDidShowLoadInPopupForCurrentSesion(true);
  LoadInPopupUtility::SetDidShowLoadInPopup(true);
  return true;
}

engine::Routine LoadInPopupStep::Handle() {
  // The result is not used: the chain goes on whether or not a popup was shown.
  ShowLiveEventLoadInPopupIfNeeded();
  co_await engine::NextFrame();
  CompleteAndHandleNext();
}

engine::Routine DailyLiveEventPopupStep::Handle() {
  if (LiveEventDailyDisplayService::CanShowToday()) LiveEventDailyDisplayService::ShowDailyLiveEventPopup();
  co_await engine::NextFrame();
  CompleteAndHandleNext();
}

engine::Routine LiveEventReminderPromptStep::Handle() {
  LiveEventReminderUtility::CheckPromptForReminder();
  co_await engine::NextFrame();
  CompleteAndHandleNext();
}

engine::Routine SkinPreviewExpiryStep::Handle() {
  DailyChallengeUtility::ToggleSkinPreviewExpiryUI();
  // Hands on before the frame's wait, so the next step is not held back by it.
  CompleteAndHandleNext();
  co_await engine::NextFrame();
}

void InstallTitlePopupSteps() {
  auto install = [](PostGameStep step, auto make) {
    // The factory is captured by value because it is called after this function has returned. Its
    // bool argument makes no difference to these steps.
    PostGameChainSteps::Install(step, [make](bool) -> std::shared_ptr<vantrel::runtime::IChainHandler> { return make(); });
  };
  install(PostGameStep::ReturnUserRewardStep, [] { return std::make_shared<ReturnUserRewardStep>(); });
  install(PostGameStep::LoadInPopupStep, [] { return std::make_shared<LoadInPopupStep>(); });
  install(PostGameStep::DailyLiveEventPopupStep, [] { return std::make_shared<DailyLiveEventPopupStep>(); });
  install(PostGameStep::LiveEventReminderPromptStep, [] { return std::make_shared<LiveEventReminderPromptStep>(); });
  install(PostGameStep::SkinPreviewExpiryStep, [] { return std::make_shared<SkinPreviewExpiryStep>(); });
}

}  // namespace yolkrise
