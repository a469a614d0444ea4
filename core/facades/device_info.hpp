#pragma once

#include <string_view>

namespace yolkrise {

/// The kind of device the game runs on.
enum class DeviceType { Unknown = 0, Editor = 1, iPhone = 2, iPod = 3, iPad = 4, Android = 5 };

/// The device facts the screens ask for.
class DeviceInfo {
 public:
  /// The desktop build is none of the phone kinds.
  static DeviceType GetDeviceType() { return DeviceType::Unknown; }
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
};

}  // namespace yolkrise
