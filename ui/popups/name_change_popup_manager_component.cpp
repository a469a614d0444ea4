/*
 * Keeps the player's name in memory, backed by the save file, and runs the name-change popup
 * around it. ShowNameChangePopup fills the field and subscribes to the popup's two events;
 * confirming saves the new name, and both confirming and cancelling then announce the name and
 * close the popup. m_controller is set while this component is subscribed, which keeps the
 * handlers from being added twice.
 */
#include "ui/popups/name_change_popup_manager_component.hpp"

#include "core/facades/popup_service.hpp"
#include "core/facades/skin_unlock_progress_tracker.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "engine/log/log.hpp"
#include "ui/popups/player_name_changed_event.hpp"

namespace yolkrise {

namespace {
using ConfirmHandler = NameChangePopupController::ConfirmEvent::Handler;
using CloseHandler = NameChangePopupController::CloseEvent::Handler;
}  // namespace

engine::Routine NameChangePopupManagerComponent::InitialiseComponent() {
  NameChangePopupUtility::Register(this);
  co_return;
}

void NameChangePopupManagerComponent::OnDestroy() {
  // The handlers are bound to this object, so they must be removed from a popup that outlives it.
  if (NameChangePopupController* controller = m_controller.Get()) Unsubscribe(*controller);
  NameChangePopupUtility::Register(nullptr);
}

const std::string& NameChangePopupManagerComponent::PlayerName() {
  if (m_playerName.empty()) SetPlayerName(std::string(NameChangePopupController::kDefaultName));
  return m_playerName;
}

void NameChangePopupManagerComponent::SetPlayerName(std::string name) {
  m_playerName = std::move(name);
  m_cached = true;
  SaveFileAccessor::SetPlayerName(m_playerName);
  SaveFileAccessor::SaveChanges();
}

std::string NameChangePopupManagerComponent::GetPlayerName() {
  // m_cached tells a name not yet read from one read as empty. An empty saved name passes through
  // PlayerName(), which replaces it with "Player" and saves that, so later calls find it in place.
  if (!m_cached) {
    m_playerName = SaveFileAccessor::PlayerName();
    m_cached = true;
  }
  return PlayerName();
}

void NameChangePopupManagerComponent::ShowNameChangePopup() {
  auto* shown = PopupService::ShowPopupWithName<NameChangePopupController>(NameChangePopupController::kPopupName);
  // Already open: the show does nothing, and the open popup's field is refreshed instead.
  NameChangePopupController* controller = shown ? shown : m_controller.Get();
  if (!controller) {
    engine::Log::Warning("The \"NameChange\" popup did not show");
    return;
  }
  controller->SetNameText(NameChangePopupUtility::GetPlayerName().value_or(""));
  // Subscribes only when no live controller is held. A second call while the popup is open skips
  // this; otherwise one confirm would run the handler twice.
  if (!m_controller.Get()) {
    m_controller = engine::Ref<NameChangePopupController>(controller);
    Subscribe(*controller);
  }
}

void NameChangePopupManagerComponent::Subscribe(NameChangePopupController& controller) {
  controller.ConfirmButtonPressed().Add(ConfirmHandler::Bind<&NameChangePopupManagerComponent::HandleNameConfirmed>(this));
  controller.CloseButtonPressed().Add(CloseHandler::Bind<&NameChangePopupManagerComponent::HandleNameChangeClosed>(this));
}

void NameChangePopupManagerComponent::Unsubscribe(NameChangePopupController& controller) {
  // Removal needs the same method and object as in Subscribe, so the two methods must be changed
  // together.
  controller.ConfirmButtonPressed().Remove(ConfirmHandler::Bind<&NameChangePopupManagerComponent::HandleNameConfirmed>(this));
  controller.CloseButtonPressed().Remove(CloseHandler::Bind<&NameChangePopupManagerComponent::HandleNameChangeClosed>(this));
}

void NameChangePopupManagerComponent::HandleNameConfirmed(const std::string& name) {
  // The name is stored first because FinishNameChange announces whatever PlayerName() returns; in
  // the other order observers would receive the old name.
  SetPlayerName(name);
  FinishNameChange();
  SkinUnlockProgressTracker::ChangePlayerName();
}

void NameChangePopupManagerComponent::HandleNameChangeClosed() { FinishNameChange(); }

void NameChangePopupManagerComponent::FinishNameChange() {
  // After a cancel this announces the unchanged name.
  PlayerNameChangedEvent::NotifyObservers(PlayerName());
  ClosePopup();
}

void NameChangePopupManagerComponent::ClosePopup() {
  if (NameChangePopupController* controller = m_controller.Get()) Unsubscribe(*controller);
  // Emptied so that the next ShowNameChangePopup subscribes again.
  m_controller = {};
  PopupService::HidePopupWithName(NameChangePopupController::kPopupName, false);
}

}  // namespace yolkrise
