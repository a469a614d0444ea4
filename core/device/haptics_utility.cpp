/*
 * Gates each vibration on the system version and the player's setting, then sends it to the
 * registered haptics or the device. The checks run again on each call, so a changed setting takes
 * effect at once.
 */
#include "core/device/haptics_utility.hpp"

#include <charconv>

#include "core/persistence/save_file_accessor.hpp"
#include "engine/platform/vibration.hpp"

namespace yolkrise {

bool HapticsUtility::SystemAllowsVibration(std::string_view systemVersion) {
  int level = 0;
  const char* end = systemVersion.data() + systemVersion.size();
  const auto [stop, error] = std::from_chars(systemVersion.data(), end, level);
  // Text with anything after the number, such as "12.1", counts as not a number and allows
  // vibration.
  if (systemVersion.empty() || error != std::errc() || stop != end) return true;
  return level > kMinimumAndroidVersion;
}

bool HapticsUtility::CanVibrate() {
  if (!SystemAllowsVibration(engine::SystemVersion::Text())) return false;
  // Before a save is loaded the setting has its default: on.
  const SettingsData* settings = SaveFileAccessor::SettingsData();
  return !settings || settings->VibrationEnabled;
}

void HapticsUtility::Vibrate(int milliseconds) {
  if (!CanVibrate()) return;
  if (s_haptics) {
    s_haptics->Vibrate(milliseconds);
  } else {
    engine::Vibration::Vibrate(milliseconds);
  }
}

void HapticsUtility::Vibrate(const std::vector<std::int64_t>& pattern) {
  // IHaptics takes single lengths only, so a pattern is not played while haptics are registered.
  if (CanVibrate() && !s_haptics) engine::Vibration::VibratePattern(pattern);
}

}  // namespace yolkrise
