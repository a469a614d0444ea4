/*
 * Runs the life cycle of the analytics logger, from its registration to the record of a quit.
 * Start launches a coroutine that waits for the game, reports a quit left over from the last run
 * and settles the Localytics flag. Pause and resume then share the stopwatch of
 * PlayerSessionTracker and a stored quit flag, which is raised on the way out and lowered on the
 * way back. Launches, resumes and configuration updates all end in RefreshDimensions. Events leave
 * through LogEvent and dimensions through SetDimension, and both do nothing while Feature finds no
 * analytics feature.
 */
#include "services/monetisation/analytics/log_manager_component.hpp"

#include <algorithm>
#include <cmath>

#include "core/config/shared_app_config.hpp"
#include "core/facades/ads_manager.hpp"
#include "core/facades/coin_utility.hpp"
#include "core/facades/lanternhub_service.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/runtime/game_manager_facade.hpp"
#include "core/settings/prefs_wrapper.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "core/startup/game_context.hpp"
#include "engine/log/log.hpp"
#include "gameplay/facades/analytics_game_data_service.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "services/monetisation/analytics/analytics_settings.hpp"
#include "services/monetisation/analytics/comma_list.hpp"
#include "services/monetisation/analytics/install_referrer_tracker.hpp"
#include "services/monetisation/analytics/player_session_tracker.hpp"

