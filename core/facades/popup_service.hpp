#pragma once

#include <string>

namespace yolkrise {

/// What the UI shell's popup manager offers the core.
class IPopupManager {
 public:
  virtual ~IPopupManager() = default;
  virtual void Init() = 0;
  virtual void Deinit() = 0;
  /// Shows the popup of that name; a manager without named popups ignores it.
  virtual void ShowPopupWithName(const std::string& /*name*/) {}
  virtual void HidePopupWithName(const std::string& /*name*/, bool /*instant*/) {}
  /// Releases every registered popup (those of the scene being left).
  virtual void ClearPopupDictionary() {}
};

/// The popup facade of the UI shell. Forwards to the registered popup manager and does
/// nothing while none is registered.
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
  static void ShowPopupWithName(const std::string& name) {
    if (s_manager) s_manager->ShowPopupWithName(name);
  }
  static void HidePopupWithName(const std::string& name, bool instant) {
    if (s_manager) s_manager->HidePopupWithName(name, instant);
  }
  static void ClearPopupDictionary() {
    if (s_manager) s_manager->ClearPopupDictionary();
  }

 private:
  static inline IPopupManager* s_manager = nullptr;
};

}  // namespace yolkrise
