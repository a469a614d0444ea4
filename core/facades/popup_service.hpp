#pragma once

namespace yolkrise {

/// What the UI shell's popup manager offers the core.
class IPopupManager {
 public:
  virtual ~IPopupManager() = default;
  virtual void Init() = 0;
  virtual void Deinit() = 0;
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

 private:
  static inline IPopupManager* s_manager = nullptr;
};

}  // namespace yolkrise
