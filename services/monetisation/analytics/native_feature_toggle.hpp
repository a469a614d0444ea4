#pragma once

#include <memory>
#include <string_view>

namespace vantrel {

/// The platform-neutral switch of named native features and the base of the platform's own:
/// every feature reads as enabled and a switch is only logged.
class NativeFeatureToggleBase {
 public:
  virtual ~NativeFeatureToggleBase() = default;
  virtual bool IsFeatureEnabled(std::string_view name, bool defaultValue);
  virtual void EnableFeature(std::string_view name);
  virtual void DisableFeature(std::string_view name);
};

/// The switch through the maker's enable-feature plug-in
/// ("com.vantrel.engineplugins.enablefeature.EnableFeature": "isFeatureEnabled",
/// "enableFeature", "disableFeature") on the Android bridge; without the plug-in nothing is
/// enabled and nothing switched.
class AndroidNativeFeatureToggle final : public NativeFeatureToggleBase {
 public:
  static constexpr std::string_view kPluginClass = "com.vantrel.engineplugins.enablefeature.EnableFeature";

  AndroidNativeFeatureToggle();
  bool IsFeatureEnabled(std::string_view name, bool defaultValue) override;
  void EnableFeature(std::string_view name) override;
  void DisableFeature(std::string_view name) override;

 private:
  /// The plug-in's answer as a flag; a failing call is logged and reads false.
  static bool CallPlugin(std::string_view method, std::string_view name);
  bool m_hasPlugin = false;
};

/// Switches named native features ("in_app_notification", "Localytics") on and off. A switch
/// waits for the end of the current frame (a routine on the global context) and then reaches
/// the platform's implementation; several in one frame arrive in the order asked. Without a
/// running context (before start-up) a switch applies at once. The implementation is the
/// platform's (`AndroidNativeFeatureToggle`), made on first use.
class NativeFeatureToggle {
 public:
  static bool IsFeatureEnabled(std::string_view name, bool defaultValue);
  static void EnableFeature(std::string_view name);
  static void DisableFeature(std::string_view name);
  static NativeFeatureToggleBase& Implementation();
  static void Reset() { s_implementation.reset(); }

 private:
  static inline std::unique_ptr<NativeFeatureToggleBase> s_implementation;
};

}  // namespace vantrel
