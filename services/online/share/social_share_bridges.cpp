/*
 * Turns calls to the share and storage plug-ins into plain bools and optionals. Both bridges go
 * through one helper, which catches an AndroidBridgeError, logs it and gives nullopt. The share
 * calls report only whether the call went through, while the storage questions also check the type
 * of the answer. Nothing is kept between calls.
 */
#include "services/online/share/social_share_bridges.hpp"

#include <fmt/format.h>

#include "engine/log/log.hpp"
#include "engine/platform/android_bridge.hpp"
#include "engine/platform/desktop_social_plugins.hpp"

namespace yolkrise::share {

namespace {

// A filled result means the call returned without an AndroidBridgeError, whatever value it
// returned; nullopt means it threw one. Other exception types pass through to the caller.
std::optional<engine::AndroidValue> CallShareClass(std::string_view className, std::string_view method,
                                                   const std::vector<engine::AndroidValue>& arguments = {}) {
  engine::DesktopSocialPlugins::EnsureInstalled(className);
  try {
    return engine::AndroidBridge::CallStatic(className, method, arguments);
  } catch (const engine::AndroidBridgeError& error) {
    engine::Log::Error(fmt::format("Share plug-in: {}.{} failed: {}", className, method, error.what()));
    return std::nullopt;
  }
}

bool CallWithText(std::string_view method, std::string_view text) {
  return CallShareClass(AndroidSocialShareBridge::kClass, method, {std::string(text)}).has_value();
}

std::optional<std::string> StoragePath(std::string_view method) {
  const std::optional<engine::AndroidValue> answer = CallShareClass(StorageUtilsBridge::kClass, method);
  if (!answer) return std::nullopt;
  // An answer of another type than text counts as no path, just as a failed call does.
  if (const auto* text = std::get_if<std::string>(&*answer)) return *text;
  return std::nullopt;
}

}  // namespace

bool AndroidSocialShareBridge::SetReceiverClassName(std::string_view name) {
  return CallWithText("SetReceiverClassName", name);
}
bool AndroidSocialShareBridge::SetReceiverMethodName(std::string_view name) {
  return CallWithText("SetReceiverMethodName", name);
}
bool AndroidSocialShareBridge::SetAuthority(std::string_view authority) { return CallWithText("SetAuthority", authority); }

bool AndroidSocialShareBridge::Share(std::string_view text, std::string_view imagePath) {
  // The plug-in's first argument is the application context; the desktop has none to give.
  return CallShareClass(kClass, "Share", {std::monostate{}, std::string(text), std::string(imagePath)}).has_value();
}

bool StorageUtilsBridge::IsExternalStorageWritable() {
  const std::optional<engine::AndroidValue> answer = CallShareClass(kClass, "IsExternalStorageWritable");
  // A failed call and an answer that is no bool both give a null pointer here, so only a real true
  // reads as writable.
  const bool* writable = answer ? std::get_if<bool>(&*answer) : nullptr;
  return writable && *writable;
}
std::optional<std::string> StorageUtilsBridge::GetExternalFilePath() { return StoragePath("GetExternalFilePath"); }
std::optional<std::string> StorageUtilsBridge::GetInternalScreenshotDirectoryPath() {
  return StoragePath("GetInternalScreenshotDirectoryPath");
}

}  // namespace yolkrise::share
