#pragma once

#include <memory>
#include <string_view>

#include "engine/platform/android_bridge.hpp"

namespace engine {

/// The desktop's answer for the maker's Localytics plug-in
/// "com.vantrel.engineplugins.analytics.localytics.LocalyticsPlugin": "tagEvent" (the event's
/// JSON text), "setCustomDimension" (int, text), "setPrivacyOptedOut" and
/// "pauseDataUploading" (bool), each written as a line of the analytics events file, network
/// "Localytics". An event text that does not read is dropped with a warning.
class DesktopLocalyticsPlugin {
 public:
  static constexpr std::string_view kClassName = "com.vantrel.engineplugins.analytics.localytics.LocalyticsPlugin";

  static std::shared_ptr<AndroidPlugin> Make();
  /// Installs it on the bridge unless a plug-in (a test's script) is installed already.
  static bool EnsureInstalled();
};

}  // namespace engine
