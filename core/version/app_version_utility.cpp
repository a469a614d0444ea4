/*
 * Forwards version questions to the registered manager and falls back to a default while there is
 * none; the first-launch check reads the settings store directly, so it needs no manager.
 */
#include "core/version/app_version_utility.hpp"

#include <algorithm>
#include <cctype>

#include "core/facades/app_info.hpp"
#include "core/settings/prefs_wrapper.hpp"

namespace vantrel::runtime {

bool AppVersionUtility::IsAppVersionUpdated() {
  const ApplicationVersionChangeManager* manager = s_manager.Get();
  return manager && manager->IsAppVersionUpdated();
}

std::string AppVersionUtility::GetLastKnownUpdatedVersion() {
  const ApplicationVersionChangeManager* manager = s_manager.Get();
  return manager ? manager->GetLastKnownUpdatedVersion() : AppInfo::Version();
}

bool AppVersionUtility::IsFirstLaunch() {
  const std::string remembered =
      PrefsWrapper::GetString(ApplicationVersionChangeManager::LAST_KNOWN_APPLICATION_VERSION_STRING_KEY, "");
  // `all_of` over an empty text is true, which makes a missing key count too.
  return std::all_of(remembered.begin(), remembered.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace vantrel::runtime
