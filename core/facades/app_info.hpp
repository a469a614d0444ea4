#pragma once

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
/// service and does nothing while none is registered.
class AppInfo {
 public:
  /// The online services register their service; null unregisters it.
  static void Register(IAppInfoService* service) { s_service = service; }

  static void AutoSetup() {
    if (s_service) s_service->AutoSetup();
  }

 private:
  static inline IAppInfoService* s_service = nullptr;
};

}  // namespace vantrel
