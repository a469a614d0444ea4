#include "services/monetisation/analytics/native_feature_toggle.hpp"

#include <functional>
#include <string>

#include "core/features/global_context.hpp"
#include "core/logging/tag_log_utility.hpp"
#include "engine/platform/android_bridge.hpp"
#include "engine/platform/desktop_plugins.hpp"
#include "engine/routine/routine.hpp"
#include "engine/statics/static_reset.hpp"

namespace vantrel {

namespace {

constexpr std::string_view kToggleTag = "NativeEnableFeaturePlgun";

// A test's implementation goes with the test.
const engine::StaticReset kToggleReset{&NativeFeatureToggle::Reset};

engine::Routine SwitchAtEndOfFrame(std::function<void()> action) {
  co_await engine::WaitForEndOfFrame{};
  action();
}

void AtEndOfFrame(std::function<void()> action) {
  if (features::IContext* context = features::GlobalContext::Get())
    context->StartRoutine(SwitchAtEndOfFrame(std::move(action)));
  else
    action();
}

}  // namespace

bool NativeFeatureToggleBase::IsFeatureEnabled(std::string_view, bool) { return true; }

void NativeFeatureToggleBase::EnableFeature(std::string_view name) {
  LogUtility::Verbose(kToggleTag, "Enable Feature: " + std::string(name));
}

void NativeFeatureToggleBase::DisableFeature(std::string_view name) {
  LogUtility::Verbose(kToggleTag, "Disable Feature: " + std::string(name));
}

AndroidNativeFeatureToggle::AndroidNativeFeatureToggle()
    : m_hasPlugin(engine::DesktopPlugins::EnsureInstalled(kPluginClass)) {}

bool AndroidNativeFeatureToggle::IsFeatureEnabled(std::string_view name, bool) {
  if (!m_hasPlugin) return false;
  return CallPlugin("isFeatureEnabled", name);
}

void AndroidNativeFeatureToggle::EnableFeature(std::string_view name) {
  if (!m_hasPlugin) return;
  NativeFeatureToggleBase::EnableFeature(name);
  CallPlugin("enableFeature", name);
}

void AndroidNativeFeatureToggle::DisableFeature(std::string_view name) {
  if (!m_hasPlugin) return;
  NativeFeatureToggleBase::DisableFeature(name);
  CallPlugin("disableFeature", name);
}

bool AndroidNativeFeatureToggle::CallPlugin(std::string_view method, std::string_view name) {
  try {
    const engine::AndroidValue answer = engine::AndroidBridge::CallStatic(kPluginClass, method, {std::string(name)});
    const bool* enabled = std::get_if<bool>(&answer);
    return enabled && *enabled;
  } catch (const std::exception& e) {
    LogUtility::Warning(kToggleTag, std::string(method) + " of " + std::string(name) + " failed: " + e.what());
    return false;
  }
}

NativeFeatureToggleBase& NativeFeatureToggle::Implementation() {
  if (!s_implementation) s_implementation = std::make_unique<AndroidNativeFeatureToggle>();
  return *s_implementation;
}

bool NativeFeatureToggle::IsFeatureEnabled(std::string_view name, bool defaultValue) {
  return Implementation().IsFeatureEnabled(name, defaultValue);
}

void NativeFeatureToggle::EnableFeature(std::string_view name) {
  AtEndOfFrame([feature = std::string(name)] { Implementation().EnableFeature(feature); });
}

void NativeFeatureToggle::DisableFeature(std::string_view name) {
  AtEndOfFrame([feature = std::string(name)] { Implementation().DisableFeature(feature); });
}

}  // namespace vantrel
