#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace yolkrise {

/// Decides when the game scene shows the "VersionUpdate" popup: a newer version than the
/// running one is configured, the popup is switched on, and it was not yet shown for that
/// configured version. The remembered version and the shown flag live in the settings
/// store across launches and are cached on first read.
class VersionUpdatePopup {
 public:
  static constexpr std::string_view kDidDisplayKey = "DidDisplayVersionUpdatePopupForCurrentLatestVersion";
  static constexpr std::string_view kPreviousLatestVersionKey = "PreviousLatestVersionString";
  static constexpr std::string_view kPopupName = "VersionUpdate";

  /// Whether `first` is a higher dotted version than `second`: the shared parts compare as
  /// whole numbers, and with all of them equal the longer one is higher ("1.2.1" over
  /// "1.2", "1.10" over "1.9", "1.2" not over "1.2.0"). A part that is not a whole number
  /// makes the answer false.
  static bool IsVersionHigher(std::string_view first, std::string_view second);

  /// Shows the popup when it should be shown and marks it shown; answers whether it did.
  bool ShowIfNeeded();
  bool ShouldShowVersionUpdatePopup();

  bool DidDisplayForCurrentLatestVersion();
  void SetDidDisplayForCurrentLatestVersion(bool value);
  std::string PreviousLatestVersionString();
  void SetPreviousLatestVersionString(const std::string& value);

 private:
  static bool IsNewerVersionAvailable();
  /// Whether the configured latest version is the one the popup was last considered for.
  /// Any other configured version, higher or lower, is remembered instead and clears the
  /// shown flag, so that every new release gets its popup once.
  bool HasRememberedLatestVersion();

  std::optional<bool> m_didDisplay;
  std::optional<std::string> m_previousLatestVersion;
};

}  // namespace yolkrise
