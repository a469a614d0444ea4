#pragma once

#include <string>

#include "core/version/application_version_change_manager.hpp"
#include "engine/object/ref.hpp"

namespace vantrel::runtime {

/// Whether this is the first launch and whether the remembered version is the running
/// one, for the rest of the game. Forwards to the registered version-change manager.
class AppVersionUtility {
 public:
  /// Stores the manager (null forgets it).
  static void Register(ApplicationVersionChangeManager* manager) { s_manager = manager; }

  /// The manager's answer; false while none is registered.
  static bool IsAppVersionUpdated();
  /// The manager's answer; the current version while none is registered.
  static std::string GetLastKnownUpdatedVersion();
  /// True when no version is remembered, or only an empty or blank text.
  static bool IsFirstLaunch();

 private:
  static inline engine::Ref<ApplicationVersionChangeManager> s_manager;
};

}  // namespace vantrel::runtime
