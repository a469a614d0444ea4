/*
 * Enters the interface's component types in the registry and then sets the sheet for the texts'
 * inline sprites. Some entries also bind a method to a string, so that it can be called by name;
 * the others offer their type alone. A new component needs its header above and a line in the
 * function below.
 */
#include "ui/register_components.hpp"

#include "engine/scene/component_registry.hpp"
#include "engine/scene/field_binder.hpp"
#include "engine/ui/rich_text_sprites.hpp"
#include "ui/audio/audio_manager_component.hpp"
#include "ui/audio/audio_source_component.hpp"
#include "ui/audio/generic_button.hpp"
#include "ui/audio/sound_manager_component.hpp"
#include "ui/audio/start_stop_background_music_component.hpp"
#include "ui/components/button_component.hpp"
#include "ui/components/image_component.hpp"
#include "ui/components/plain_text_component.hpp"
#include "ui/components/progress_slider.hpp"
#include "ui/components/rich_text_component.hpp"
#include "ui/components/rich_text_component_3d.hpp"
#include "ui/components/toggle_component.hpp"
#include "ui/crosspromo/cross_promo_interstitial_popup_controller.hpp"
#include "ui/crosspromo/cross_promo_panel_controller.hpp"
#include "ui/feedback/fps_counter_component.hpp"
#include "ui/feedback/in_game_fps_tracker_component.hpp"
#include "ui/feedback/rotate_indefinitely_component.hpp"
#include "ui/localisation/localisation_manager_component.hpp"
#include "ui/localisation/set_language_component.hpp"
#include "ui/popups/about_us_popup_controller.hpp"
#include "ui/popups/change_language_popup_controller.hpp"
#include "ui/popups/name_change_popup_controller.hpp"
#include "ui/popups/name_change_popup_manager_component.hpp"
#include "ui/popups/rate_me_popup_controller.hpp"
#include "ui/popups/rate_me_popup_manager_component.hpp"
#include "ui/popups/set_battery_saver_on_click.hpp"
#include "ui/popups/settings_popup_controller.hpp"
#include "ui/popups/youtube_share_popup_controller.hpp"
#include "ui/popups/force_update_popup_ui_controller.hpp"
#include "ui/popups/popup_manager_component.hpp"
#include "ui/popups/version_update_popup_controller.hpp"
#include "ui/quality/quality_manager_component.hpp"
#include "ui/screens/game_over/caged_locked_skin_item_controller.hpp"
#include "ui/screens/game_over/game_over_ui_controller.hpp"
#include "ui/screens/gameplay/coins_text_controller.hpp"
#include "ui/screens/gameplay/confetti_manager.hpp"
#include "ui/screens/level_end/level_end_ui_controller.hpp"
#include "ui/screens/level_end/level_end_ui_mini_game_controller.hpp"
#include "ui/screens/narrative/passive_narrative_ui_controller.hpp"
#include "ui/screens/title/title_ui_controller.hpp"
#include "ui/screens/user_coin_text_component.hpp"
#include "ui/screens/gameplay/event_progress_update_handler.hpp"
#include "ui/screens/gameplay/gameplay_ui_controller.hpp"
#include "ui/screens/gameplay/perfect_landing_ui_controller.hpp"
#include "ui/screens/gameplay/shooty_bar_controller.hpp"
#include "ui/screens/gameplay/tiered_shooty_aura_effect_controller.hpp"
#include "ui/screens/level_progression/level_intro_controller.hpp"
#include "ui/screens/level_progression/level_progression_segment_ui_controller.hpp"
#include "ui/screens/level_progression/level_progression_ui_controller.hpp"
#include "ui/screens/level_progression/linear_progress_update_handler.hpp"

