#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace yolkrise::share {

/// The game's side of the maker's native share plug-in ("…utils.ShareUtils"). A call the
/// plug-in refuses is logged and answered false, so a share that cannot start never leaves
/// the share screen waiting.
class AndroidSocialShareBridge {
 public:
  static constexpr std::string_view kClass = "com.vantrel.engineplugins.utils.ShareUtils";

  static bool SetReceiverClassName(std::string_view name);
  static bool SetReceiverMethodName(std::string_view name);
  static bool SetAuthority(std::string_view authority);
  /// Hands caption and picture to the share sheet; whether the sheet opened.
  static bool Share(std::string_view text, std::string_view imagePath);
};

/// The maker's storage plug-in ("…utils.StorageUtils"); unanswered questions read as
/// not writable and no path.
class StorageUtilsBridge {
 public:
  static constexpr std::string_view kClass = "com.vantrel.engineplugins.utils.StorageUtils";

  static bool IsExternalStorageWritable();
  static std::optional<std::string> GetExternalFilePath();
  static std::optional<std::string> GetInternalScreenshotDirectoryPath();
};

}  // namespace yolkrise::share
