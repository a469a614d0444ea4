#pragma once

#include <string>
#include <string_view>

#include "engine/statics/static_slot.hpp"

namespace vantrel::device {

/// Simple questions about the device: its region and locale country from the maker's region
/// plug-in (through the Android bridge; the desktop's answers from its device profile and
/// locale), the system's version, and whether it is a phone or a tablet. Main thread.
class DeviceUtility {
 public:
  /// The maker's region plug-in and its two methods.
  static constexpr std::string_view kRegionClass = "com.vantrel.engineplugins.utils.Region";
  static constexpr std::string_view kGetRegion = "getRegion";
  static constexpr std::string_view kGetLocaleCountry = "getLocaleCountry";
  /// The region when the plug-in gives none.
  static constexpr std::string_view kDefaultRegion = "US";

  /// The device's region setting, asked of the plug-in once per run: an empty answer or a
  /// failing call gives "US" (logged), and that default counts as the answer.
  static const std::string& Region();
  /// The country of the device's locale, asked of the plug-in on every read; a failing call
  /// gives the last answer (empty before one), logged.
  static const std::string& Country();
  /// The system's version as decimal text (the API level on Android), read once; empty on the
  /// desktop.
  static const std::string& SystemVersion();

  /// The screen's diagonal in inches from its size in pixels and its dpi; 0 when the dpi is
  /// unknown (0 or less), which is logged once per run.
  static float DeviceDiagonalSizeInInches();
  /// 1 (tablet) when the longer side divided by the shorter (whole numbers) is below 2 and the
  /// diagonal is over 6.5 inches; else 0 (phone).
  static int GetDeviceType();
  /// The same test for a given screen.
  static int DeviceTypeFor(int width, int height, float dpi);
  static float DiagonalInches(int width, int height, float dpi);

  /// Forgets the answers kept (tests).
  static void Reset();

 private:
  static std::string CallRegionPlugin(std::string_view method);

  static inline engine::StaticSlot<std::string> s_region;
  static inline engine::StaticSlot<std::string> s_country;
  static inline engine::StaticSlot<std::string> s_systemVersion;
  static inline engine::StaticSlot<bool> s_unknownDpiLogged{false};
};

}  // namespace vantrel::device
