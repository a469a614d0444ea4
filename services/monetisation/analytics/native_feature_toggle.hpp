#pragma once

#include <map>
#include <string>
#include <string_view>

namespace vantrel {

/// Switches a native feature of the platform (a network's own SDK part) on or off at the end
/// of the current frame, as the maker's native plug-in does. This platform has no native
/// parts: the switch is logged and kept, so what would run can be read.
class NativeFeatureToggle {
 public:
  static void EnableFeature(std::string_view name) { Switch(name, true); }
  static void DisableFeature(std::string_view name) { Switch(name, false); }
  /// The last switch that took effect; none before one did.
  static const bool* IsEnabled(std::string_view name);
  static void Reset() { s_switched.clear(); }

 private:
  static void Switch(std::string_view name, bool on);
  static inline std::map<std::string, bool, std::less<>> s_switched;
};

}  // namespace vantrel
