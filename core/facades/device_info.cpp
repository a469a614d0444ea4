/*
 * Answers device questions from the device profile, the Android bridge and the reachability check.
 * Kind, name and identifier stay in static slots after the first useful answer, while API level
 * and connectivity are asked afresh on each call.
 */
#include "core/facades/device_info.hpp"

#include <memory>

#include "engine/log/log.hpp"
#include "engine/platform/android_bridge.hpp"
#include "engine/platform/network_reachability.hpp"

namespace yolkrise {

DeviceType DeviceInfo::GetDeviceType() {
  if (s_type.Get() == DeviceType::Editor) s_type = DeviceType::Android;
  return s_type;
}

std::string DeviceInfo::GetDeviceName() {
  // An empty slot means not yet read, so an empty model is looked up again next time.
  if (s_name.Get().empty()) s_name = engine::DeviceProfile::Current().model;
  return s_name;
}

int DeviceInfo::GetDeviceAPILevel() {
  try {
    return engine::AndroidBridge::GetStaticInt("android.os.Build$VERSION", "SDK_INT");
  } catch (const engine::AndroidBridgeError& e) {
    engine::Log::Warning(std::string("Device API level unreadable: ") + e.what());
    return -1;
  }
}

bool DeviceInfo::IsConnectedToNetwork() { return engine::NetworkReachability::IsReachable(); }

std::string DeviceIdentity::UniqueIdentifier() {
  if (!s_cached.Get().empty()) return s_cached;
  std::string answer = engine::AndroidBridge::CallStaticString(kIdentityClass, "getUniqueIdentifier");
  if (!answer.empty()) s_cached = answer;
  return answer;
}

}  // namespace yolkrise
