#include "core/device/device_unique_identifier.hpp"

#include <cstdio>
#include <random>
#include <string_view>

#include "core/settings/settings_store_utility.hpp"

namespace vantrel::device {

namespace {
constexpr std::string_view kDeviceIdentifierKey = "DeviceUniqueIdentifier";
}

std::string DeviceUniqueIdentifier::Get() {
  std::string stored = SettingsStoreUtility::GetString(kDeviceIdentifierKey, "");
  if (!stored.empty()) return stored;
  std::random_device entropy;
  std::string made;
  for (int i = 0; i < 4; ++i) {
    char part[9];
    std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(entropy()));
    made += part;
  }
  SettingsStoreUtility::SetString(kDeviceIdentifierKey, made);
  return made;
}

}  // namespace vantrel::device
