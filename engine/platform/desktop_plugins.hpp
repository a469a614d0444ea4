#pragma once

#include <memory>
#include <string_view>

#include "engine/platform/android_bridge.hpp"
#include "engine/statics/static_slot.hpp"

namespace engine {

/// The desktop's answers for two of the maker's plug-ins, installed on the Android bridge by
/// whoever first needs them while nothing else (a test's script) is installed:
/// - "com.vantrel.engineplugins.utils.Region": "getRegion" answers the device profile's region,
///   "getLocaleCountry" the country of the desktop's locale (`DeviceLocale`);
/// - "com.vantrel.engineplugins.enablefeature.EnableFeature": "isFeatureEnabled",
///   "enableFeature", "disableFeature" over `NativeFeatures`, which records every switch;
/// - "com.vantrel.engineplugins.notification.NotificationManager": "areNotificationsEnabled"
///   answers the device profile's flag, "openNotificationSetting" is counted and logged (the
///   desktop has no settings page of the application).
class DesktopPlugins {
 public:
  static constexpr std::string_view kNotificationClass = "com.vantrel.engineplugins.notification.NotificationManager";
  static constexpr std::string_view kRegionClass = "com.vantrel.engineplugins.utils.Region";
  static constexpr std::string_view kEnableFeatureClass = "com.vantrel.engineplugins.enablefeature.EnableFeature";

  /// Installs the desktop's plug-in of the class unless one is installed; whether one is now.
  static bool EnsureInstalled(std::string_view className);
  static std::shared_ptr<AndroidPlugin> Region();
  static std::shared_ptr<AndroidPlugin> EnableFeature();
  static std::shared_ptr<AndroidPlugin> Notification();
  /// How often the notification settings page was asked for.
  static int NotificationSettingsOpened() { return s_settingsOpened; }

 private:
  static inline StaticSlot<int> s_settingsOpened{0};
};

}  // namespace engine