namespace yolkrise {

namespace {

using vantrel::analytics::AnalyticsFeature;
using vantrel::online::LocationFeature;
using vantrel::online::LocationReceivedMessage;
using vantrel::online::LocationService;
using ConfigObserver = vantrel::observing::Observer<vantrel::features::AppConfigUpdatedEvent>;
using LocationObserver = vantrel::observing::Observer<LocationReceivedMessage>;
using StartedObserver = vantrel::observing::Observer<vantrel::billing::PurchaseStartedMessage>;
using SucceededObserver = vantrel::observing::Observer<vantrel::billing::PurchaseSucceededMessage>;
using FailedObserver = vantrel::observing::Observer<vantrel::billing::PurchaseFailedMessage>;

// The custom dimensions every network keeps.
enum Dimension : std::int32_t {
  // The numbers are passed as indexes to SetCustomDimension, so renumbering an entry would send
  // its value into another dimension. Index 1 is not used here.
  kFlightDimension = 0,
  kDayOfPlayingDimension = 2,
  kCoinCountBucket = 3,
  kLastDidOptInRemindMe = 4,
  kLastEventGamePlayed = 5,
  kCrossPromoInstall = 6,
};

// Gives 0 while there is no configuration, so a launch or resume at that point sets the flight
// dimension to "0" instead of leaving it out.
std::int32_t FlightVersion() {
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  return config ? config->FlightVersion : 0;
}

}  // namespace

// The cast gives null when no log is registered and also when the registered one is of another
// class, so callers have to check the result.
LogManagerComponent* LogManagerComponent::SharedInstance() {
  return dynamic_cast<LogManagerComponent*>(LogManager::SharedInstance());
}

// A feature given through SetFeature wins over the one in the application's list. The list is
// searched anew at each call, so a feature added to it later is still found. The pointer carries
// no ownership; the callers here use it at once and do not keep it.
AnalyticsFeature* LogManagerComponent::Feature() const {
  if (m_feature) return m_feature.get();
  return GameContext::FindFeature<AnalyticsFeature>().get();
}

void LogManagerComponent::LogEvent(const AnalyticsEvent& event, Networks networks) const {
  if (AnalyticsFeature* feature = Feature()) feature->LogEvent(event, networks);
}

// The name is taken by value because it is rewritten in place between the two events: "Level Done
// 10" goes to the given networks and "Level_Done_10" to Firebase. A mask that already contains
// Firebase would therefore send it both, so callers should leave Firebase out.
void LogManagerComponent::LogWithFirebaseName(std::string name, const char* category, Networks networks) const {
  LogEvent(AnalyticsEvent(name, category), networks);
  std::replace(name.begin(), name.end(), ' ', '_');
  LogEvent(AnalyticsEvent(name, category), Networks::Firebase);
}

// Pairs with Unregister in OnDestroy; without that call the manager could go on handing out a
// logger that no longer exists.
void LogManagerComponent::Awake() { LogManager::Register(this); }

void LogManagerComponent::OnDestroy() { LogManager::Unregister(this); }

void LogManagerComponent::OnEnable() {
  vantrel::features::AppConfigUpdatedEvent::AddObserver(ConfigObserver::Bind<&LogManagerComponent::OnAppConfigUpdated>(this));
  LocationReceivedMessage::AddObserver(LocationObserver::Bind<&LogManagerComponent::OnLocationReceived>(this));
  vantrel::billing::PurchaseStartedMessage::AddObserver(StartedObserver::Bind<&LogManagerComponent::OnPurchaseStarted>(this));
  vantrel::billing::PurchaseSucceededMessage::AddObserver(
      SucceededObserver::Bind<&LogManagerComponent::OnPurchaseSucceeded>(this));
  vantrel::billing::PurchaseFailedMessage::AddObserver(FailedObserver::Bind<&LogManagerComponent::OnPurchaseFailed>(this));
}

// Each removal binds the same method and object as its registration in OnEnable. An observer added
// there needs its counterpart here, or a disabled logger would still receive the message.
void LogManagerComponent::OnDisable() {
  vantrel::features::AppConfigUpdatedEvent::RemoveObserver(
      ConfigObserver::Bind<&LogManagerComponent::OnAppConfigUpdated>(this));
  LocationReceivedMessage::RemoveObserver(LocationObserver::Bind<&LogManagerComponent::OnLocationReceived>(this));
  vantrel::billing::PurchaseStartedMessage::RemoveObserver(
      StartedObserver::Bind<&LogManagerComponent::OnPurchaseStarted>(this));
  vantrel::billing::PurchaseSucceededMessage::RemoveObserver(
      SucceededObserver::Bind<&LogManagerComponent::OnPurchaseSucceeded>(this));
  vantrel::billing::PurchaseFailedMessage::RemoveObserver(FailedObserver::Bind<&LogManagerComponent::OnPurchaseFailed>(this));
}

void LogManagerComponent::Start() { StartRoutine(StartSession()); }

engine::Routine LogManagerComponent::StartSession() {
  // Set before the first wait, so pauses are handled from here on, even while the coroutine is
  // still waiting. Pauses that come before Start are ignored.
  m_started = true;
  co_await engine::WaitForEndOfFrame{};
  // The session record and the configuration are read once start-up has loaded them.
  co_await engine::WaitUntil{[] { return vantrel::runtime::GameManagerFacade::IsInitialized(); }};
  // A flag still raised at this point means the last run went to the background or quit and was
  // never resumed. It is reported before it is lowered, so that each such quit is counted once.
  if (IsForceQuitFlagged()) {
    LogAppForceQuit();
    ClearForceQuitFlag();
  }
  PlayerSessionTracker::Start();
  // The country decides only while no choice is stored. Later starts find the key, skip this block
  // and just apply the stored value.
  if (!vantrel::runtime::PrefsWrapper::HasKey(kLocalyticsLoggingFlagKey)) {
    if (LocationService::IsRequestCompleted()) {
      SetLocalyticsLoggingEnabled(IsEventLoggingEnabledForCountry());
    } else {
      // Without a known location logging stays off, and the pending mark lets OnLocationReceived
      // make the decision when the location arrives.
      SetLocalyticsLoggingEnabled(false);
      m_countryPending = true;
    }
  }
  // Needed on both paths: the lines above only store the flag, and this call hands it to the
  // feature.
  ApplyLocalyticsLoggingFlag();
}

// Going to the background stops the stopwatch first, since the session length is read right after.
// The quit flag is raised here because the system may end a background app without another
// callback; a resume lowers it again.
void LogManagerComponent::OnApplicationPause(bool paused) {
  if (!m_started) return;
  if (paused) {
    PlayerSessionTracker::Stop();
    const float minutes = PlayerSessionTracker::SessionDurationInMinutes();
    SaveForceQuitFlag(minutes);
    LogAppExit(minutes);
    return;
  }
  ClearForceQuitFlag();
  PlayerSessionTracker::Start();
  // The stopwatch now runs from the resume back to the pause: its length is the time away.
  const std::int32_t away = std::abs(PlayerSessionTracker::SessionDuration());
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  const std::int32_t minimum = config ? config->GameConfig.MultitaskMinimumTimeForLoggingInSeconds : 60;
  // With the fallback minimum of 60, an absence of 45 seconds counts as short and one of exactly
  // 60 as long enough.
  HandleAppLaunchFromMultitask(away >= minimum);
}

// Raises the same flag as a pause, so an ordinary quit is also reported as a force quit event at
// the next start.
void LogManagerComponent::OnApplicationQuit() {
  PlayerSessionTracker::Stop();
  SaveForceQuitFlag(PlayerSessionTracker::SessionDurationInMinutes());
}

bool LogManagerComponent::IsForceQuitFlagged() const { return AnalyticsGameDataService::IsForceQuitFlagged(); }

void LogManagerComponent::SaveForceQuitFlag(float sessionMinutes) {
  AnalyticsGameDataService::SaveForceQuitFlag(true, sessionMinutes);
}

// Lowers only the flag and writes the stored session time back unchanged.
void LogManagerComponent::ClearForceQuitFlag() {
  AnalyticsGameDataService::SaveForceQuitFlag(false, AnalyticsGameDataService::ForceQuitSessionTime());
}

// The time is stored in minutes and reported in seconds: 2.5 minutes become 150. It has to run
// before the next pause or quit, which overwrites the stored time.
void LogManagerComponent::LogAppForceQuit() {
  LogEvent(AnalyticsEventFactory::CreateAppForceQuitEvent(AnalyticsGameDataService::ForceQuitSessionTime() * 60.0f),
           Networks::NoTenjinAndFacebook);
}

void LogManagerComponent::LogAppExit(float sessionMinutes) {
  // A pause while an advert is showing is not reported as an exit. The caller has already raised
  // the quit flag by then, so an app that never returns is still found at the next start.
  if (vantrel::ads::AdsManager::IsShowingAd()) return;
  LogEvent(AnalyticsEventFactory::CreateAppExitEvent(sessionMinutes * 60.0f), Networks::NoTenjinAndFacebook);
}

void LogManagerComponent::LogFirstAppLaunch(float loadingSeconds) {
  LogEvent(AnalyticsEventFactory::CreateFirstAppLaunchEvent(loadingSeconds), Networks::NoTenjinAndFacebook);
  AnalyticsGameDataService::SetFirstLaunchFlagged();
}

// The very first launch sends two events, the first-launch one and the ordinary one. The push mark
// is reset once it is read, so a later launch is not credited to the same push message.
void LogManagerComponent::HandleAppLaunch(float loadingSeconds) {
  if (!AnalyticsGameDataService::IsFirstLaunchFlagged()) LogFirstAppLaunch(loadingSeconds);
  const AppLaunchType type = DidTapPushNotification ? AppLaunchType::PushNotification : AppLaunchType::Direct;
  DidTapPushNotification = false;
  LogEvent(AnalyticsEventFactory::CreateAppLaunchEvent(type, loadingSeconds), Networks::NoTenjinAndFacebook);
  RefreshDimensions(FlightVersion());
}

// Firebase is told of every resume, while the session log and Localytics hear only of those after
// a long enough absence. The loading time is 0 because nothing was loaded, and the dimensions are
// refreshed in both cases.
void LogManagerComponent::HandleAppLaunchFromMultitask(bool longEnough) {
  const AnalyticsEvent event = AnalyticsEventFactory::CreateAppLaunchEvent(AppLaunchType::Multitask, 0.0f);
  LogEvent(event, Networks::Firebase);
  if (longEnough) LogEvent(event, kVrLogAndLocalytics);
  RefreshDimensions(FlightVersion());
}

// A configuration of another class gives null in the cast. The flight version is then left as it
// was, unlike at a launch, where a missing configuration sets 0.
void LogManagerComponent::OnAppConfigUpdated(const vantrel::features::AppConfigUpdatedEvent& message) {
  const auto* config = dynamic_cast<const SharedAppConfig*>(message.Config);
  RefreshDimensions(config ? std::optional<std::int32_t>(config->FlightVersion) : std::nullopt);
}

void LogManagerComponent::SetDimension(std::int32_t index, std::string_view value) const {
  if (AnalyticsFeature* feature = Feature()) feature->SetCustomDimension(index, value);
}

void LogManagerComponent::RefreshDimensions(std::optional<std::int32_t> flightVersion) const {
  if (flightVersion) SetDimension(kFlightDimension, std::to_string(*flightVersion));
  SetDimension(kDayOfPlayingDimension, std::to_string(AnalyticsGameDataService::DaysOfPlaying()));
  // Without a coin bucket the dimension is set to an empty text, which replaces the value set
  // before.
  SetDimension(kCoinCountBucket, CoinUtility::CurrentCoinCountBucket().value_or(""));
  const std::string lastEvent = SaveFileAccessor::LastEventPlayedID();
  SetDimension(kLastEventGamePlayed, lastEvent);
  // The reminder choice concerns the upcoming event, so it is written only while no event is
  // running and one is announced. In other cases the dimension keeps its last value.
  if (!LiveEventService::CurrentEventID())
    if (const auto upcoming = LiveEventService::UpcomingEventID())
      SetDimension(kLastDidOptInRemindMe, LiveEventService::HasOptedInRemindMeForEventID(*upcoming) ? "True" : "False");
  SetDimension(kLastEventGamePlayed, lastEvent);
  SetInstallReferrerDimension();
  // The device token is registered along with each refresh, so it also follows every resume and
  // configuration update.
  vantrel::online::LanternhubService::RegisterDeviceToken();
}

// Lets a caller update this one dimension without the full refresh and its token registration.
void LogManagerComponent::HandleCustomDimensionForInstallReferrer() { SetInstallReferrerDimension(); }

// Only an install with the medium "cross_promo" reports its source. A source "game_a" with that
// medium sets "game_a"; the same source with the medium "organic" sets "unknown", as does an empty
// source.
void LogManagerComponent::SetInstallReferrerDimension() const {
  using vantrel::analytics::InstallReferrerTracker;
  const std::string source = InstallReferrerTracker::InstallReferrerSource();
  const std::string medium = InstallReferrerTracker::InstallReferrerMedium();
  if (source.empty()) {
    SetDimension(kCrossPromoInstall, "unknown");
    return;
  }
  engine::Log::Info("REFERRER_SOURCE = " + source);
  engine::Log::Info("REFERRER_MEDIUM = " + medium);
  if (medium != "cross_promo") {
    SetDimension(kCrossPromoInstall, "unknown");
    return;
  }
  SetDimension(kCrossPromoInstall, source);
  engine::Log::Info("REFERRER_SOURCE SUCCESSFULLY SET = " + source);
}

void LogManagerComponent::SetLocalyticsLoggingEnabled(bool enabled) {
  vantrel::SettingsStoreUtility::SetBool(kLocalyticsLoggingFlagKey, enabled);
}

bool LogManagerComponent::LocalyticsLoggingFlag() const {
  return AnalyticsSettings::ReadBool(kLocalyticsLoggingFlagKey, false);
}

// Reads the stored flag instead of taking a value, so it must follow SetLocalyticsLoggingEnabled
// for a new choice to take effect. With nothing stored it switches Localytics off.
void LogManagerComponent::ApplyLocalyticsLoggingFlag() const {
  if (AnalyticsFeature* feature = Feature()) feature->SetLoggingEnabled(Networks::Localytics, LocalyticsLoggingFlag());
}

bool LogManagerComponent::IsEventLoggingEnabledForCountry() const {
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  // Without a configuration the country lists are unknown, and logging stays off.
  if (!config) return false;
  // The namespace is spelled out because this method hides the free function of the same name.
  return yolkrise::IsEventLoggingEnabledForCountry(LocationFeature::CurrentLocation(),
                                                   config->EnableFeatures.UseEnabledLoggingCountryCheck,
                                                   config->GameConfig.LocalyticsCountriesEnabledEventLogging,
                                                   config->GameConfig.LocalyticsCountriesDisabledEventLogging);
}

// Serves only as a signal: the country is read from LocationFeature, not from the message.
// Locations that arrive when no decision is pending change nothing.
void LogManagerComponent::OnLocationReceived(const LocationReceivedMessage& /*message*/) {
  if (!m_countryPending) return;
  m_countryPending = false;  // decided once, like a known country at the first start
  SetLocalyticsLoggingEnabled(IsEventLoggingEnabledForCountry());
  ApplyLocalyticsLoggingFlag();
}

}  // namespace yolkrise
