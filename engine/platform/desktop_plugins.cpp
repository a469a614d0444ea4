/*
 * Builds plug-ins for region, feature switches and notifications as tables of lambdas, and puts
 * them on the Android bridge when `EnsureInstalled` is asked for their class. The lambdas fetch
 * the profile, the locale or the feature state on each call, so a plug-in installed earlier
 * follows later changes.
 */
#include "engine/platform/desktop_plugins.hpp"

#include <string>

#include "engine/log/log.hpp"
#include "engine/platform/device_locale.hpp"
#include "engine/platform/native_features.hpp"

namespace engine {

namespace {

// A missing or non-text first argument becomes an empty text instead of an error, so
// "isFeatureEnabled" without arguments asks about the feature "".
std::string TextArgument(const std::vector<AndroidValue>& arguments) {
  if (arguments.empty()) return {};
  const auto* text = std::get_if<std::string>(&arguments.front());
  return text ? *text : std::string();
}

}  // namespace

std::shared_ptr<AndroidPlugin> DesktopPlugins::Region() {
  auto plugin = std::make_shared<ScriptedAndroidPlugin>();
  plugin->On("getRegion", [](const std::vector<AndroidValue>&) -> AndroidValue { return DeviceProfile::Current().region; });
  plugin->On("getLocaleCountry",
             [](const std::vector<AndroidValue>&) -> AndroidValue { return DeviceLocale::Current().country; });
  return plugin;
}

std::shared_ptr<AndroidPlugin> DesktopPlugins::EnableFeature() {
  auto plugin = std::make_shared<ScriptedAndroidPlugin>();
  plugin->On("isFeatureEnabled", [](const std::vector<AndroidValue>& arguments) -> AndroidValue {
    return NativeFeatures::IsFeatureEnabled(TextArgument(arguments));
  });
  plugin->On("enableFeature", [](const std::vector<AndroidValue>& arguments) -> AndroidValue {
    NativeFeatures::EnableFeature(TextArgument(arguments));
    return {};
  });
  plugin->On("disableFeature", [](const std::vector<AndroidValue>& arguments) -> AndroidValue {
    NativeFeatures::DisableFeature(TextArgument(arguments));
    return {};
  });
  return plugin;
}

std::shared_ptr<AndroidPlugin> DesktopPlugins::Notification() {
  auto plugin = std::make_shared<ScriptedAndroidPlugin>();
  plugin->On("areNotificationsEnabled",
             [](const std::vector<AndroidValue>&) -> AndroidValue { return DeviceProfile::Current().notificationsEnabled; });
  plugin->On("openNotificationSetting", [](const std::vector<AndroidValue>&) -> AndroidValue {
    // The count is static and not part of the plug-in, so it runs on when a new notification
    // plug-in is installed.
    s_settingsOpened = s_settingsOpened.Get() + 1;
    Log::Info("Notification settings: the application's notification settings page was opened");
    return {};
  });
  return plugin;
}

// A plug-in already in place is kept, which lets a test install its own first. A class that
// matches none of the three names installs nothing and gives false.
bool DesktopPlugins::EnsureInstalled(std::string_view className) {
  if (AndroidBridge::HasPlugin(className)) return true;
  if (className == kRegionClass) AndroidBridge::Install(className, Region());
  if (className == kEnableFeatureClass) AndroidBridge::Install(className, EnableFeature());
  if (className == kNotificationClass) AndroidBridge::Install(className, Notification());
  return AndroidBridge::HasPlugin(className);
}

}  // namespace engine
