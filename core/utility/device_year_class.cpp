/*
 * Sorts the device by memory first, and asks for core count or clock only in the three lowest
 * memory bands.
 */
#include "core/utility/device_year_class.hpp"

#include "core/utility/device_hardware_info.hpp"

namespace vantrel::runtime {

std::int32_t DeviceYearClass::Get() {
  const std::int32_t memoryMB = DeviceHardwareInfo::TotalMemoryInMB();
  if (memoryMB <= 768) return DeviceHardwareInfo::CpuCoreCount() >= 2 ? kClass2010 : kClass2009;
  // Bounds are inclusive and tested in rising order: 1024 MB gives 2012 at 1300 MHz but 2011 at
  // 1299 MHz.
  if (memoryMB <= 1024) return DeviceHardwareInfo::CpuMaxFrequencyInMHz() >= 1300 ? kClass2012 : kClass2011;
  if (memoryMB <= 1536) return DeviceHardwareInfo::CpuMaxFrequencyInMHz() >= 1800 ? kClass2013 : kClass2012;
  if (memoryMB <= 2048) return kClass2013;
  if (memoryMB <= 3072) return kClass2014;
  if (memoryMB <= 5120) return kClass2015;
  return kClass2016;
}

}  // namespace vantrel::runtime
