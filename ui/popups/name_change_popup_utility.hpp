#pragma once

#include <optional>
#include <string>

#include "core/runtime/static_slot.hpp"

namespace yolkrise {

/// What the name-change manager offers.
class INameChangePopupManager {
 public:
  virtual ~INameChangePopupManager() = default;
  virtual std::string GetPlayerName() = 0;
  virtual void ShowNameChangePopup() = 0;
};

/// The player-name facade: the current name and the name-change popup. Answers no name and
/// shows nothing while no manager is registered.
class NameChangePopupUtility {
 public:
  /// The manager registers itself at start-up; null unregisters it.
  static void Register(INameChangePopupManager* manager) { s_manager = manager; }
  static std::optional<std::string> GetPlayerName() {
    if (!s_manager) return std::nullopt;
    return s_manager->GetPlayerName();
  }
  static void ShowNameChangePopup() {
    if (s_manager) s_manager->ShowNameChangePopup();
  }

 private:
  static inline vantrel::runtime::StaticSlot<INameChangePopupManager*> s_manager;
};

}  // namespace yolkrise
