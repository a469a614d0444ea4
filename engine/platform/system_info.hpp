#pragma once

#include <iosfwd>
#include <optional>

namespace engine {

/// The hardware figures the device reports.
struct HardwareFigures {
  int processorCount = 0;
  int processorFrequencyMHz = 0;
  int systemMemoryMB = 0;
};

/// The device's system information, read from the operating system once per run
/// (std::thread, /sys and /proc on Linux); 0 where the system does not say.
/// Tests stand in other figures with `SetOverride`. Safe to call from any thread.
class SystemInfo {
 public:
  SystemInfo() = delete;

  static int ProcessorCount() { return Figures().processorCount; }
  /// The highest clock any processor reports, in MHz.
  static int ProcessorFrequencyMHz() { return Figures().processorFrequencyMHz; }
  static int SystemMemorySizeMB() { return Figures().systemMemoryMB; }

  /// Replaces the figures (tests); `std::nullopt` returns to the device's own.
  static void SetOverride(std::optional<HardwareFigures> figures);

  /// Parsers of the kernel's text files, exposed for their tests.
  /// The largest "cpu MHz" line of /proc/cpuinfo, rounded; 0 when there is none.
  static int ParseCpuInfoMHz(std::istream& cpuinfo);
  /// "MemTotal" of /proc/meminfo in MB; 0 when it is missing.
  static int ParseMemInfoMB(std::istream& meminfo);

 private:
  static HardwareFigures Figures();
  static const HardwareFigures& DeviceFigures();
};

}  // namespace engine
