/*
 * Forwards each figure straight from the engine's system information, without caching or checking
 * it, so callers get whatever value the engine reports.
 */
#include "core/utility/device_hardware_info.hpp"

#include "engine/platform/system_info.hpp"

namespace vantrel::runtime {

std::int32_t DeviceHardwareInfo::CpuCoreCount() { return engine::SystemInfo::ProcessorCount(); }
std::int32_t DeviceHardwareInfo::CpuMaxFrequencyInMHz() { return engine::SystemInfo::ProcessorFrequencyMHz(); }
std::int32_t DeviceHardwareInfo::TotalMemoryInMB() { return engine::SystemInfo::SystemMemorySizeMB(); }

}  // namespace vantrel::runtime
