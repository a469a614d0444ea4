#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/runtime/static_slot.hpp"
#include "core/runtime/static_state.hpp"

namespace yolkrise {

/// The skins newly unlocked until the player has seen them: the ones marked new in the
/// store and the popup queue, both skin keys in unlock order, and the hand-over between an
/// unlock popup's use button and the store.
class ICurrentUnlockedSkins {
 public:
  virtual ~ICurrentUnlockedSkins() = default;
  /// The lists, cleaned of empty entries and of the skin worn now.
  virtual const std::vector<std::string>& CurrentUnlockedSkinIDs() = 0;
  virtual const std::vector<std::string>& SkinIDsForPopupDisplay() = 0;
  virtual void AddSkinToCurrentUnlockedSkins(const std::string& skinKey) = 0;
  virtual void AddSkinToSkinIDsForPopupDisplay(const std::string& skinKey) = 0;
  virtual void RemoveSkinFromSkinIDsForPopupDisplay(const std::string& skinKey) = 0;
  virtual void ClearCurrentUnlockedSkinsList() = 0;
  virtual void ClearSkinIDsForPopupDisplayList() = 0;
  virtual void RemoveSkinsFromCurrentUnlockedSkins(const std::vector<std::string>& skinKeys) = 0;
  virtual const std::string& SelectedSkin() const = 0;
  virtual void SetSelectedSkin(const std::string& skinKey) = 0;
  virtual bool DidEquipSkinFromPopup() const = 0;
  virtual void SetDidEquipSkinFromPopup(bool value) = 0;
};

/// The facade of the current unlocked skins; without a registered handler reads answer
/// none, false or an empty queue and writes do nothing.
class CurrentUnlockedSkinsFacade {
 public:
  static void Register(ICurrentUnlockedSkins* handler) { s_handler = handler; }
  static void Unregister(const ICurrentUnlockedSkins* handler) {
    if (s_handler == handler) s_handler = nullptr;
  }

  static std::optional<std::vector<std::string>> CurrentUnlockedSkinIDs() {
    return s_handler ? std::optional(s_handler->CurrentUnlockedSkinIDs()) : std::nullopt;
  }
  static std::optional<std::vector<std::string>> SkinIDsForPopupDisplay() {
    return s_handler ? std::optional(s_handler->SkinIDsForPopupDisplay()) : std::nullopt;
  }
  static bool IsQueueEmpty() { return !s_handler || s_handler->SkinIDsForPopupDisplay().empty(); }
  static void AddSkinToCurrentUnlockedSkins(const std::string& skinKey) {
    if (s_handler && !skinKey.empty()) s_handler->AddSkinToCurrentUnlockedSkins(skinKey);
  }
  static void AddSkinToSkinIDsForPopupDisplay(const std::string& skinKey) {
    if (s_handler && !skinKey.empty()) s_handler->AddSkinToSkinIDsForPopupDisplay(skinKey);
  }
  static void RemoveSkinFromSkinIDsForPopupDisplay(const std::string& skinKey) {
    if (s_handler) s_handler->RemoveSkinFromSkinIDsForPopupDisplay(skinKey);
  }
  static void ClearCurrentUnlockedSkinsList() {
    if (s_handler) s_handler->ClearCurrentUnlockedSkinsList();
  }
  static void ClearSkinIDsForPopupDisplayList() {
    if (s_handler) s_handler->ClearSkinIDsForPopupDisplayList();
  }
  /// Applies every key the store collected since launch.
  static void RemoveSkinsFromCurrentUnlockedSkins() {
    if (s_handler) s_handler->RemoveSkinsFromCurrentUnlockedSkins(s_skinsToRemove.Get());
  }
  static void AddSkinToRemoveFromCurrentUnlockedSkins(const std::string& skinKey) { s_skinsToRemove.Get().push_back(skinKey); }
  static std::optional<std::string> SelectedSkin() {
    return s_handler ? std::optional(s_handler->SelectedSkin()) : std::nullopt;
  }
  static void SetSelectedSkin(const std::string& skinKey) {
    if (s_handler) s_handler->SetSelectedSkin(skinKey);
  }
  static bool DidEquipSkinFromPopup() { return s_handler && s_handler->DidEquipSkinFromPopup(); }
  static void SetDidEquipSkinFromPopup(bool value) {
    if (s_handler) s_handler->SetDidEquipSkinFromPopup(value);
  }

 private:
  static inline vantrel::runtime::StaticSlot<ICurrentUnlockedSkins*> s_handler;
  static inline vantrel::runtime::StaticState<std::vector<std::string>> s_skinsToRemove;
};

}  // namespace yolkrise
