#include "core/facades/app_info.hpp"

#include "core/facades/device_info.hpp"
#include "engine/log/log.hpp"

namespace vantrel {

void AppInfo::AutoSetup(std::string version, std::int32_t versionCode) {
  if (s_service.Get()) {
    s_service->AutoSetup();
    return;
  }
  SetAppName(std::string(kBackendApplicationName));
  // A version a test put in place before the start stands.
  if (Version().empty()) SetVersion(std::move(version));
  SetVersionCode(versionCode);
  try {
    SetUdid(yolkrise::DeviceIdentity::UniqueIdentifier());
  } catch (const std::exception& e) {
    // The backend cannot tell this device from another without it; the next read tries again.
    engine::Log::Error(std::string("AppInfo: the device identifier could not be read: ") + e.what());
  }
}

}  // namespace vantrel
