/*
 * Answers whether a package is installed and starts it, turning standard exceptions into a logged
 * false so that callers need no handler for them. Queries go through one shared, replaceable
 * checker, whereas starting goes straight to the platform's InstalledApps.
 */
#include "services/online/crosspromo/app_install_checker.hpp"

#include <exception>

#include "core/logging/log_utility.hpp"
#include "engine/platform/installed_apps.hpp"
#include "engine/statics/static_reset.hpp"

namespace vantrel::cross_promo {

namespace {
// A test's checker goes with the test.
const engine::StaticReset kCheckerReset{&AppInstallChecker::Reset};
}  // namespace

bool DesktopAppInstallChecker::IsAppInstalled(const std::string& packageName) {
  return engine::InstalledApps::IsInstalled(packageName);
}

bool AppInstallChecker::IsAppInstalled(const std::string& packageName) {
  // A checker put in by Install is kept; after Reset, the next query makes a desktop one again.
  if (!s_checker) s_checker = std::make_unique<DesktopAppInstallChecker>();
  try {
    return s_checker->IsAppInstalled(packageName);
  } catch (const std::exception& error) {
    runtime::LogUtility::Verbose("Error on IsAppInstalled getLaunchIntentForPackage({0}) Exception: {1}", packageName,
                                 error.what());
    return false;
  }
}

bool AppLauncher::IsAppInstalled(const std::string& packageName) { return AppInstallChecker::IsAppInstalled(packageName); }

bool AppLauncher::OpenApp(const std::string& packageName) {
  // Asks the shared checker first, so a replaced checker that says no also prevents the start.
  if (!IsAppInstalled(packageName)) return false;
  try {
    return engine::InstalledApps::Launch(packageName);
  } catch (const std::exception& error) {
    runtime::LogUtility::Error("AppLauncher: starting {0} failed: {1}", packageName, error.what());
    return false;
  }
}

}  // namespace vantrel::cross_promo
