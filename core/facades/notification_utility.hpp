#pragma once

#include "core/runtime/static_slot.hpp"

namespace yolkrise {

/// What the online services' notification manager offers the settings.
class INotificationManager {
 public:
  virtual ~INotificationManager() = default;
  /// Whether the system lets the game post notifications.
  virtual bool AreNotificationsEnabled() const = 0;
  /// The popup that asks the player to enable notifications in the system settings.
  virtual void ShowEnableNotificationsPopup() = 0;
};

/// The notification facade; answers false and shows nothing while no manager is registered.
class NotificationUtility {
 public:
  /// The online services register their manager; null unregisters it.
  static void Register(INotificationManager* manager) { s_manager = manager; }
  static bool AreNotificationsEnabled() { return s_manager && s_manager->AreNotificationsEnabled(); }
  static void ShowEnableNotificationsPopup() {
    if (s_manager) s_manager->ShowEnableNotificationsPopup();
  }

 private:
  static inline vantrel::runtime::StaticSlot<INotificationManager*> s_manager;
};

}  // namespace yolkrise
