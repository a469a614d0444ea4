/*
 * Builds two short handler chains that both end by letting the title screen take touches, one led
 * by the advert step and the other by a pause. A step hands on by calling CompleteAndHandleNext,
 * so one that returns earlier leaves the rest of its chain unrun.
 */
#include "gameplay/flow/level_begin_steps.hpp"

#include "core/facades/ads_manager.hpp"
#include "core/facades/remote_skins_utility.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "gameplay/flow/scene_screens.hpp"
#include "gameplay/screens/title_screen_view.hpp"

namespace yolkrise {

engine::Routine LevelBeginAdStep::Handle() {
  if (vantrel::ads::AdsManager::DidBeginLevel()) co_await engine::WaitForSeconds{kAfterInterstitialSeconds};
  // Waited for outside the condition, so the refreshes below stay out of the frame in which the
  // step began even when no interstitial showed.
  co_await engine::NextFrame();
  LiveEventService::RefreshLiveEventState();
  RemoteSkinsUtility::RefreshRemoteSkins();
  CompleteAndHandleNext();
}

engine::Routine TitleInteractableStep::Handle() {
  TitleScreenView* title = TitleScreen();
  if (!title || !title->IsActiveAndEnabled()) co_return;
  title->SetInteractable(m_interactable);
  co_await engine::NextFrame();
  CompleteAndHandleNext();
}

engine::Routine DelayStep::Handle() {
  co_await engine::WaitForSeconds{m_seconds};
  CompleteAndHandleNext();
}

std::vector<std::shared_ptr<vantrel::runtime::IChainHandler>> LevelBeginSteps::Create() {
  return {std::make_shared<LevelBeginAdStep>(), std::make_shared<TitleInteractableStep>(true)};
}

std::vector<std::shared_ptr<vantrel::runtime::IChainHandler>> DelayedTitleReEnableSteps::Create() {
  return {std::make_shared<DelayStep>(kDelaySeconds), std::make_shared<TitleInteractableStep>(true)};
}

}  // namespace yolkrise
