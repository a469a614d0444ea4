/*
 * Fills the settings popup from the save data and passes each change or button press on to the
 * utility or service that handles it. Awake connects the controls; OnEnable and a return to the
 * app start a short delayed fill. Two flags keep the code's own toggle changes apart from the
 * player's: m_didInitializedToggles holds back the handlers until the first fill is done, and
 * m_revertingNotifications mutes the notifications toggle while code sets it.
 */
#include "ui/popups/settings_popup_controller.hpp"

#include <string>

#include "core/config/shared_app_config.hpp"
#include "ui/popups/customer_support_launcher.hpp"
#include "core/facades/device_info.hpp"
#include "core/facades/notification_utility.hpp"
#include "core/facades/popup_service.hpp"
#include "core/facades/purchase_restore_service.hpp"
#include "core/facades/rate_me_service.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/platform/url_opener.hpp"
#include "engine/text/ascii_case.hpp"
#include "gameplay/screens/title_screen_view.hpp"
#include "ui/popups/about_us_popup_controller.hpp"
#include "ui/popups/change_language_popup_controller.hpp"
#include "ui/popups/name_change_popup_utility.hpp"
#include "ui/popups/version_update_popup_controller.hpp"
#include "ui/settings_toggle_utility.hpp"

namespace yolkrise {

namespace {

bool CommunityPageEnabled() {
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  return config ? config->EnableFeatures.CommunityPageEnabled : EnableFeatureConfig{}.CommunityPageEnabled;
}

// The row a switch or button sits in: its parent, or itself at the top of the popup.
void ShowRow(engine::Component* element, bool shown) {
  if (!element) return;
  engine::Transform* parent = element->GetGameObject().GetTransform().Parent();
  // Switching off the parent hides whatever else sits in the row, such as a label, along with the
  // control.
  engine::GameObject& row = parent ? parent->GetGameObject() : element->GetGameObject();
  row.SetActive(shown);
}

void Set(const engine::Ref<ToggleComponent>& toggle, bool on) {
  if (ToggleComponent* t = toggle.Get()) t->SetIsOn(on);
}

}  // namespace

void SettingsPopupController::Awake() {
  BasePopupController::Awake();
  ListenToToggle(m_musicToggle, &SettingsPopupController::MusicToggleValueChanged);
  ListenToToggle(m_soundToggle, &SettingsPopupController::SoundToggleValueChanged);
  ListenToToggle(m_vibrateToggle, &SettingsPopupController::VibrationToggleValueChanged);
  ListenToToggle(m_rewardedAdsToggle, &SettingsPopupController::RewardedAdsToggleValueChanged);
  ListenToToggle(m_communityPageToggle, &SettingsPopupController::CommunityPageToggleValueChanged);
  if (ToggleComponent* toggle = m_notificationsToggle.Get())
    toggle->OnToggleValueChanged().Add([this](ToggleComponent&, bool) {
      // The new value is ignored because the tap only opens a request and is undone at once.
      // Without the second flag, the handler's own SetIsOn would call the handler again.
      if (m_didInitializedToggles && !m_revertingNotifications) HandleNotificationTogglePressed();
    });
  ListenToButton(m_profileButton, &SettingsPopupController::HandleProfileButtonPressed);
  ListenToButton(m_helpButton, &SettingsPopupController::HandleHelpButtonPressed);
  ListenToButton(m_moreButton, &SettingsPopupController::HandleMoreGameButtonPressed);
  ListenToButton(m_aboutButton, &SettingsPopupController::HandleAboutButtonPressed);
  ListenToButton(m_changeLanguageButton, &SettingsPopupController::HandleChangeLanguageButtonPressed);
  ListenToButton(m_rateUsButton, &SettingsPopupController::HandleRateUsButtonPressed);
  ListenToButton(m_closeButton, &SettingsPopupController::HandlePopupClosed);
}

// Connects a toggle to a member function; an unset toggle is skipped. The listener captures `this`
// and is not removed here, so the toggle must not report changes after the controller is gone.
void SettingsPopupController::ListenToToggle(const engine::Ref<ToggleComponent>& toggle,
                                             void (SettingsPopupController::*handler)(bool)) {
  if (ToggleComponent* t = toggle.Get())
    t->OnToggleValueChanged().Add([this, handler](ToggleComponent&, bool on) { (this->*handler)(on); });
}

void SettingsPopupController::ListenToButton(const engine::Ref<engine::ui::Button>& button,
                                             void (SettingsPopupController::*handler)()) {
  if (engine::ui::Button* b = button.Get()) b->OnClick().AddListener([this, handler] { (this->*handler)(); });
}

void SettingsPopupController::OnEnable() {
  // Stops a fill that is still waiting, so that quick re-enabling leaves one pending fill rather
  // than several.
  StopRoutine(m_fillRoutine);
  m_fillRoutine = StartRoutine(FillTogglesAfterDelay());
}

void SettingsPopupController::OnApplicationPause(bool paused) {
  // Coming back refills the toggles because values may have changed outside, notification
  // permission above all. A hidden popup is skipped, as OnEnable fills it when it next shows.
  if (paused || !GetGameObject().ActiveInHierarchy()) return;
  StopRoutine(m_fillRoutine);
  m_fillRoutine = StartRoutine(FillTogglesAfterDelay());
}

engine::Routine SettingsPopupController::FillTogglesAfterDelay() {
  co_await engine::WaitForSeconds{kToggleFillDelaySeconds};
  UpdatePopupToggles();
  // Set only after the fill, so the first fill's own changes are not written back as if the player
  // had made them. A tap during the first delay is not stored either, and the fill then overwrites
  // it.
  m_didInitializedToggles = true;
}

void SettingsPopupController::UpdatePopupToggles() {
  const SettingsData defaults;
  const SettingsData* stored = SaveFileAccessor::SettingsData();
  // Before any settings are stored, a default SettingsData is shown. The reference points to the
  // save data or to the local above, so nothing is copied.
  const SettingsData& settings = stored ? *stored : defaults;
  Set(m_musicToggle, settings.MusicEnabled);
  Set(m_soundToggle, settings.SFXEnabled);
  Set(m_vibrateToggle, settings.VibrationEnabled);
  Set(m_rewardedAdsToggle, settings.RewardedAdsToggled);
  Set(m_communityPageToggle, settings.CommunityPageToggled);
  // On a refill m_didInitializedToggles is already true, so this flag alone stops a changed
  // permission from being taken for a tap and opening the notifications popup.
  m_revertingNotifications = true;
  Set(m_notificationsToggle, NotificationUtility::AreNotificationsEnabled());
  m_revertingNotifications = false;
  const bool boughtRemoveAds = SaveFileAccessor::DidPurchaseRemoveAds();
  ShowRow(m_communityPageToggle.Get(), CommunityPageEnabled());
  // These two rows exclude each other: buying the removal of ads shows the rewarded-ads switch,
  // and without the purchase the restore button takes its turn.
  ShowRow(m_rewardedAdsToggle.Get(), boughtRemoveAds);
  ShowRow(m_restoreNoAdsButton.Get(), !boughtRemoveAds);
}

void SettingsPopupController::MusicToggleValueChanged(bool on) {
  if (m_didInitializedToggles) SettingsToggleUtility::ToggleMusic(on, true);
}

void SettingsPopupController::SoundToggleValueChanged(bool on) {
  if (m_didInitializedToggles) SettingsToggleUtility::ToggleSFX(on, true);
}

void SettingsPopupController::VibrationToggleValueChanged(bool on) {
  if (m_didInitializedToggles) SettingsToggleUtility::ToggleVibration(on, true);
}

void SettingsPopupController::RewardedAdsToggleValueChanged(bool on) {
  if (m_didInitializedToggles) SettingsToggleUtility::ToggleRewardedAds(on, true);
}

void SettingsPopupController::CommunityPageToggleValueChanged(bool on) {
  if (!m_didInitializedToggles) return;
  SettingsToggleUtility::ToggleCommunityPage(on, true);
  // The title screen is told directly so that it can follow the new setting at once; when none is
  // in the world, storing the setting is enough.
  if (auto* title = GetGameObject().GetWorld().FindObjectOfType<TitleScreenView>()) title->HandleCommunityPageToggle();
}

// The toggle mirrors the notification state and cannot change it. A tap from off has already
// turned it on, so it is flipped back to off before the popup asks; the true state is read again
// at the next fill.
void SettingsPopupController::HandleNotificationTogglePressed() {
  if (ToggleComponent* toggle = m_notificationsToggle.Get()) {
    m_revertingNotifications = true;
    toggle->SetIsOn(!toggle->IsOn());
    m_revertingNotifications = false;
  }
  NotificationUtility::ShowEnableNotificationsPopup();
}

void SettingsPopupController::HandleProfileButtonPressed() { NameChangePopupUtility::ShowNameChangePopup(); }

void SettingsPopupController::HandleHelpButtonPressed() { CustomerSupportLauncher::ShowEmail(); }

std::string SettingsPopupController::MoreGamesAddress() {
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  const std::string configured = config ? config->GameConfig.MoreGamesURL : std::string();
  // Only the configured part is decoded, then the lower-cased device name is added: "apps%3Fp%3D"
  // becomes "apps?p=" followed by that name. Without a configuration the result is the device name
  // alone.
  return engine::UrlOpener::PercentDecode(configured) +
         engine::text::AsciiLower(DeviceInfo::Name(DeviceInfo::GetDeviceType()));
}

void SettingsPopupController::HandleMoreGameButtonPressed() {
  // The check below works on the finished address, decoded and with its suffix, which is the very
  // string passed to Open. A percent-encoded store prefix is therefore recognised too.
  const std::string address = MoreGamesAddress();
  // The configured address may come from the backend: a store link may only name this game.
  if (address.starts_with(engine::UrlOpener::kStorePrefix) && address != VersionUpdatePopupController::StoreLink()) {
    engine::Log::Warning("Not opening the more-games address \"" + address + "\": a store link names another game");
    return;
  }
  engine::UrlOpener::Open(address);
}

void SettingsPopupController::HandleAboutButtonPressed() { PopupService::ShowPopupWithName(AboutUsPopupController::kPopupName); }

void SettingsPopupController::HandleChangeLanguageButtonPressed() {
  // Opens on top of this popup, which is not hidden first.
  PopupService::ShowPopupWithName(ChangeLanguagePopupController::kPopupName);
}

void SettingsPopupController::HandleRateUsButtonPressed() { RateMeService::DisplayRateMePopupFromSettings(); }

void SettingsPopupController::HandleRestoreButtonPressed() { PurchaseRestoreService::RestorePurchases(); }

void SettingsPopupController::HandleRestoreNoAdsButtonPressed() { PurchaseRestoreService::RestorePurchases(); }

// Closes by name through the service, so the popup manager can update its registry and fade the
// screen behind back in when this was the last popup.
void SettingsPopupController::HandlePopupClosed() { PopupService::HidePopupWithName(kPopupName, false); }

}  // namespace yolkrise
