#include "economy/skins/skin_unlock_popup_handler.hpp"

#include <algorithm>

#include "core/facades/current_unlocked_skins_facade.hpp"
#include "core/facades/interior_room_rewards.hpp"
#include "core/facades/popup_service.hpp"
#include "core/skins/skin_unlock_rule_service.hpp"
#include "economy/skins/skin_unlock_popup_controller.hpp"
#include "engine/log/log.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/levels/level_progression_service.hpp"

namespace yolkrise {

engine::Routine SkinUnlockPopupHandler::Handle() {
  ProcessQueue();
  co_await engine::NextFrame();
}

void SkinUnlockPopupHandler::ProcessQueue() {
  if (LevelProgressionService::TotalLevelsFinished() <= 0 || InteriorUtility::IsOptInPopupShowing()) return;
  if (!CurrentUnlockedSkinsFacade::IsQueueEmpty()) {
    ShowNextSkin();
    return;
  }
  PopupService::HidePopupWithName(SkinUnlockPopupController::kPopupName, false);
  CompleteAndHandleNext();
}

void SkinUnlockPopupHandler::ShowNextSkin() {
  // The queue outlives restarts and may name a skin whose rule is not loaded (a remote skin,
  // a removed rule): such a key is dropped, logged, and the next one shown.
  while (!CurrentUnlockedSkinsFacade::IsQueueEmpty()) {
    const std::string key = TakeNextSkinID();
    if (!SkinUnlockRuleService::FindRuleWithReward(key)) {
      engine::Log::Warning("Skin unlock popup: no rule rewards the queued skin '" + key + "'; dropped");
      continue;
    }
    // Without the event's own popup its last skin is announced like any other.
    if (LiveEventService::CurrentEventID() && LiveEventService::CurrentEventHasSkinID(key) &&
        LiveEventService::CurrentEventHasAllSkinsUnlocked() && PopupService::ShowPopupWithName("LiveEventComplete")) {
      GameFlowManager::FadeOutCurrentUIGraphicElements();
      return;
    }
    if (ShowSkinUnlockPopup(key)) return;
  }
  ProcessQueue();
}

std::string SkinUnlockPopupHandler::TakeNextSkinID() {
  const std::vector<std::string> queue = CurrentUnlockedSkinsFacade::SkinIDsForPopupDisplay().value_or(std::vector<std::string>{});
  if (queue.empty()) return {};
  std::string key = queue.front();
  if (LiveEventService::CurrentEventID()) {
    const auto eventSkin = std::find_if(queue.begin(), queue.end(), LiveEventService::CurrentEventHasSkinID);
    if (eventSkin != queue.end()) key = *eventSkin;
  }
  CurrentUnlockedSkinsFacade::RemoveSkinFromSkinIDsForPopupDisplay(key);
  return key;
}

bool SkinUnlockPopupHandler::ShowSkinUnlockPopup(const std::string& skinKey) {
  engine::ui::Popup* popup = PopupService::GetPopup(SkinUnlockPopupController::kPopupName);
  auto* controller = popup ? popup->GetGameObject().GetComponent<SkinUnlockPopupController>() : nullptr;
  if (!controller) {
    // Nothing to press would ever hand the chain on: the skin is dropped and the chain goes on.
    engine::Log::Warning("Skin unlock popup: no popup to announce '" + skinKey + "'; the chain goes on");
    return false;
  }
  controller->SetSkinID(skinKey);
  controller->SetSkinDetails();
  m_controller = controller;
  // The popup's buttons keep the step alive until they are unsubscribed or the popup goes.
  std::shared_ptr<SkinUnlockPopupHandler> step = shared_from_this();
  controller->OkButtonPressed().Add([step] {
    if (auto* shown = step->m_controller.Get()) CurrentUnlockedSkinsFacade::RemoveSkinFromSkinIDsForPopupDisplay(shown->SkinID());
    step->Unsubscribe();
    step->ProcessQueue();
  });
  controller->CloseButtonPressed().Add([step] {
    CurrentUnlockedSkinsFacade::ClearSkinIDsForPopupDisplayList();
    step->Unsubscribe();
  });
  PopupService::ShowCreatedPopup(popup, false);
  GameFlowManager::FadeOutCurrentUIGraphicElements();
  return true;
}

void SkinUnlockPopupHandler::Unsubscribe() {
  if (auto* controller = m_controller.Get()) {
    controller->OkButtonPressed() = {};
    controller->CloseButtonPressed() = {};
  }
  m_controller = nullptr;
}

}  // namespace yolkrise
