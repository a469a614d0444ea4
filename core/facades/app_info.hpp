#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "core/runtime/static_slot.hpp"

namespace vantrel {

/// What the online services' application-info service offers the core.
class IAppInfoService {
 public:
  virtual ~IAppInfoService() = default;
  /// Records the application identifier, version text, device identifier and the
  /// version code of the global context's player settings.
  virtual void AutoSetup() = 0;
};

/// The application-identity facade of the online services. Forwards to the registered
/// service and does nothing while none is registered. It keeps the version text that the
/// set-up records; the text is empty until then.
class AppInfo {
 public:
  /// The game's application id, as the store knows it.
  static constexpr std::string_view kApplicationId = "com.vantrel.yolkrise";

  /// The online services register their service; null unregisters it.
  static void Register(IAppInfoService* service) { s_service = service; }

  static void AutoSetup() {
    if (s_service) s_service->AutoSetup();
  }

  static std::string Version() {
    std::lock_guard lock(s_mutex);
    return s_version;
  }
  /// Records the application's version text (the set-up does; so do tests).
  static void SetVersion(std::string version) {
    std::lock_guard lock(s_mutex);
    s_version = std::move(version);
  }

 private:
  static inline vantrel::runtime::StaticSlot<IAppInfoService*> s_service;
  static inline std::mutex s_mutex;
  static inline vantrel::runtime::StaticSlot<std::string> s_version;
};

}  // namespace vantrel
