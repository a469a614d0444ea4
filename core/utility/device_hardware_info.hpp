#pragma once

#include <cstdint>

namespace vantrel::runtime {

/// The three hardware figures the game scales its effort by, from the engine's system
/// information.
class DeviceHardwareInfo final {
 public:
  DeviceHardwareInfo() = delete;

  static std::int32_t CpuCoreCount();
  static std::int32_t CpuMaxFrequencyInMHz();
  static std::int32_t TotalMemoryInMB();
};

}  // namespace vantrel::runtime
