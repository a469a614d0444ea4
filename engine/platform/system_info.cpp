/*
 * Gathers processor count, clock and memory size from the operating system, trying a second source
 * when the first gives nothing and ending at 0. The device's figures are read on first need and
 * kept, while a stood-in set, guarded by a mutex, takes precedence as a whole. The text parsers
 * take any stream, so they run equally on the kernel's files and on prepared text.
 */
#include "engine/platform/system_info.hpp"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <istream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

#include "engine/statics/static_reset.hpp"

namespace engine {

namespace {

std::mutex s_overrideMutex;
std::optional<HardwareFigures> s_override;

int QueryProcessorCount() {
  const unsigned count = std::thread::hardware_concurrency();
  if (count > 0) return static_cast<int>(count);
  const long online = ::sysconf(_SC_NPROCESSORS_ONLN);
  return online > 0 ? static_cast<int>(online) : 0;
}

// cpufreq gives the rated maximum in kHz; machines without it (virtual machines) still
// list the current clock of each processor in /proc/cpuinfo.
int QueryProcessorFrequencyMHz() {
  long maxKHz = 0;
  std::error_code ec;
  // With the error code, a missing directory gives an empty loop instead of an exception. Entries
  // that are not processors have no such file, so their read fails and they are skipped.
  for (const auto& entry : std::filesystem::directory_iterator("/sys/devices/system/cpu", ec)) {
    std::ifstream in(entry.path() / "cpufreq" / "cpuinfo_max_freq");
    long kHz = 0;
    if (in >> kHz) maxKHz = std::max(maxKHz, kHz);
  }
  if (maxKHz > 0) return static_cast<int>(maxKHz / 1000);
  std::ifstream cpuinfo("/proc/cpuinfo");
  return SystemInfo::ParseCpuInfoMHz(cpuinfo);
}

int QuerySystemMemoryMB() {
  std::ifstream meminfo("/proc/meminfo");
  if (const int mb = SystemInfo::ParseMemInfoMB(meminfo); mb > 0) return mb;
  const long pages = ::sysconf(_SC_PHYS_PAGES);
  const long pageSize = ::sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  // Widened before multiplying so the byte count fits: 4194304 pages of 4096 bytes give 16384 MB.
  return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

}  // namespace

const HardwareFigures& SystemInfo::DeviceFigures() {
  // Read once and never reset: the device's own figures do not change while it runs.
  static const HardwareFigures figures{QueryProcessorCount(), QueryProcessorFrequencyMHz(), QuerySystemMemoryMB()};
  return figures;
}

HardwareFigures SystemInfo::Figures() {
  {
    // The lock ends before the device is queried, so a slow first read does not hold up other
    // callers.
    std::lock_guard lock(s_overrideMutex);
    if (s_override) return *s_override;
  }
  return DeviceFigures();
}

void SystemInfo::SetOverride(std::optional<HardwareFigures> figures) {
  std::lock_guard lock(s_overrideMutex);
  s_override = figures;
}

int SystemInfo::ParseCpuInfoMHz(std::istream& cpuinfo) {
  double best = 0.0;
  std::string line;
  while (std::getline(cpuinfo, line)) {
    // Only lines that begin with the key count; "cpu MHz : 2400.6" yields 2401.
    if (line.rfind("cpu MHz", 0) != 0) continue;
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::istringstream value(line.substr(colon + 1));
    double mhz = 0.0;
    if (value >> mhz) best = std::max(best, mhz);
  }
  return static_cast<int>(std::lround(best));
}

int SystemInfo::ParseMemInfoMB(std::istream& meminfo) {
  std::string key;
  long long kB = 0;
  std::string line;
  while (std::getline(meminfo, line)) {
    std::istringstream fields(line);
    // The unit after the number is ignored; 16384000 kB gives 16000 MB.
    if (fields >> key >> kB && key == "MemTotal:") return static_cast<int>(kB / 1024);
  }
  return 0;
}

namespace {

// Stood-in hardware figures go back to the device's.
const StaticReset kReset{[] { SystemInfo::SetOverride(std::nullopt); }};

}  // namespace

}  // namespace engine
