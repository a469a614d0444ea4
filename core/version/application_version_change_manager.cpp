/*
 * Compares the remembered version with the running one at start-up, announces a difference and
 * only then overwrites the remembered text. Both queries read the store afresh, so an observer
 * asking during the message still gets the old version.
 */
#include "core/version/application_version_change_manager.hpp"

#include "core/facades/app_info.hpp"
#include "core/settings/prefs_wrapper.hpp"
#include "core/version/app_version_changed_message.hpp"
#include "core/version/app_version_utility.hpp"

namespace vantrel::runtime {

engine::Routine ApplicationVersionChangeManager::InitialiseComponent() {
  // Comes before the early return, so the utility has its manager even when the version is
  // unchanged.
  AppVersionUtility::Register(this);
  const std::string remembered = PrefsWrapper::GetString(LAST_KNOWN_APPLICATION_VERSION_STRING_KEY, "");
  const std::string current = AppInfo::Version();
  // An exact text comparison: "1.2" and "1.2.0" count as different.
  if (remembered == current) co_return;
  // A first launch sends an empty previous version; a downgrade is treated like an update.
  AppVersionChangedMessage::NotifyObservers(current, remembered);
  PrefsWrapper::SetString(LAST_KNOWN_APPLICATION_VERSION_STRING_KEY, current);
  PrefsWrapper::Save();
}

bool ApplicationVersionChangeManager::IsAppVersionUpdated() const {
  return GetLastKnownUpdatedVersion() == AppInfo::Version();
}

std::string ApplicationVersionChangeManager::GetLastKnownUpdatedVersion() const {
  const std::string current = AppInfo::Version();
  return PrefsWrapper::GetString(LAST_KNOWN_APPLICATION_VERSION_STRING_KEY, current);
}

}  // namespace vantrel::runtime
