/*
 * Puts process-wide state back to a starting value, so that what one test leaves behind does not
 * reach the next. A single entry point first sweeps the registered slots and then calls one helper
 * for each area, which deals with state that needs more than the sweep: handles to owners, caches,
 * overrides and plain static fields. Static state that does not register itself needs a line in
 * the helper for its area.
 */
#include "tests/support/process_statics.hpp"

#include "ui/popups/customer_support_launcher.hpp"
#include "core/facades/popup_service.hpp"
#include "services/monetisation/analytics/native_feature_toggle.hpp"
#include "services/monetisation/analytics/user_consent_manager.hpp"
#include "core/device/back_button_handlers.hpp"
#include "core/features/global_context.hpp"
#include "core/logging/log_utility.hpp"
#include "core/logging/toast.hpp"
#include "core/models/type_resolver.hpp"
#include "core/runtime/static_slot.hpp"
#include "core/threading/global_dispatcher.hpp"
#include "core/utility/guard.hpp"
#include "engine/analytics/analytics_event_recorder.hpp"
#include "engine/io/file_io.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/disk_space.hpp"
#include "engine/render/sprite_atlas_requests.hpp"
#include "engine/platform/network_reachability.hpp"
#include "engine/ui/native_dialog.hpp"
#include "engine/platform/paths.hpp"
#include "engine/platform/screen.hpp"
#include "engine/platform/system_info.hpp"
#include "engine/profile/profiler.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/scene/resources.hpp"
#include "engine/settings/settings_store.hpp"
#include "engine/time/local_clock.hpp"
#include "engine/time/wall_clock.hpp"
#include "engine/platform/url_opener.hpp"
#include "engine/platform/vibration.hpp"
#include "engine/ui/popup.hpp"
#include "engine/ui/popup_database.hpp"
#include "economy/timed/daily_feature_reset_registry.hpp"
#include "economy/timed/daily_login_bonus_service.hpp"
#include "economy/timed/slot_machine_popup_controller.hpp"
#include "gameplay/bullets/bullet_pool_utility.hpp"
#include "services/monetisation/analytics/analytics_game_played_today.hpp"
#include "services/monetisation/analytics/analytics_persistence_utility.hpp"
#include "gameplay/endless/buddy_rescue_level_end_cage.hpp"
#include "gameplay/ghosts/player_ghost_utility.hpp"
#include "gameplay/parallax/parallax_utility.hpp"
#include "gameplay/reset/reset_manager_facade.hpp"
#include "gameplay/terrain/terrain_destruction_pool_utility.hpp"
#include "gameplay/levels/level_theme_update_service.hpp"
#include "gameplay/themes/level_themes_database_utility.hpp"
#include "services/monetisation/analytics/install_referrer_tracker.hpp"
#include "services/monetisation/analytics/log_manager_component.hpp"
#include "services/monetisation/analytics/player_session_tracker.hpp"
#include "services/monetisation/analytics/rewarded_video_watch_counter.hpp"
#include "tests/support/gameplay_statics.hpp"
#include "ui/localisation/localiser.hpp"
#include "ui/screens/gameplay/confetti_manager.hpp"

