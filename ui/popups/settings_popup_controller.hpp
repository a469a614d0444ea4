#pragma once

#include "engine/object/ref.hpp"
#include "engine/routine/routine.hpp"
#include "engine/ui/button.hpp"
#include "ui/components/toggle_component.hpp"
#include "ui/popups/base_popup_controller.hpp"

namespace yolkrise {

/// The "Settings" popup: the player's switches (music, sound effects, vibration, rewarded
/// adverts for buyers of the advert removal, the community button, notifications) and the
/// buttons to the profile, help, more games, about, language, rating and restoring purchases.
///
/// A moment after it opens (and after the game resumes) the switches are filled from the save
/// data; until then their changes are ignored, so opening the popup never writes defaults over
/// the player's settings.
class SettingsPopupController : public BasePopupController {
  ENGINE_COMPONENT("SettingsPopupController")
 public:
  static constexpr const char* kPopupName = "Settings";
  /// The wait before the switches are filled.
  static constexpr double kToggleFillDelaySeconds = 0.2;

  bool DidInitializedToggles() const { return m_didInitializedToggles; }
  /// Sets every switch from the save data and shows the rows that apply to this player.
  void UpdatePopupToggles();

  void MusicToggleValueChanged(bool on);
  void SoundToggleValueChanged(bool on);
  void VibrationToggleValueChanged(bool on);
  void RewardedAdsToggleValueChanged(bool on);
  void CommunityPageToggleValueChanged(bool on);
  /// The switch shows the system's permission, which only the system settings change.
  void HandleNotificationTogglePressed();
  void HandleProfileButtonPressed();
  void HandleHelpButtonPressed();
  void HandleMoreGameButtonPressed();
  void HandleAboutButtonPressed();
  void HandleChangeLanguageButtonPressed();
  void HandleRateUsButtonPressed();
  /// Restore at once, without asking. The two restore buttons are not wired to these: the
  /// restore-button component on each asks the player first and restores on "yes".
  void HandleRestoreButtonPressed();
  void HandleRestoreNoAdsButtonPressed();
  void HandlePopupClosed();

  /// The more-games address: the configured one decoded, followed by the device kind in lower case.
  static std::string MoreGamesAddress();

  template <class V>
  friend void Fields(V& v, SettingsPopupController& c) {
    Fields(v, static_cast<BasePopupController&>(c));
    v("_SoundToggle", c.m_soundToggle);
    v("_MusicToggle", c.m_musicToggle);
    v("_VibrateToggle", c.m_vibrateToggle);
    v("_RewardedAdsToggle", c.m_rewardedAdsToggle);
    v("_NotificationsToggle", c.m_notificationsToggle);
    v("_CommunityPageToggle", c.m_communityPageToggle);
    v("_RecordToggle", c.m_recordToggle);
    v("_ProfileButton", c.m_profileButton);
    v("_RestoreButton", c.m_restoreButton);
    v("_HelpButton", c.m_helpButton);
    v("_MoreButton", c.m_moreButton);
    v("_AboutButton", c.m_aboutButton);
    v("_RestoreNoAdsButton", c.m_restoreNoAdsButton);
    v("_ChangeLanguageButton", c.m_changeLanguageButton);
    v("_RateUsButton", c.m_rateUsButton);
    v("_CloseButton", c.m_closeButton);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnApplicationPause(bool paused) override;

 private:
  engine::Routine FillTogglesAfterDelay();
  void ListenToToggle(const engine::Ref<ToggleComponent>& toggle, void (SettingsPopupController::*handler)(bool));
  void ListenToButton(const engine::Ref<engine::ui::Button>& button, void (SettingsPopupController::*handler)());

  engine::Ref<ToggleComponent> m_soundToggle;
  engine::Ref<ToggleComponent> m_musicToggle;
  engine::Ref<ToggleComponent> m_vibrateToggle;
  engine::Ref<ToggleComponent> m_rewardedAdsToggle;
  engine::Ref<ToggleComponent> m_notificationsToggle;
  engine::Ref<ToggleComponent> m_communityPageToggle;
  engine::Ref<ToggleComponent> m_recordToggle;
  engine::Ref<engine::ui::Button> m_profileButton;
  engine::Ref<engine::ui::Button> m_restoreButton;
  engine::Ref<engine::ui::Button> m_helpButton;
  engine::Ref<engine::ui::Button> m_moreButton;
  engine::Ref<engine::ui::Button> m_aboutButton;
  engine::Ref<engine::ui::Button> m_restoreNoAdsButton;
  engine::Ref<engine::ui::Button> m_changeLanguageButton;
  engine::Ref<engine::ui::Button> m_rateUsButton;
  engine::Ref<engine::ui::Button> m_closeButton;
  bool m_didInitializedToggles = false;
  bool m_revertingNotifications = false;
  engine::RoutineHandle m_fillRoutine;
};

}  // namespace yolkrise
