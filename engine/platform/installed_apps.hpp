#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/statics/static_reset.hpp"

namespace engine {

/// The other applications on the device, as the package manager answers for them. The
/// desktop has none of its own: the device profile's "InstalledApps" (package names) says
/// which ones this machine stands in for, so a run can play a phone with another of the
/// maker's games on it. Starting one is recorded rather than done, the way opened addresses
/// are: a test or a headless run can see what would have started.
class InstalledApps {
 public:
  /// Whether the package has a launch entry on the device.
  static bool IsInstalled(std::string_view packageName);
  /// Starts the installed package; false (nothing started) when it is not installed.
  static bool Launch(std::string_view packageName);
  /// The packages started so far.
  static const std::vector<std::string>& Launched() { return s_launched; }
  static void Reset() { s_launched.clear(); }

 private:
  static inline std::vector<std::string> s_launched;
  // Between tests the record forgets what was started.
  static inline StaticReset s_reset{&Reset};
};

}  // namespace engine
