#pragma once

#include <string>
#include <string_view>

#include "engine/statics/static_slot.hpp"

namespace yolkrise {

/// The kind of device the game runs on.
enum class DeviceType { Unknown = 0, Editor = 1, iPhone = 2, iPod = 3, iPad = 4, Android = 5 };

/// The device facts the screens and services ask for. The desktop build runs the Android
/// paths, so it answers as an Android device whose facts come from the device profile.
class DeviceInfo {
 public:
  /// `Android` on every call (the cached kind starts as `Editor` and becomes `Android`).
  static DeviceType GetDeviceType();
  /// The device model of the profile, cached on first use.
  static std::string GetDeviceName();
  /// "SDK_INT" of "android.os.Build$VERSION"; -1 when the bridge cannot read it.
  static int GetDeviceAPILevel();
  /// The internet is reachable through a carrier or a local network.
  static bool IsConnectedToNetwork();

  /// The kind's name as written in the enumeration ("Unknown", "Android", ...).
  static std::string_view Name(DeviceType type) {
    switch (type) {
      case DeviceType::Editor: return "Editor";
      case DeviceType::iPhone: return "iPhone";
      case DeviceType::iPod: return "iPod";
      case DeviceType::iPad: return "iPad";
      case DeviceType::Android: return "Android";
      case DeviceType::Unknown: break;
    }
    return "Unknown";
  }

 private:
  static inline engine::StaticSlot<DeviceType> s_type{DeviceType::Editor};
  static inline engine::StaticSlot<std::string> s_name;
};

/// The device's unique identifier, from the maker's identity plug-in
/// ("com.vantrel.engineplugins.security.AndroidIdentity", `getUniqueIdentifier`). The first
/// non-empty answer is kept for the run. A failing call reaches the caller and nothing is
/// kept, so the next read asks again. On the desktop, unless a test installed its own, the
/// plug-in answers with an identifier made once at random and kept in the settings store
/// (`engine::DesktopUniqueIdentifier`).
class DeviceIdentity {
 public:
  static constexpr std::string_view kIdentityClass = "com.vantrel.engineplugins.security.AndroidIdentity";

  static std::string UniqueIdentifier();

 private:
  static inline engine::StaticSlot<std::string> s_cached;
};

}  // namespace yolkrise
