/*
 * Answers from the device profile whether a package is installed, and records a launch instead of
 * starting anything.
 */
#include "engine/platform/installed_apps.hpp"

#include <algorithm>

#include "engine/log/log.hpp"
#include "engine/platform/android_bridge.hpp"

namespace engine {

bool InstalledApps::IsInstalled(std::string_view packageName) {
  if (packageName.empty()) return false;
  // The profile is read anew on each call, so a changed list counts at once. Launching a package
  // twice records it twice.
  const std::vector<std::string> installed = DeviceProfile::Current().installedApps;
  return std::find(installed.begin(), installed.end(), packageName) != installed.end();
}

bool InstalledApps::Launch(std::string_view packageName) {
  if (!IsInstalled(packageName)) return false;
  s_launched.emplace_back(packageName);
  Log::Info("Installed apps: started " + std::string(packageName));
  return true;
}

}  // namespace engine
