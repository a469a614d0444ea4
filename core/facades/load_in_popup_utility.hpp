#pragma once

#include "engine/statics/static_slot.hpp"

namespace yolkrise {

/// What the live events' load-in popup manager offers: whether its popup was shown, kept
/// across launches, and whether it was shown in this run of the app.
class ILoadInPopupManager {
 public:
  virtual ~ILoadInPopupManager() = default;
  virtual bool DidShowLoadInPopup() const = 0;
  virtual void SetDidShowLoadInPopup(bool shown) = 0;
  virtual bool DidShowLoadInPopupForCurrentSesion() const = 0;
  virtual void SetDidShowLoadInPopupForCurrentSesion(bool shown) = 0;
};

/// The load-in popup's flags. While no manager is registered both read as shown, so no
/// load-in popup appears before the live events have started up, and setting does nothing.
class LoadInPopupUtility {
 public:
  /// The load-in popup manager registers itself when it initialises; null unregisters it.
  static void Register(ILoadInPopupManager* manager) { s_manager = manager; }
  /// Forgets the manager only when it is the one registered.
  static void Unregister(const ILoadInPopupManager* manager) {
    if (s_manager == manager) s_manager = nullptr;
  }

  static bool DidShowLoadInPopup() { return !s_manager || s_manager->DidShowLoadInPopup(); }
  static void SetDidShowLoadInPopup(bool shown) {
    if (s_manager) s_manager->SetDidShowLoadInPopup(shown);
  }
  static bool DidShowLoadInPopupForCurrentSesion() { return !s_manager || s_manager->DidShowLoadInPopupForCurrentSesion(); }
  static void SetDidShowLoadInPopupForCurrentSesion(bool shown) {
    if (s_manager) s_manager->SetDidShowLoadInPopupForCurrentSesion(shown);
  }

 private:
  static inline engine::StaticSlot<ILoadInPopupManager*> s_manager;
};

}  // namespace yolkrise
