#pragma once

#include <string>

#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"
#include "ui/popups/name_change_popup_controller.hpp"
#include "ui/popups/name_change_popup_utility.hpp"

namespace yolkrise {

/// The player's display name: read from the save data ("Player" when there is none), changed
/// through the "NameChange" popup, saved, announced with `PlayerNameChangedEvent` and counted
/// for the name-change skin rules. Registered with `NameChangePopupUtility` at start-up.
class NameChangePopupManagerComponent final : public vantrel::runtime::VantrelBehaviour,
                                              public vantrel::runtime::IGameComponent,
                                              public INameChangePopupManager {
  ENGINE_COMPONENT("NameChangePopupManagerComponent")
 public:
  engine::Routine InitialiseComponent() override;

  /// The cached name; an empty one first becomes "Player" (and is saved).
  const std::string& PlayerName();
  /// Caches and saves the name.
  void SetPlayerName(std::string name);

  std::string GetPlayerName() override;
  /// Shows the popup with the current name in its field. While it is open a second call
  /// only refreshes the field; when it does not show, nothing happens (logged).
  void ShowNameChangePopup() override;

 protected:
  void OnDestroy() override;

 private:
  void HandleNameConfirmed(const std::string& name);
  void HandleNameChangeClosed();
  void FinishNameChange();
  void ClosePopup();
  void Subscribe(NameChangePopupController& controller);
  void Unsubscribe(NameChangePopupController& controller);

  std::string m_playerName;
  bool m_cached = false;
  engine::Ref<NameChangePopupController> m_controller;
};

}  // namespace yolkrise
