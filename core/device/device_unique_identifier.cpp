/*
 * Passes on the engine's identifier as it is; nothing is cached here.
 */
#include "core/device/device_unique_identifier.hpp"

#include "engine/platform/android_bridge.hpp"

namespace vantrel::device {

std::string DeviceUniqueIdentifier::Get() { return engine::DesktopUniqueIdentifier(); }

}  // namespace vantrel::device
