/*
 * Answers questions about the device and keeps the textual answers in static slots that Reset
 * empties. Region and country go through the Android bridge, where exceptions are caught and
 * replaced by a fallback, so a failing plug-in does not reach callers that way. The phone or
 * tablet test is plain arithmetic on the screen's size and dpi.
 */
#include "core/device/device_utility.hpp"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/log/log.hpp"
#include "engine/platform/android_bridge.hpp"
#include "engine/platform/desktop_plugins.hpp"
#include "engine/platform/screen.hpp"
#include "engine/platform/vibration.hpp"
#include "engine/statics/static_reset.hpp"

namespace vantrel::device {

namespace {

constexpr float kTabletDiagonalInches = 6.5f;

void ResetDeviceUtility() { DeviceUtility::Reset(); }
const engine::StaticReset kReset{&ResetDeviceUtility};

}  // namespace

std::string DeviceUtility::CallRegionPlugin(std::string_view method) {
  // The plug-in class has to be installed before the bridge call that names it.
  engine::DesktopPlugins::EnsureInstalled(kRegionClass);
  return engine::AndroidBridge::CallStaticString(kRegionClass, method);
}

void DeviceUtility::Reset() {
  s_region = std::string();
  s_country = std::string();
  s_systemVersion = std::string();
  s_unknownDpiLogged = false;
}

const std::string& DeviceUtility::Region() {
  // An empty slot means not asked yet, which is why the default is stored below like a real
  // answer.
  if (!s_region.Get().empty()) return s_region.Get();
  std::string answer;
  try {
    answer = CallRegionPlugin(kGetRegion);
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("The region plug-in failed (") + e.what() + "); the region is " +
                         std::string(kDefaultRegion));
  }
  // A failed call arrives here too, with the answer still empty, so it logs both messages.
  if (answer.empty()) {
    engine::Log::Info("The region plug-in gave no region; the region is " + std::string(kDefaultRegion));
    answer = kDefaultRegion;
  }
  s_region = std::move(answer);
  return s_region.Get();
}

const std::string& DeviceUtility::Country() {
  try {
    // The slot is assigned only after the call returns, so an exception leaves the previous
    // country in place.
    s_country = CallRegionPlugin(kGetLocaleCountry);
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("The region plug-in could not give the locale country (") + e.what() +
                         "); the last one stands: \"" + s_country.Get() + "\"");
  }
  return s_country.Get();
}

const std::string& DeviceUtility::SystemVersion() {
  // Empty also stands for not read yet, so an empty version text is fetched again on the next
  // call.
  if (s_systemVersion.Get().empty()) s_systemVersion = engine::SystemVersion::Text();
  return s_systemVersion.Get();
}

float DeviceUtility::DiagonalInches(int width, int height, float dpi) {
  // Written as a negation so that a NaN dpi is refused along with zero and negative values.
  if (!(dpi > 0.0f)) return 0.0f;
  const double w = static_cast<double>(width) / dpi;
  const double h = static_cast<double>(height) / dpi;
  return static_cast<float>(std::sqrt(w * w + h * h));
}

int DeviceUtility::DeviceTypeFor(int width, int height, float dpi) {
  const int longer = std::max(width, height);
  // At least 1, so that a zero-sized screen does not divide by zero below.
  const int shorter = std::max(1, std::min(width, height));
  // The division drops the fraction: 2560 by 1600 at 320 dpi gives 1 and about 9.4 inches, a
  // tablet; 2400 by 1080 gives 2, a phone at any dpi.
  return longer / shorter < 2 && DiagonalInches(width, height, dpi) > kTabletDiagonalInches ? 1 : 0;
}

float DeviceUtility::DeviceDiagonalSizeInInches() {
  const float dpi = engine::Screen::Dpi();
  if (!(dpi > 0.0f) && !s_unknownDpiLogged) {
    s_unknownDpiLogged = true;
    engine::Log::Info("The display does not report its dpi; the device counts as a phone");
  }
  return DiagonalInches(engine::Screen::Width(), engine::Screen::Height(), dpi);
}

int DeviceUtility::GetDeviceType() {
  DeviceDiagonalSizeInInches();  // logs an unknown dpi
  return DeviceTypeFor(engine::Screen::Width(), engine::Screen::Height(), engine::Screen::Dpi());
}

}  // namespace vantrel::device
