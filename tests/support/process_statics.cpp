#include "tests/support/process_statics.hpp"

#include "core/config/app_config_holder.hpp"
#include "core/facades/ads_manager.hpp"
#include "core/facades/cloud_messaging.hpp"
#include "core/facades/days_of_playing_manager.hpp"
#include "core/facades/device_manager.hpp"
#include "core/facades/games_completed_milestone_utility.hpp"
#include "core/facades/house_progression_utility.hpp"
#include "core/facades/localisation_service.hpp"
#include "core/facades/mini_game_coin_tracker.hpp"
#include "core/facades/remote_skins_utility.hpp"
#include "core/facades/querymate_plugin.hpp"
#include "core/facades/share_manager.hpp"
#include "core/facades/animated_coin_manager.hpp"
#include "core/facades/app_info.hpp"
#include "core/facades/coin_utility.hpp"
#include "core/facades/customer_support_launcher.hpp"
#include "core/facades/notification_utility.hpp"
#include "core/facades/purchase_restore_service.hpp"
#include "core/facades/debug_coin_cheat.hpp"
#include "core/facades/error_logger.hpp"
#include "core/facades/forbidden_words_utility.hpp"
#include "core/facades/fps_tracker_utility.hpp"
#include "core/facades/game_flow_registration.hpp"
#include "core/facades/haptics_utility.hpp"
#include "core/facades/leaderboard_service.hpp"
#include "core/facades/limited_rv_skins_utility.hpp"
#include "core/facades/load_in_popup_utility.hpp"
#include "core/facades/lanternhub_service.hpp"
#include "core/facades/live_event_mission_service.hpp"
#include "core/facades/local_notification_service.hpp"
#include "core/facades/location_service.hpp"
#include "core/facades/server_time_utility.hpp"
#include "core/facades/log_manager.hpp"
#include "core/facades/mini_game_launch.hpp"
#include "core/facades/passive_narrative_service.hpp"
#include "core/facades/popup_service.hpp"
#include "core/facades/quality_service.hpp"
#include "core/facades/rate_me_service.hpp"
#include "core/facades/current_unlocked_skins_facade.hpp"
#include "core/facades/iap_country_utility.hpp"
#include "core/facades/interior_room_rewards.hpp"
#include "core/facades/leaderboard_rank_utility.hpp"
#include "core/facades/skin_progression_service.hpp"
#include "core/facades/skin_unlock_progress_tracker.hpp"
#include "core/facades/slot_machine_utility.hpp"
#include "core/facades/sound_service.hpp"
#include "core/facades/app_inactivity_utility.hpp"
#include "core/facades/native_feature_toggle.hpp"
#include "core/facades/user_consent_manager.hpp"
#include "core/facades/watch_ad_coin_reward.hpp"
#include "core/facades/time_utility.hpp"
#include "core/device/back_button_handlers.hpp"
#include "core/features/global_context.hpp"
#include "core/logging/log_utility.hpp"
#include "core/logging/toast.hpp"
#include "core/models/type_resolver.hpp"
#include "core/runtime/game_manager_facade.hpp"
#include "core/skins/player_skin_database_service.hpp"
#include "core/skins/skin_unlock_rule_service.hpp"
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
#include "economy/skin_icons/skin_preview_utility.hpp"
#include "core/facades/skin_unlock_notifier.hpp"
#include "core/facades/app_inactivity_utility.hpp"
#include "gameplay/bullets/bullet_pool_utility.hpp"
#include "services/monetisation/analytics/analytics_game_played_today.hpp"
#include "services/monetisation/analytics/analytics_persistence_utility.hpp"
#include "gameplay/enemies/flying_enemy_warning_service.hpp"
#include "gameplay/endless/buddy_rescue_level_end_cage.hpp"
#include "gameplay/facades/daily_challenge_utility.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "gameplay/ghosts/player_ghost_utility.hpp"
#include "gameplay/facades/mini_game_service.hpp"
#include "gameplay/parallax/parallax_utility.hpp"
#include "gameplay/player/shooty_bar_utility.hpp"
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
#include "ui/popups/name_change_popup_utility.hpp"
#include "ui/screens/gameplay/confetti_manager.hpp"

