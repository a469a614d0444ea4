/*
 * Compares the reported processor count, clock and memory with what the machine itself says, then
 * checks the override and the two text parsers. The parsers take any input stream, so they can be
 * fed fixed texts as well as the kernel's own. Figures a machine may not offer are checked just
 * where they are available.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/platform/system_info.hpp"

namespace {

using engine::HardwareFigures;
using engine::SystemInfo;

TEST(SystemInfo, ReadsThisMachine) {
  SystemInfo::SetOverride(std::nullopt);
  // The standard lets hardware_concurrency return 0 when the count is unknown, and then there is
  // nothing exact to compare with.
  if (const unsigned threads = std::thread::hardware_concurrency(); threads > 0) {
    EXPECT_EQ(SystemInfo::ProcessorCount(), static_cast<int>(threads));
  } else {
    EXPECT_GT(SystemInfo::ProcessorCount(), 0);
  }

  // Widened before the multiplication, so the byte count does not overflow where long has 32 bits.
  const long long physicalMB =
      static_cast<long long>(::sysconf(_SC_PHYS_PAGES)) * ::sysconf(_SC_PAGESIZE) / (1024 * 1024);
  EXPECT_NEAR(SystemInfo::SystemMemorySizeMB(), physicalMB, 1);

  std::ifstream cpuinfo("/proc/cpuinfo");
  // Some kernels list no clock in either place, and there a positive frequency cannot be demanded.
  const bool clockListed = SystemInfo::ParseCpuInfoMHz(cpuinfo) > 0 ||
                           std::filesystem::exists("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
  if (clockListed) {
    EXPECT_GT(SystemInfo::ProcessorFrequencyMHz(), 0);
  }
}

TEST(SystemInfo, OverrideStandsInUntilCleared) {
  const int ownCores = SystemInfo::ProcessorCount();
  SystemInfo::SetOverride(HardwareFigures{2, 1300, 1024});
  EXPECT_EQ(SystemInfo::ProcessorCount(), 2);
  EXPECT_EQ(SystemInfo::ProcessorFrequencyMHz(), 1300);
  EXPECT_EQ(SystemInfo::SystemMemorySizeMB(), 1024);
  SystemInfo::SetOverride(std::nullopt);
  EXPECT_EQ(SystemInfo::ProcessorCount(), ownCores);
}

TEST(SystemInfo, ParsesTheKernelsTextFiles) {
  std::istringstream cpuinfo(
      "processor\t: 0\ncpu MHz\t\t: 1799.6\nmodel name\t: x\nprocessor\t: 1\ncpu MHz\t\t: 2400.4\n");
  // The 2400.4 of the second processor is reported as a whole number, not the 1799.6 that comes
  // first.
  EXPECT_EQ(SystemInfo::ParseCpuInfoMHz(cpuinfo), 2400);
  std::istringstream noClock("processor\t: 0\nBogoMIPS\t: 50.00\n");
  EXPECT_EQ(SystemInfo::ParseCpuInfoMHz(noClock), 0);

  std::istringstream meminfo("MemFree:  100 kB\nMemTotal:       4194304 kB\n");
  // MemTotal is found by its name and not by its place: 4194304 kB / 1024 = 4096 MB.
  EXPECT_EQ(SystemInfo::ParseMemInfoMB(meminfo), 4096);
  std::istringstream noMemory("garbage\n");
  EXPECT_EQ(SystemInfo::ParseMemInfoMB(noMemory), 0);
}

}  // namespace
