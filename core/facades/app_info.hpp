#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/statics/static_slot.hpp"

namespace vantrel {

/// What may stand in for the application-identity set-up (tests record the call).
class IAppInfoService {
 public:
  virtual ~IAppInfoService() = default;
  /// Records the application identifier, version text, device identifier and the
  /// version code of the global context's player settings.
  virtual void AutoSetup() = 0;
};

/// The application and device identity every backend request, analytics event and support
/// message carries: the application name (the Android package the backend knows the game
/// by), the version text, the device's unique identifier ("udid") and the version code.
/// All empty or 0 until `AutoSetup` has run; the application context runs it once at
/// start-up, before the features.
class AppInfo {
 public:
  /// The game's application id as the store links name it.
  static constexpr std::string_view kApplicationId = "com.vantrel.yolkrise";
  /// The engine's application identifier, the name the backend knows the game by.
  static constexpr std::string_view kBackendApplicationName = "com.vantrel.yolkriseandroid";

  /// A stand-in set-up (tests); null returns to the game's own.
  static void Register(IAppInfoService* service) { s_service = service; }

  /// Sets the name, the version text and code of the player settings the application
  /// context holds, and the udid from `DeviceIdentity` (a failing identity plug-in leaves
  /// the udid empty, logged; the next read asks it again).
  static void AutoSetup(std::string version, std::int32_t versionCode);

  static std::string AppName() { return Read(s_appName); }
  static void SetAppName(std::string name) { Write(s_appName, std::move(name)); }
  static std::string Version() { return Read(s_version); }
  /// Records the application's version text (the set-up does; so do tests).
  static void SetVersion(std::string version) { Write(s_version, std::move(version)); }
  static std::string Udid() { return Read(s_udid); }
  static void SetUdid(std::string udid) { Write(s_udid, std::move(udid)); }
  static std::int32_t VersionCode() {
    std::lock_guard lock(s_mutex);
    return s_versionCode;
  }
  static void SetVersionCode(std::int32_t code) {
    std::lock_guard lock(s_mutex);
    s_versionCode = code;
  }

 private:
  static std::string Read(const engine::StaticSlot<std::string>& slot) {
    std::lock_guard lock(s_mutex);
    return slot;
  }
  static void Write(engine::StaticSlot<std::string>& slot, std::string value) {
    std::lock_guard lock(s_mutex);
    slot = std::move(value);
  }

  static inline engine::StaticSlot<IAppInfoService*> s_service;
  static inline std::mutex s_mutex;
  static inline engine::StaticSlot<std::string> s_appName;
  static inline engine::StaticSlot<std::string> s_version;
  static inline engine::StaticSlot<std::string> s_udid;
  static inline engine::StaticSlot<std::int32_t> s_versionCode;
};

}  // namespace vantrel
