#pragma once

namespace yolkrise {

/// The player's switches, applied and stored in the save data's settings record. Each takes
/// the new value and whether to save the save data afterwards. Without a loaded save record
/// the switch is still applied where it applies at once (music, sound effects).
class SettingsToggleUtility {
 public:
  static void ToggleMusic(bool on, bool save);
  static void ToggleSFX(bool on, bool save);
  static void ToggleVibration(bool on, bool save);
  static void ToggleRewardedAds(bool on, bool save);
  static void ToggleCommunityPage(bool on, bool save);
};

}  // namespace yolkrise