namespace yolkrise::testing {

namespace {

// The core's statics that are more than a slot: the dispatcher and the context it runs
// routines on, the model types, and the switches other threads read.
void ResetCoreStatics() {
  // The dispatcher is reset while the context its routines run on is still set.
  vantrel::threading::GlobalDispatcher::Reset();
  vantrel::features::GlobalContext::Set(nullptr);
  vantrel::models::TypeResolver::Reset();
  // These switches go back to on, not to whatever they were before the test, so a test that needs
  // one off has to turn it off itself.
  vantrel::runtime::LogUtility::SetLogEnabled(true);
  vantrel::runtime::Toast::SetEnabled(true);
  vantrel::runtime::Guard::SetEnabled(true);
}

// The gameplay's facades that keep their owner behind a handle, and the level end's cage.
void ResetGameplayFacades() {
  // Registering null empties the handle, so the facade no longer leads to an owner from the
  // finished test.
  BulletPoolUtility::Register(nullptr);
  TerrainDestructionPoolUtility::Register(nullptr);
  LevelThemeUpdateService::Register(nullptr);
  LevelThemesDatabaseUtility::Register(nullptr);
  ParallaxUtility::Register(nullptr);
  PlayerGhostUtility::Register(nullptr);
  ResetManagerFacade::Register(nullptr);
  // These are plain public fields, so each is set by hand; a field added beside them stays as the
  // last test left it until it gets a line here.
  BuddyRescueLevelEndCage::IsKeyRequirement = false;
  BuddyRescueLevelEndCage::CurrentSkinKey.clear();
  BuddyRescueLevelEndCage::CurrentKeyRequirement = 0;
}

// The screens' own statics.
void ResetScreenStatics() {
  ConfettiManager::Reset();
  CustomerSupportLauncher::Reset();
  Localiser::Reset();
}

// The platform's stand-ins that tests set, and the engine's caches.
void ResetEngineStatics() {
  engine::Screen::Reset();
  engine::Paths::Reset();
  // This only uninstalls the store. Whoever installed it still owns it, as PersistentSandbox does
  // through its unique pointer.
  engine::SettingsStore::Install(nullptr);
  // An empty optional lifts the override, where a value would pin it. A clock that a test fixed at
  // one moment follows real time again after this.
  engine::WallClock::SetOverride(std::nullopt);
  engine::LocalClock::SetUtcOffsetOverride(std::nullopt);
  engine::SystemInfo::SetOverride(std::nullopt);
  engine::DiskSpace::SetOverride(std::nullopt);
  engine::NetworkReachability::SetOverride(std::nullopt);
  engine::Profiler::ResetTotals();
  // What was loaded under one test's assets folder must not answer for the same name under
  // another's.
  engine::Resources::Clear();
  engine::SpriteLibrary::Clear();
  engine::SpriteAtlasRequests::Reset();
  // A test may have silenced the console or changed its level; both are set, since either one
  // could hide a later test's messages.
  engine::Log::SetConsoleEnabled(true);
  engine::Log::SetConsoleLevel(engine::LogLevel::Info);
  engine::UrlOpener::Reset();
  engine::NativeDialog::Reset();
  // Keeps a write failure that one test asked for from striking a file written by a later test.
  engine::InjectWriteFailure(0);
  engine::Vibration::Reset();
  engine::SystemVersion::Reset();
  // The queue and the database are separate state, so clearing one does not stand in for the
  // other.
  engine::ui::Popup::ResetQueue();
  engine::ui::PopupDatabase::Clear();
}

// The analytics' own statics, and the consent and native toggles they follow.
void ResetAnalyticsStatics() {
  vantrel::UserConsentManager::Reset();
  vantrel::NativeFeatureToggle::Reset();
  vantrel::analytics::InstallReferrerTracker::Reset();
  // A flag without a reset of its own in this list, so it is assigned directly.
  LogManagerComponent::DidTapPushNotification = false;
  PlayerSessionTracker::Reset();
  RewardedVideoWatchCounter::Reset();
  // The recorder is one shared object, so it is emptied in place and references to it stay valid.
  engine::AnalyticsEventRecorder::Shared().Reset();
}

// The economy's registries and trackers.
void ResetEconomyStatics() {
  SlotMachinePopupController::ResetSpinning();
  DailyFeatureResetRegistry::Reset();
  DailyLoginBonusService::Reset();
  AnalyticsGamePlayedToday::Reset();
  // This one is a handle to an owner, so it is emptied with null, as the gameplay facades are.
  AnalyticsPersistenceUtility::Register(nullptr);
}

// The back button's handlers of components gone with their test's world.
void ResetDeviceStatics() {
  // A handler left in the list could be called by a back press in a later test, after its
  // component was destroyed.
  vantrel::device::BackButtonHandlers::Clear();
}

}  // namespace

// Call this between tests, once the finished test's world and session are gone: it takes away the
// settings store, paths and handles that running game code reaches through. A second call in a row
// does no harm, since the helpers here set fixed values and do not toggle them.
void ResetProcessStatics() {
  // Every facade's slot, whoever installed into it, without a list kept here.
  vantrel::runtime::StaticRegistry::ResetAll();
  // The helpers follow the sweep, because emptying the slots does not restore switches, overrides
  // or static fields.
  ResetGameplayStatics();
  ResetGameplayFacades();
  ResetCoreStatics();
  ResetEngineStatics();
  ResetDeviceStatics();
  ResetAnalyticsStatics();
  ResetEconomyStatics();
  ResetScreenStatics();
}

}  // namespace yolkrise::testing
