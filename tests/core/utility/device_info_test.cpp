/*
 * Tests the hardware figures and the device year class derived from them. Most cases replace the
 * machine's figures through SystemInfo::SetOverride, and the fixture removes that override
 * afterwards; the last test reads the real machine, so it can only check the range.
 */
#include <gtest/gtest.h>

#include "core/utility/device_hardware_info.hpp"
#include "core/utility/device_year_class.hpp"
#include "engine/platform/system_info.hpp"

namespace {

using vantrel::runtime::DeviceHardwareInfo;
using vantrel::runtime::DeviceYearClass;

class DeviceInfo : public ::testing::Test {
 protected:
  // The override outlives a single test, so it is cleared here even when an assertion ends the
  // test early.
  ~DeviceInfo() override { engine::SystemInfo::SetOverride(std::nullopt); }
};

TEST_F(DeviceInfo, HardwareFiguresComeFromTheSystem) {
  engine::SystemInfo::SetOverride(engine::HardwareFigures{6, 2200, 3900});
  EXPECT_EQ(DeviceHardwareInfo::CpuCoreCount(), 6);
  EXPECT_EQ(DeviceHardwareInfo::CpuMaxFrequencyInMHz(), 2200);
  EXPECT_EQ(DeviceHardwareInfo::TotalMemoryInMB(), 3900);
}

TEST_F(DeviceInfo, YearClassFollowsMemoryThenCoresOrClock) {
  struct Case {
    int memoryMB;
    int cores;
    int mhz;
    int yearClass;
  };
  // Rows sit on both sides of each limit. At 768 MB a second core lifts 2009 to 2010; at 769 MB
  // the clock decides instead, with 1299 MHz still 2011 and 1300 MHz, at 1024 MB, 2012. From 2048
  // MB up the rows follow memory, even at 100 MHz.
  const Case cases[] = {
      {512, 1, 600, 2009},   {768, 1, 3000, 2009},  {768, 2, 600, 2010},   {769, 8, 1299, 2011},
      {1024, 8, 1299, 2011}, {1024, 1, 1300, 2012}, {1536, 4, 1799, 2012}, {1536, 4, 1800, 2013},
      {2048, 1, 100, 2013},  {2049, 1, 100, 2014},  {3072, 8, 3000, 2014}, {5120, 8, 3000, 2015},
      {5121, 1, 100, 2016},
  };
  for (const Case& c : cases) {
    engine::SystemInfo::SetOverride(engine::HardwareFigures{c.cores, c.mhz, c.memoryMB});
    EXPECT_EQ(DeviceYearClass::Get(), c.yearClass) << c.memoryMB << " MB, " << c.cores << " cores, " << c.mhz << " MHz";
  }
}

TEST_F(DeviceInfo, ThisMachineHasAYearClass) {
  const int yearClass = DeviceYearClass::Get();
  EXPECT_GE(yearClass, DeviceYearClass::kClass2009);
  EXPECT_LE(yearClass, DeviceYearClass::kClass2016);
}

}  // namespace
