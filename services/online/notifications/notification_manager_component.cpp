/*
 * Tells the game whether notifications are allowed and leads the player to the system page for
 * them. The component registers itself with `NotificationUtility` and passes both tasks to a
 * bridge, which calls the Android plug-in and turns its failures into log lines.
 */
#include "services/online/notifications/notification_manager_component.hpp"

#include <exception>

#include "core/logging/log_utility.hpp"
#include "engine/object/ref.hpp"
#include "engine/platform/android_bridge.hpp"
#include "engine/platform/desktop_plugins.hpp"
#include "engine/ui/native_dialog.hpp"
#include "ui/localisation/localiser.hpp"

namespace yolkrise {

using vantrel::runtime::LogUtility;

// An exception and an answer that is not a bool both end in false, so callers need no error
// handling of their own.
bool NotificationSettingsBridge::AreNotificationsEnabled() {
  try {
    engine::DesktopPlugins::EnsureInstalled(kPluginClass);
    const engine::AndroidValue answer = engine::AndroidBridge::CallStatic(kPluginClass, "areNotificationsEnabled");
    if (const bool* enabled = std::get_if<bool>(&answer)) return *enabled;
    LogUtility::Warning("Notifications: the plug-in's answer to areNotificationsEnabled is not true or false");
  } catch (const std::exception& error) {
    LogUtility::Warning("Notifications: areNotificationsEnabled failed: {0}", error.what());
  }
  return false;
}

// Exceptions stop here, since the call also comes from a dialog button, where no caller of ours
// could catch them.
void NotificationSettingsBridge::OpenAppNotificationSettings() {
  try {
    engine::DesktopPlugins::EnsureInstalled(kPluginClass);
    engine::AndroidBridge::CallStatic(kPluginClass, "openNotificationSetting");
  } catch (const std::exception& error) {
    LogUtility::Warning("Notifications: openNotificationSetting failed: {0}", error.what());
  }
}

engine::Routine NotificationManagerComponent::InitialiseComponent() {
  NotificationUtility::Register(this);
  co_return;
}

// The utility was given a plain pointer to this component, so it must be cleared before the object
// is gone.
void NotificationManagerComponent::OnDestroy() { NotificationUtility::Register(nullptr); }

// Made on first use, so the const query can create it too; that is why `m_bridge` is mutable.
NotificationSettingsHandler& NotificationManagerComponent::Bridge() const {
  if (!m_bridge) m_bridge = std::make_unique<NotificationSettingsBridge>();
  return *m_bridge;
}

bool NotificationManagerComponent::AreNotificationsEnabled() const { return Bridge().AreNotificationsEnabled(); }

void NotificationManagerComponent::OpenAppNotificationSettings() { Bridge().OpenAppNotificationSettings(); }

void NotificationManagerComponent::ShowEnableNotificationsPopup() {
  // The prompt may still be open when the component is destroyed. The button therefore holds a
  // `Ref` and does nothing once `Get` returns null.
  engine::Ref<NotificationManagerComponent> self(this);
  engine::NativeDialog::Dialog prompt;
  prompt.Title = Localiser::Localise(kHeaderKey);
  prompt.Message = Localiser::Localise(kMessageKey);
  prompt.Buttons.push_back({Localiser::Localise(kLaterKey), [] {}});
  prompt.Buttons.push_back({Localiser::Localise(kOkKey), [self] {
                              if (NotificationManagerComponent* manager = self.Get()) manager->OpenAppNotificationSettings();
                            }});
  // Dismissing the prompt counts as "later": nothing is opened.
  prompt.OnCancel = [] {};
  engine::NativeDialog::Show(std::move(prompt));
}

}  // namespace yolkrise
