/*
 * Sets the player's switches: music and sound effects go to the sound service first, and every
 * switch ends in Store.
 */
#include "ui/settings/settings_toggle_utility.hpp"

#include "core/facades/sound_service.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/save/settings_data.hpp"

namespace yolkrise {

namespace {

// The member pointer names the settings field to write, so one function serves all the switches.
void Store(bool SettingsData::*field, bool on, bool save) {
  // With no settings record the value is not kept, but a requested save still runs.
  if (SettingsData* settings = SaveFileAccessor::SettingsData()) settings->*field = on;
  if (save) SaveFileAccessor::SaveChanges();
}

}  // namespace

void SettingsToggleUtility::ToggleMusic(bool on, bool save) {
  SoundService::EnableBGM(on);
  Store(&SettingsData::MusicEnabled, on, save);
}

void SettingsToggleUtility::ToggleSFX(bool on, bool save) {
  SoundService::EnableSFX(on);
  Store(&SettingsData::SFXEnabled, on, save);
}

// These three are only recorded, with no service called.
void SettingsToggleUtility::ToggleVibration(bool on, bool save) { Store(&SettingsData::VibrationEnabled, on, save); }
void SettingsToggleUtility::ToggleRewardedAds(bool on, bool save) { Store(&SettingsData::RewardedAdsToggled, on, save); }
void SettingsToggleUtility::ToggleCommunityPage(bool on, bool save) { Store(&SettingsData::CommunityPageToggled, on, save); }

}  // namespace yolkrise
