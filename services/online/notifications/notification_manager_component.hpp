#pragma once

#include <memory>
#include <string_view>

#include "core/facades/notification_utility.hpp"
#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"

namespace yolkrise {

/// Whether the system lets the game post notifications, and its settings page for them.
class NotificationSettingsHandler {
 public:
  virtual ~NotificationSettingsHandler() = default;
  virtual bool AreNotificationsEnabled() = 0;
  virtual void OpenAppNotificationSettings() = 0;
};

/// The maker's notification plug-in on the Android bridge ("areNotificationsEnabled",
/// "openNotificationSetting"). A failing plug-in is logged: notifications then read as off.
class NotificationSettingsBridge final : public NotificationSettingsHandler {
 public:
  static constexpr std::string_view kPluginClass = "com.vantrel.engineplugins.notification.NotificationManager";
  bool AreNotificationsEnabled() override;
  void OpenAppNotificationSettings() override;
};

/// Answers the settings whether notifications are on and asks the player to switch them on:
/// a native two-button prompt, "later" only closing it, "ok" opening the application's
/// notification settings. Registers itself with `NotificationUtility` at start-up.
class NotificationManagerComponent : public vantrel::runtime::VantrelBehaviour,
                                     public vantrel::runtime::IGameComponent,
                                     public INotificationManager {
  ENGINE_COMPONENT("NotificationManagerComponent")
 public:
  static constexpr const char* kHeaderKey = "enablenotifications.header";
  static constexpr const char* kMessageKey = "enablenotiications.message";
  static constexpr const char* kOkKey = "enablenotifications.ok";
  static constexpr const char* kLaterKey = "enablenotifications.later";

  engine::Routine InitialiseComponent() override;
  bool AreNotificationsEnabled() const override;
  void ShowEnableNotificationsPopup() override;
  void OpenAppNotificationSettings();

  template <class V>
  friend void Fields(V&, NotificationManagerComponent&) {}

 protected:
  void OnDestroy() override;

 private:
  NotificationSettingsHandler& Bridge() const;
  mutable std::unique_ptr<NotificationSettingsHandler> m_bridge;
};

}  // namespace yolkrise
