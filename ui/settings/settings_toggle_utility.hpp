#pragma once

namespace yolkrise {

/// The player's switches as the settings popup and the title's quick buttons set them: each
/// stores the value in the save data's settings, applies it, and saves when asked.
class SettingsToggleUtility {
 public:
  SettingsToggleUtility() = delete;
  static void ToggleMusic(bool on, bool save);
  static void ToggleSFX(bool on, bool save);
  static void ToggleVibration(bool on, bool save);
  static void ToggleRewardedAds(bool on, bool save);
  static void ToggleCommunityPage(bool on, bool save);
};

}  // namespace yolkrise
