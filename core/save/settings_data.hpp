/*
 * Holds the on/off player preferences with their defaults, and hands each one to a visitor by name
 * and reference, so the visitor can read or replace it.
 */
#pragma once

namespace yolkrise {

/// The player's settings.
struct SettingsData {
  bool MusicEnabled = true;
  bool SFXEnabled = true;
  bool VibrationEnabled = true;
  bool RewardedAdsToggled = false;
  bool CommunityPageToggled = true;
};

template <class V>
void Fields(V& v, SettingsData& r) {
  v("MusicEnabled", r.MusicEnabled);
  v("SFXEnabled", r.SFXEnabled);
  v("VibrationEnabled", r.VibrationEnabled);
  v("RewardedAdsToggled", r.RewardedAdsToggled);
  v("CommunityPageToggled", r.CommunityPageToggled);
}

}  // namespace yolkrise