namespace yolkrise::testing {

namespace {

// The facades of the core that the subsystems above register their managers with.
void ResetCoreFacades() {
  vantrel::ads::AdsManager::Register(nullptr);
  vantrel::ads::AdsManager::RegisterOffers(nullptr);
  vantrel::analytics::ErrorLogger::Register(nullptr);
  AnimatedCoinManager::Register(nullptr);
  CoinUtility::Register(nullptr);
  ForbiddenWordsUtility::Register(nullptr);
  FPSTrackerUtility::Register(nullptr);
  HapticsUtility::Register(nullptr);
  LeaderboardService::Register(nullptr);
  LimitedRVSkinsUtility::Register(nullptr);
  LiveEventMissionService::Register(nullptr);
  LogManager::Register(nullptr);
  PassiveNarrativeService::Register(nullptr);
  PopupService::Register(nullptr);
  QualityService::Register(nullptr);
  RateMeService::Register(nullptr);
  SkinProgressionService::Register(nullptr);
  SkinUnlockProgressTracker::Register(nullptr);
  SlotMachineUtility::Register(nullptr);
  SlotMachineUtility::SetPopup(nullptr);
  SlotMachinePopupController::ResetSpinning();
  SoundService::Register(nullptr);
  TimeUtility::Register(nullptr);
  vantrel::analytics::CloudMessaging::Register(nullptr);
  vantrel::analytics::DaysOfPlayingManager::Register(nullptr);
  vantrel::analytics::GamesCompletedMilestoneUtility::Register(nullptr);
  vantrel::device::DeviceManager::SetIsBackButtonEnabled(true);
  HouseProgressionUtility::Register(nullptr);
  LocalisationService::Register(nullptr);
  MiniGameCoinTracker::Register(nullptr);
  RemoteSkinsUtility::Register(nullptr);
  engine::SpriteAtlasRequests::Reset();
  QuerymatePlugin::Register(nullptr);
  ShareManager::Register(nullptr);
  NotificationUtility::Register(nullptr);
  PurchaseRestoreService::Register(nullptr);
  CustomerSupportLauncher::Reset();
  NameChangePopupUtility::Register(nullptr);
  DebugCoinCheat::SetEnabled(false);
  vantrel::AppInfo::Register(nullptr);
  vantrel::AppInfo::SetVersion("");
  vantrel::UserConsentManager::Reset();
  Localiser::Reset();
  vantrel::NativeFeatureToggle::Reset();
  AppInactivityUtility::Register(nullptr);
  GameFlowRegistration::Install(nullptr);
  MiniGameLaunch::Install({});
  PlayerSkinDatabaseService::Register(nullptr);
  SkinUnlockRuleService::Register(nullptr);
  CurrentUnlockedSkinsFacade::Reset();
  IAPCountryUtility::Install({});
  SkinUnlockNotifier::Reset();
  SkinPreviewUtility::Register(nullptr);
  AppInactivityUtility::Register(nullptr);
  InteriorUtility::SetOptInPopupShowing(false);
  LeaderboardRankUtility::SetDeviceUserID("");
  vantrel::runtime::GameManagerFacade::Register(nullptr);
  vantrel::AppConfigHolder::SetConfig(nullptr);
  vantrel::threading::GlobalDispatcher::Reset();
  vantrel::features::GlobalContext::Set(nullptr);
  vantrel::models::TypeResolver::Reset();
  vantrel::runtime::LogUtility::SetLogEnabled(true);
  vantrel::runtime::Toast::SetEnabled(true);
  vantrel::runtime::Guard::SetEnabled(true);
}

// The gameplay's facades that its managers and pools register with.
void ResetGameplayFacades() {
  DailyChallengeUtility::Register(nullptr);
  LiveEventService::Register(nullptr);
  MiniGameService::Register(nullptr);
  BulletPoolUtility::Register(nullptr);
  TerrainDestructionPoolUtility::Register(nullptr);
  LevelThemeUpdateService::Register(nullptr);
  LevelThemesDatabaseUtility::Register(nullptr);
  ParallaxUtility::Register(nullptr);
  PlayerGhostUtility::Register(nullptr);
  ResetManagerFacade::Register(nullptr);
  FlyingEnemyWarningService::Register(nullptr);
  ShootyBarUtility::Register(nullptr);
  BuddyRescueLevelEndCage::IsKeyRequirement = false;
  BuddyRescueLevelEndCage::CurrentSkinKey.clear();
  BuddyRescueLevelEndCage::CurrentKeyRequirement = 0;
}

// The screens' own statics.
void ResetScreenStatics() { ConfettiManager::Reset(); }

// The platform's stand-ins that tests set, and the engine's caches.
void ResetEngineStatics() {
  engine::Screen::Reset();
  engine::Paths::Reset();
  engine::SettingsStore::Install(nullptr);
  engine::WallClock::SetOverride(std::nullopt);
  engine::LocalClock::SetUtcOffsetOverride(std::nullopt);
  engine::SystemInfo::SetOverride(std::nullopt);
  engine::DiskSpace::SetOverride(std::nullopt);
  engine::NetworkReachability::SetOverride(std::nullopt);
  engine::Profiler::ResetTotals();
  engine::Resources::Clear();
  engine::SpriteLibrary::Clear();
  engine::Log::SetConsoleEnabled(true);
  engine::Log::SetConsoleLevel(engine::LogLevel::Info);
  engine::UrlOpener::Reset();
  engine::NativeDialog::Reset();
  engine::InjectWriteFailure(0);
  engine::Vibration::Reset();
  engine::SystemVersion::Reset();
  engine::ui::Popup::ResetQueue();
  engine::ui::PopupDatabase::Clear();
}

// The analytics' own statics and the online facades they read.
void ResetAnalyticsStatics() {
  vantrel::online::LocationFeature::Reset();
  vantrel::online::LocationService::SetRequestCompleted(false);
  yolkrise::LocalNotificationService::Register(nullptr);
  vantrel::online::LanternhubService::Install({});
  vantrel::online::ServerTimeUtility::Install({});
  vantrel::analytics::InstallReferrerTracker::Reset();
  LogManagerComponent::DidTapPushNotification = false;
  PlayerSessionTracker::Reset();
  RewardedVideoWatchCounter::Reset();
  engine::AnalyticsEventRecorder::Shared().Reset();
}

// The economy's registries and trackers.
void ResetEconomyStatics() {
  DailyFeatureResetRegistry::Reset();
  DailyLoginBonusService::Reset();
  WatchAdCoinReward::Coins = WatchAdCoinReward::kDefault;
  AnalyticsGamePlayedToday::Reset();
  AnalyticsPersistenceUtility::Register(nullptr);
}

// The back button's handlers of components gone with their test's world, and the load-in flags.
void ResetDeviceStatics() {
  vantrel::device::BackButtonHandlers::Clear();
  LoadInPopupUtility::Register(nullptr);
}

}  // namespace

void ResetProcessStatics() {
  ResetGameplayStatics();
  ResetGameplayFacades();
  ResetCoreFacades();
  ResetEngineStatics();
  ResetDeviceStatics();
  ResetAnalyticsStatics();
  ResetEconomyStatics();
  ResetScreenStatics();
}

}  // namespace yolkrise::testing
