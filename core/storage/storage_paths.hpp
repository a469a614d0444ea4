#pragma once

#include <string>
#include <string_view>

namespace vantrel::runtime {

/// The fixed paths and folder names under the application's persistent-data folder.
class StoragePaths final {
 public:
  StoragePaths() = delete;

  static constexpr std::string_view CrashDirectoryCacheName = "Crashes";
  static constexpr std::string_view ErrorDirectoryCacheName = "Errors";

  static std::string RootDirectory();
  static std::string ConfigCachePath() { return CombinePath(RootDirectory(), "baboy"); }
  static std::string AppUpdateConfigCachePath() { return CombinePath(RootDirectory(), "VrAppUpdate"); }
  static std::string CrossPromoConfigCachePath() { return CombinePath(RootDirectory(), "CrossPromo"); }
  static std::string UserSavePath() { return CombinePath(RootDirectory(), "bayani"); }
  static std::string AuthPath() { return CombinePath(RootDirectory(), "oth"); }

  /// Joins two path parts with the platform's separator.
  static std::string CombinePath(std::string_view first, std::string_view second);
};

}  // namespace vantrel::runtime