namespace yolkrise::ui {

// Has to run before scene data that names these types is loaded. The number list in the last call
// goes by position: the fifth cell of the sheet answers to 14, not 4, so "<sprite=14>" shows that
// cell. A new icon therefore needs both a cell in the sheet and its number at the same place in
// the list.
void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Register<LocalisationManagerComponent>();
  // The string is the name that data uses, and the compiler does not compare it with the method.
  // After a rename in C++ the string has to stay, or the data that uses it has to change too. The
  // method must be public, as its address is taken from outside the class.
  registry.Register<SetLanguageComponent>().Method("ApplyLanguage", &SetLanguageComponent::ApplyLanguage);
  registry.Register<AudioSourceComponent>();
  registry.Register<AudioManagerComponent>();
  registry.Register<StartStopBackgroundMusicComponent>();
  registry.Register<SoundManagerComponent>();
  registry.Register<GenericButton>();
  registry.Register<PlainTextComponent>();
  registry.Register<RichTextComponent>();
  registry.Register<RichTextComponent3D>();
  registry.Register<ButtonComponent>();
  registry.Register<ToggleComponent>();
  registry.Register<vantrel::cross_promo::CrossPromoPanelController>();
  registry.Register<vantrel::cross_promo::CrossPromoInterstitialPopupController>().Method(
      "OnCloseButtonPressed", &vantrel::cross_promo::CrossPromoInterstitialPopupController::OnCloseButtonPressed);
  registry.Register<ImageComponent>();
  registry.Register<ProgressSlider>();
  registry.Register<PopupManagerComponent>();
  // This only makes the type known; the profile is chosen later, when the component's initialise
  // step runs.
  registry.Register<QualityManagerComponent>();
  registry.Register<ForceUpdatePopupUIController>();
  registry.Register<InGameFPSTrackerComponent>();
  registry.Register<vantrel::runtime::FPSCounterComponent>();
  registry.Register<vantrel::runtime::RotateIndefinitelyComponent>();
  // The base popup is an entry in its own right, so it can be used directly, without a derived
  // controller, and still be closed by name.
  registry.Register<BasePopupController>().Method("HidePopup", &BasePopupController::HidePopup);
  // Two names lead to closing here: the hide method inherited from the base popup and the popup's
  // own close handler. Data may use either, so both strings have to stay.
  registry.Register<AboutUsPopupController>()
      .Method("HidePopup", &BasePopupController::HidePopup)
      .Method("OnCloseButtonPressed", &AboutUsPopupController::OnCloseButtonPressed);
  // Just the inherited hide method is bound. The update button needs no name, because the popup
  // adds that listener itself in Awake.
  registry.Register<VersionUpdatePopupController>().Method("HidePopup", &BasePopupController::HidePopup);
  registry.Register<RateMePopupManagerComponent>();
  // This entry binds the popup's own close handler and not "HidePopup", so a close control in its
  // data has to use the name given here. The name change and language popups below follow the same
  // pattern with their own handlers.
  registry.Register<RateMePopupController>().Method("OnCloseButtonPressed", &RateMePopupController::OnCloseButtonPressed);
  registry.Register<NameChangePopupManagerComponent>();
  registry.Register<NameChangePopupController>().Method("OnCancelButtonPressed",
                                                        &NameChangePopupController::OnCancelButtonPressed);
  registry.Register<ChangeLanguagePopupController>().Method("OnCloseButtonPressed",
                                                            &ChangeLanguagePopupController::OnCloseButtonPressed);
  // The closing handler is the one method bound here; the class's handlers for its switches and
  // buttons get no name in this entry.
  registry.Register<SettingsPopupController>().Method("HandlePopupClosed", &SettingsPopupController::HandlePopupClosed);
  registry.Register<SetBatterySaverOnClick>();
  registry.Register<YoutubeSharePopupController>();
  // No include above carries this type's name; its declaration arrives through another header of
  // the list. Dropping an include that looks unrelated can therefore break this line.
  registry.Register<UiControllerComponent>();
  registry.Register<GameplayUIController>();
  registry.Register<EventProgressUpdateHandler>();
  registry.Register<ShootyBarController>();
  registry.Register<CoinsTextController>();
  registry.Register<TieredShootyAuraEffectController>();
  registry.Register<PerfectLandingUIController>();
  registry.Register<ConfettiManager>();
  registry.Register<LinearProgressUpdateHandler>();
  registry.Register<LevelIntroController>();
  registry.Register<LevelProgressionSegmentUIController>();
  registry.Register<LevelProgressionUIController>();
  // Nothing is bound by name, because the screen attaches its restart, revive, skip and share
  // handlers in Awake.
  registry.Register<GameOverUIController>();
  // The game-over screen drives these items through references, but they are components of their
  // own and so need their own entry.
  registry.Register<CagedLockedSkinItemController>();
  registry.Register<LevelEndUIController>();
  registry.Register<LevelEndUIMiniGameController>();
  // The exit transition is bound so that data can start it by name. Like the screen base above,
  // this type has no include under its own name.
  registry.Register<SpeechBubbleController>().Method("PlayExitTransition", &SpeechBubbleController::PlayExitTransition);
  registry.Register<PassiveNarrativeUIController>();
  registry.Register<TitleUIController>();
  registry.Register<UserCoinTextComponent>();
  // The inline sprites of the game's texts ("<sprite=0>" the coin, 3 the timer, 14 the
  // buddy-rescue key) come with the components that show them; the sheet's cells in order.
  engine::ui::RichTextSprites::SetSheetFile("", "Sprites/TextIcons.png", std::vector<int>{0, 1, 2, 3, 14});
}

}  // namespace yolkrise::ui
