#pragma once

#include <string>

#include "core/facades/log_manager.hpp"
#include "core/runtime/static_slot.hpp"
#include "engine/object/game_object.hpp"

namespace engine::ui {
class Popup;
}

namespace yolkrise {

/// What the UI shell's popup manager offers the core: popups shown, hidden and looked up by
/// name, with a registry of those shown by name.
class IPopupManager {
 public:
  virtual ~IPopupManager() = default;
  /// The first call of the run clears the registry and the package's database; later ones do nothing.
  virtual void Init() = 0;
  /// Clears the registry.
  virtual void Deinit() = 0;
  /// Shows the popup of that name, registered under it; its object, or none when nothing
  /// was shown (no such popup, already showing, destroyed with its scene).
  virtual engine::GameObject* ShowNamedPopup(const std::string& /*name*/, bool /*instant*/) { return nullptr; }
  /// Hides the popup of that name; when no popup shown by name is left the screen fades in.
  virtual void HidePopupWithName(const std::string& /*name*/, bool /*instant*/) {}
  /// Hides every registered popup at once and empties the registry (the scene is being left).
  virtual void ClearPopupDictionary() {}
  /// A new instance of the named popup, neither registered nor shown; none when there is no such popup.
  virtual engine::ui::Popup* GetPopup(const std::string& /*name*/) { return nullptr; }
  /// Shows a popup made by `GetPopup`, outside the registry.
  virtual void ShowCreatedPopup(engine::ui::Popup* /*popup*/, bool /*instant*/) {}
  /// Whether the popup of that name was shown by name and is still on screen.
  virtual bool IsShownByName(const std::string& /*name*/) const { return false; }
};

/// The popup facade of the UI shell. Forwards to the registered popup manager and does
/// nothing (showing nothing, answering none) while none is registered. Shows by name are
/// reported to analytics before they are tried, so a show that does nothing is counted too.
class PopupService {
 public:
  /// The UI shell registers its manager; null unregisters it.
  static void Register(IPopupManager* manager) { s_manager = manager; }

  /// Called once start-up is complete.
  static void Init() {
    if (s_manager) s_manager->Init();
  }
  /// Called when the game manager goes away.
  static void Deinit() {
    if (s_manager) s_manager->Deinit();
  }
  /// Shows the popup; true when it is on screen afterwards (shown now or already showing).
  /// A caller that sets flags or waits for the popup does so only on true, so a popup that
  /// cannot be shown (no link asset, no template) leaves nothing waiting for it.
  static bool ShowPopupWithName(const std::string& name) {
    LogManager::HandlePopupShow(name);
    if (!s_manager) return false;
    return s_manager->ShowNamedPopup(name, false) != nullptr || s_manager->IsShownByName(name);
  }
  /// Shows the popup and answers its controller of type T; none when nothing was shown or
  /// the popup has no such controller.
  template <class T>
  static T* ShowPopupWithName(const std::string& name) {
    LogManager::HandlePopupShow(name);
    engine::GameObject* shown = s_manager ? s_manager->ShowNamedPopup(name, false) : nullptr;
    return shown ? shown->GetComponent<T>() : nullptr;
  }
  static void HidePopupWithName(const std::string& name, bool instant) {
    if (s_manager) s_manager->HidePopupWithName(name, instant);
  }
  static void ClearPopupDictionary() {
    if (s_manager) s_manager->ClearPopupDictionary();
  }
  static engine::ui::Popup* GetPopup(const std::string& name) { return s_manager ? s_manager->GetPopup(name) : nullptr; }
  static void ShowCreatedPopup(engine::ui::Popup* popup, bool instant) {
    if (s_manager) s_manager->ShowCreatedPopup(popup, instant);
  }

 private:
  static inline vantrel::runtime::StaticSlot<IPopupManager*> s_manager;
};

}  // namespace yolkrise
