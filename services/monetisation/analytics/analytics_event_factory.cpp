/*
 * Builds the game's analytics events and returns them to the caller, which has to pass them on.
 * Most Create methods start from the standard attributes, append their own through the attributes
 * builder or directly with Set, and wrap the result in an event with a fixed name and category.
 * Ad, purchase, heartbeat and counter events go through shared helpers, so variants of one kind
 * keep the same keys. Values come from the current save, the current run and the arguments at the
 * moment of the call, so an event has to be built while the state it describes still holds.
 * CreateLiveOpsStepEvent also changes state: it resets a revive counter.
 */
#include "services/monetisation/analytics/analytics_event_factory.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/facades/analytics_event_factory.hpp"
#include "core/facades/fps_tracker_utility.hpp"
#include "economy/timed/local_notification_service.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "gameplay/facades/analytics_game_data_service.hpp"
#include "gameplay/levels/current_level_utility.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "services/monetisation/analytics/analytics_attributes_builder.hpp"

namespace yolkrise {

namespace {

using Builder = AnalyticsAttributesBuilder;
using Event = AnalyticsEventFactory::AnalyticsEvent;
using yolkrise::LocalNotificationService;

// Empty text counts as blank too, because all_of is true for an empty range. The lambda takes
// unsigned char because isspace is undefined for negative values, which a plain char can hold for
// non-ASCII bytes.
bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// The size check has to come first: std::equal gets no end for b and would read past it if b were
// shorter. Folding works byte by byte, so it is meant for ASCII words such as source names.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

// The launch type, unless a configured lapsed-user notification opened the app.
std::string LaunchTypeText(AppLaunchType type) {
  const std::string intent = LocalNotificationService::GetLastLocalNotificationIntent();
  const std::string name = AnalyticsEventFactory::LaunchTypeName(type);
  // With no intent, or with a repeat notification, the plain launch type stands.
  if (intent == LocalNotificationService::kNoIntent || LocalNotificationService::IsLastNotificationRepeat()) return name;
  // A return to the running app keeps its multitask mark in front of the intent, while the other
  // launch types are replaced by the intent alone. This relies on LaunchTypeName giving exactly
  // kMultitask for Multitask; if the two texts drift apart, the prefix disappears.
  return name == AnalyticsEventFactory::kMultitask ? AnalyticsEventFactory::kMultitaskPrefix + intent : intent;
}

}  // namespace

// The switch has no default, so compilers can warn when a new launch type is added without a name.
// A value outside the enum, for example one cast from a bad integer, falls through to
// "invalid_type".
std::string AnalyticsEventFactory::LaunchTypeName(AppLaunchType type) {
  switch (type) {
    case AppLaunchType::Direct: return "direct";
    case AppLaunchType::Multitask: return "multitask";
    case AppLaunchType::LocalNotification: return "local_notification";
    case AppLaunchType::PushNotification: return "push_notification";
  }
  return "invalid_type";
}

// Here a default takes every state other than the three outcomes, so a newly added state is
// reported as "unset" until it gets its own case.
std::string AnalyticsEventFactory::AdEventStateName(AdEventState state) {
  switch (state) {
    case AdEventState::Attempt: return "attempt";
    case AdEventState::Success: return "success";
    case AdEventState::Fail: return "fail";
    default: return "unset";
  }
}

// The common base of nearly all events; a key added here shows up in each event that starts from
// it. The community events start from empty attributes instead and do not get these.
AnalyticsEventFactory::Attributes AnalyticsEventFactory::CreateStandardAttributes() {
  Attributes a;
  Builder::AppendFlightVersion(a);
  Builder::AppendGameCount(a);
  Builder::AppendPlayerSessionCount(a);
  Builder::AppendUserLevel(a);
  Builder::AppendCoinBalance(a);
  a.Set("day_of_playing", AnalyticsGameDataService::DaysOfPlaying());
  return a;
}

// Returns a copy, so callers can keep reading it even if the save is replaced afterwards. Without
// a save they get a default-constructed record, which spares them a null check.
AdImpressionData AnalyticsEventFactory::CurrentAdImpressionData() {
  const SaveFile* save = SaveFileAccessor::CurrentSaveFile();
  return save ? save->AdImpressionData : AdImpressionData{};
}

// Shared by the launch and exit events. An absent type leaves the attribute out altogether, as the
// first launch does, instead of writing an empty one.
Event AnalyticsEventFactory::CreateTimedHeartbeat(const char* name, std::optional<std::string> type, float seconds) {
  Attributes a = CreateStandardAttributes();
  if (type) Builder::AppendType(a, *type);
  Builder::AppendTimeAmountInSeconds(a, seconds);
  return Event(name, kHeartbeat, std::move(a));
}

Event AnalyticsEventFactory::CreateAppLaunchEvent(AppLaunchType type, float seconds) {
  return CreateTimedHeartbeat(kAppLaunch, LaunchTypeText(type), seconds);
}

Event AnalyticsEventFactory::CreateFirstAppLaunchEvent(float seconds) {
  return CreateTimedHeartbeat(kFirstLaunch, std::nullopt, seconds);
}

// Uses the same event name as the force quit; only the type, kMultitask here and kForceQuit there,
// separates the two in reports.
Event AnalyticsEventFactory::CreateAppExitEvent(float seconds) {
  return CreateTimedHeartbeat(kAppExit, std::string(kMultitask), seconds);
}

Event AnalyticsEventFactory::CreateAppForceQuitEvent(float seconds) {
  return CreateTimedHeartbeat(kAppExit, std::string(kForceQuit), seconds);
}

Event AnalyticsEventFactory::CreateGameStartEvent() {
  const LevelRunStats& run = AnalyticsGameDataService::AnalyticsGameData();
  Attributes a = CreateStandardAttributes();
  Builder::AppendLevelID(a, CurrentLevelUtility::CurrentLevel());
  Builder::AppendGameType(a);
  Builder::AppendCurrentSkinID(a);
  Builder::AppendGamesPlayedToday(a);
  // Asks about ad readiness as if the level now starting were already finished and cleared, with
  // the death check skipped. With 7 levels finished it passes 8, so the answer is about the end of
  // this run, not the moment of the start.
  Builder::AppendAdReady(a, LevelProgressionService::TotalLevelsFinished() + 1, true, true);
  Builder::AppendRVReady(a);
  Builder::AppendIsFreeLiveEventGame(a);
  a.Set("checkpoint", run.Checkpoint);
  Builder::AppendCompletedCheckpointCount(a);
  return Event(kGameStart, kGameplay, std::move(a));
}

// Has to be built before the run's stats are reset or reused for the next run, since the counters
// are read from the live run data and not from arguments.
Event AnalyticsEventFactory::CreateGameEndEvent() {
  const LevelRunStats& run = AnalyticsGameDataService::AnalyticsGameData();
  Attributes a = CreateStandardAttributes();
  Builder::AppendLevelID(a, CurrentLevelUtility::PlayingLevel());
  Builder::AppendGameType(a);
  // The seconds part of the run's time (0 to 59), as the backend reads it; not the total.
  a.Set("time_sec", AnalyticsGameDataService::CurrentGameDuration());
  a.Set("victory", run.DidClearLevel);
  a.Set("coin_count", run.CoinsEarnedInLevel);
  a.Set("point_count", run.PointsEarnedInLevel);
  a.Set("revive_count", run.ReviveCountInLevel);
  a.Set("eggs_laid", run.EggsLaid);
  a.Set("perfect_landings", run.PerfectLandings);
  a.Set("fps", FPSTrackerUtility::GetAverageFPS());
  a.Set("keys_collected", run.KeysCollected);
  Builder::AppendGamesPlayedToday(a);
  // Unlike the start event, this uses the real outcome: the levels finished by now and whether
  // this run cleared its level.
  Builder::AppendAdReady(a);
  Builder::AppendRVReady(a);
  Builder::AppendBoostedRevive(a);
  Builder::AppendIsFreeLiveEventGame(a);
  Builder::AppendCompletedCheckpointCount(a);
  return Event(kGameComplete, kGameplay, std::move(a));
}

Event AnalyticsEventFactory::CreateSkinChangeEvent(std::string_view skinId) {
  Attributes a = CreateStandardAttributes();
  Builder::AppendSkinID(a, skinId);
  return Event(kSkinChanged, kGameplay, std::move(a));
}

// Shares its event name with the furniture purchase. The "method" value "skin" marks the skin
// case, and the item id names which skin was bought.
Event AnalyticsEventFactory::CreateSkinPurchaseEvent(std::string_view itemId, std::int32_t value) {
  Attributes a = CreateStandardAttributes();
  Builder::AppendItemID(a, itemId);
  a.Set("method", "skin");
  a.Set("item_value", value);
  return Event(kSoftCurrencyPurchase, kGameplay, std::move(a));
}

// Uses the fixed item id "room" for any furniture, so the event does not tell which piece was
// built.
Event AnalyticsEventFactory::CreateBuildFurnitureEvent() {
  Attributes a = CreateStandardAttributes();
  Builder::AppendItemID(a, "room");
  return Event(kSoftCurrencyPurchase, kGameplay, std::move(a));
}

Event AnalyticsEventFactory::CreateSkinUnlockedEvent(std::string_view skinId, std::string_view method) {
  Attributes a = CreateStandardAttributes();
  a.Set("method", method);
  Builder::AppendSkinID(a, skinId);
  return Event(kSkinUnlocked, kGameplay, std::move(a));
}

// Base for events that add a single number to the standard attributes. The caller supplies the
// key, so two events may share one: the house upgrade and house collect events both write
// "house_tier" and differ by name.
Event AnalyticsEventFactory::CreateCountEvent(const char* name, const char* key, std::int32_t value) {
  Attributes a = CreateStandardAttributes();
  a.Set(key, value);
  return Event(name, kGameplay, std::move(a));
}

Event AnalyticsEventFactory::CreateGameCompletedMilestoneReachedEvent(std::int32_t count) {
  return CreateCountEvent(kGameCompletedMilestoneReached, "games_completed_count", count);
}

Event AnalyticsEventFactory::CreateDailyLoginCollectEvent(std::int32_t amount) {
  return CreateCountEvent(kDailyLoginCollect, "amount", amount);
}

Event AnalyticsEventFactory::CreateHouseProgressionUpgradeEvent(std::int32_t tier) {
  return CreateCountEvent(kHouseUpgrade, "house_tier", tier);
}

Event AnalyticsEventFactory::CreateHouseProgressionCoinCollectEvent(std::int32_t tier) {
  return CreateCountEvent(kHouseCollect, "house_tier", tier);
}

// Build this once per completed step, because building it consumes the revive count. After 3
// revives the first call reports 3, and a second call straight after it reports 0.
Event AnalyticsEventFactory::CreateLiveOpsStepEvent(std::string_view step, std::string_view details,
                                                    const LiveEventAnalyticsData& data) {
  using StepCounters = vantrel::analytics::AnalyticsEventFactory;
  Attributes a = CreateStandardAttributes();
  a.Set("current_step", step);
  a.Set("details", details);
  a.Set("total_event_games", data.GamesPlayed);
  a.Set("total_event_eggs_laid", data.EggsLaid);
  a.Set("total_event_perfect_landings", data.PerfectLandings);
  a.Set("total_event_score", data.CumulativeScore);
  Builder::AppendIsFreeLiveEventGame(a);
  a.Set("revive_per_step", StepCounters::RevivesInCurrentStep());
  // The reset must stay after the read above; swapped, each step would report 0 revives. Without
  // it, revives from earlier steps would be added to later ones.
  StepCounters::SetRevivesInCurrentStep(0);
  return Event(kLiveOpsStep, kGameplay, std::move(a));
}

// Carries just the choice and the time spent, without the standard attributes.
Event AnalyticsEventFactory::CreateCommunityPage(bool opened, std::int32_t seconds) {
  Attributes a;
  Builder::AppendCommunityChoice(a, opened);
  Builder::AppendTimeSpent(a, seconds);
  return Event(kCommunityPage, kLiveEventCategory, std::move(a));
}

Event AnalyticsEventFactory::CreateCommunityVideoWatched(std::string_view videoId, std::int32_t seconds) {
  Attributes a;
  Builder::AppendVideoID(a, videoId);
  Builder::AppendTimeSpent(a, seconds);
  return Event(kCommunityVideoWatched, kLiveEventCategory, std::move(a));
}

Event AnalyticsEventFactory::CreateCrossPromoEvent(const CrossPromoEventInfo& info) {
  Attributes a = CreateStandardAttributes();
  Builder::AppendType(a, info.Type);
  Builder::AppendState(a, info.State);
  a.Set("game", info.Game);
  // Source and subtype are optional: when blank, their keys are left out. Source is set directly
  // because AppendSource is made for a missing value and writes "unknown" in its place.
  if (!IsBlank(info.Source)) a.Set("source", info.Source);
  if (!IsBlank(info.SubType)) Builder::AppendSubType(a, info.SubType);
  return Event(kCrossPromo, kMarketing, std::move(a));
}

Event AnalyticsEventFactory::CreatePlayerUIInteractEvent(std::string_view type, std::string_view choice) {
  Attributes a = CreateStandardAttributes();
  Builder::AppendType(a, std::string(type));
  Builder::AppendPlayerUIInteraction(a, choice);
  return Event(kUIPopup, kMarketing, std::move(a));
}

// The type attribute holds the boolean rated here, whereas other events put text under it.
Event AnalyticsEventFactory::CreateRateUsAttemptEvent(std::int32_t attempts, bool rated) {
  Attributes a = CreateStandardAttributes();
  Builder::AppendType(a, rated);
  Builder::AppendAttempts(a, attempts);
  return Event(kRateAttempt, kMarketing, std::move(a));
}

Event AnalyticsEventFactory::CreateRateUsSuccessEvent(std::int32_t attempts, double seconds) {
  Attributes a = CreateStandardAttributes();
  // Drops the fraction before narrowing to float, as narrowing first could round up to the next
  // second: 41.99999999 becomes 41 this way, but 42 if converted first.
  Builder::AppendTimeAmountInSeconds(a, static_cast<float>(std::trunc(seconds)));
  Builder::AppendAttempts(a, attempts);
  return Event(kRateSuccess, kMarketing, std::move(a));
}

Event AnalyticsEventFactory::CreateRateUsFailEvent(std::int32_t attempts) {
  Attributes a = CreateStandardAttributes();
  Builder::AppendAttempts(a, attempts);
  return Event(kRateFail, kMarketing, std::move(a));
}

// A missing source is still written, as "unknown", so each share event has the key.
Event AnalyticsEventFactory::CreatePlayerDidShareScoreEvent(std::string_view method, std::string_view state,
                                                            std::optional<std::string_view> source) {
  Attributes a = CreateStandardAttributes();
  a.Set("method", method);
  Builder::AppendState(a, state);
  Builder::AppendSource(a, source);
  return Event(kSocialShare, kMarketing, std::move(a));
}

// The count is whatever the save holds at this moment, so a purchase is included in its own
// success event only if it was recorded before this call. The state words match those
// AdEventStateName gives for ads.
Event AnalyticsEventFactory::CreateIAPEvent(const InAppProductConfig& product, const char* state) {
  Attributes a = CreateStandardAttributes();
  Builder::AppendInAppPurchase(a, product);
  a.Set("count", CurrentAdImpressionData().TotalIAPPurchases);
  Builder::AppendState(a, state);
  return Event(kIAP, kLTV, std::move(a));
}

Event AnalyticsEventFactory::CreateIAPAttemptEvent(const InAppProductConfig& product) {
  return CreateIAPEvent(product, "attempt");
}
Event AnalyticsEventFactory::CreateIAPSuccessEvent(const InAppProductConfig& product) {
  return CreateIAPEvent(product, "success");
}
Event AnalyticsEventFactory::CreateIAPFailureEvent(const InAppProductConfig& product) {
  return CreateIAPEvent(product, "fail");
}

// Common path for banner, interstitial and rewarded events. The source, error and level piece are
// optional, and each is checked before it is read; the callers add their format-specific
// attributes to the returned event.
Event AnalyticsEventFactory::CreateAdEvent(const AdEventParts& parts) {
  Attributes a = CreateStandardAttributes();
  Builder::AppendNetwork(a, parts.network);
  Builder::AppendSource(a, parts.source);
  Builder::AppendState(a, AdEventStateName(parts.state));
  // The SDK reports the revenue; one that is not a number or below zero would spoil every
  // sum the reports make of the events, so it counts as none.
  const double revenue = std::isfinite(parts.value) && parts.value > 0.0 ? parts.value * 1000.0 : 0.0;
  // The value is sent multiplied by 1000, so 0.0125 goes out as 12.5. The second check catches
  // overflow: 1e306 is finite, but a thousand times that is infinity, and it is then sent as 0.
  Builder::AppendValue(a, std::isfinite(revenue) ? revenue : 0.0);
  a.Set("count", parts.count);
  Builder::AppendWaterfallSource(a, parts.priority);
  // Ads shown at the end of a game also carry ad readiness and the current skin. Case is ignored,
  // so "Game_Complete" matches as well; a missing source skips the block.
  if (parts.source && EqualsIgnoringCase(*parts.source, "game_complete")) {
    Builder::AppendAdReady(a);
    Builder::AppendCurrentSkinID(a);
  }
  // The level piece is reported for a success only; an attempt or a failure drops it even when the
  // caller passed one.
  if (parts.levelPieceId && parts.state == AdEventState::Success) a.Set("level_piece_id", *parts.levelPieceId);
  if (parts.error) Builder::AppendErrorString(a, parts.error);
  return Event(parts.name, kLTV, std::move(a));
}

Event AnalyticsEventFactory::CreateBannerAdEvent(const AdProviderInfo& provider, AdEventState state,
                                                 std::optional<std::string_view> source,
                                                 std::optional<std::string_view> error) {
  // The braces fill AdEventParts by position, so reordering its fields would silently swap values
  // of compatible types, such as the count and the priority. The same holds for the other ad
  // events below.
  Event event = CreateAdEvent({provider.Name, provider.EventValue, state, source, kAdBanner,
                               CurrentAdImpressionData().TotalBannerImpressions, provider.Priority, error, std::nullopt});
  Builder::AppendBannerAdSource(event.EventData);
  return event;
}

// For a reported impression: the state is fixed to success, no error is passed, and network and
// value come from the arguments rather than from a provider record.
Event AnalyticsEventFactory::CreateBannerAdImpressionEvent(std::string_view network, double value,
                                                           std::optional<std::string_view> source,
                                                           std::int32_t priority) {
  Event event = CreateAdEvent({network, value, AdEventState::Success, source, kAdBanner,
                               CurrentAdImpressionData().TotalBannerImpressions, priority, std::nullopt, std::nullopt});
  Builder::AppendBannerAdSource(event.EventData);
  return event;
}

Event AnalyticsEventFactory::CreateInterstitialAdEvent(const AdProviderInfo& provider, AdEventState state,
                                                       std::optional<std::string_view> source,
                                                       std::optional<std::string_view> error) {
  Event event = CreateAdEvent({provider.Name, provider.EventValue, state, source, kAdInterstitial,
                               CurrentAdImpressionData().TotalInterstitialImpressions, provider.Priority, error,
                               std::nullopt});
  Builder::AppendAdTimeTrackingAttributes(event.EventData, &provider);
  return event;
}

// The provider may be null here. The priority then falls back to 0 and the time tracking
// attributes are left out, while the rest of the event is unchanged.
Event AnalyticsEventFactory::CreateInterstitialAdImpressionEvent(std::string_view network, double value,
                                                                 std::optional<std::string_view> source,
                                                                 const AdProviderInfo* provider) {
  Event event = CreateAdEvent({network, value, AdEventState::Success, source, kAdInterstitial,
                               CurrentAdImpressionData().TotalInterstitialImpressions, provider ? provider->Priority : 0,
                               std::nullopt, std::nullopt});
  Builder::AppendAdTimeTrackingAttributes(event.EventData, provider);
  return event;
}

// The level piece may be passed with any state, since CreateAdEvent decides whether to write it;
// callers need not filter by state themselves.
Event AnalyticsEventFactory::CreateRewardedVideoEvent(const AdProviderInfo& provider, AdEventState state,
                                                      std::optional<std::string_view> source,
                                                      std::optional<std::string_view> error,
                                                      std::optional<std::string_view> levelPieceId) {
  Event event = CreateAdEvent({provider.Name, provider.EventValue, state, source, kAdVideo,
                               CurrentAdImpressionData().TotalRVImpressions, provider.Priority, error, levelPieceId});
  Builder::AppendAdTimeTrackingAttributes(event.EventData, &provider);
  return event;
}

// As the state is always success, a given level piece is always written. A null provider is
// handled as for interstitial impressions.
Event AnalyticsEventFactory::CreateRewardedAdImpressionEvent(std::string_view network, double value,
                                                             std::optional<std::string_view> source,
                                                             const AdProviderInfo* provider,
                                                             std::optional<std::string_view> levelPieceId) {
  Event event = CreateAdEvent({network, value, AdEventState::Success, source, kAdVideo,
                               CurrentAdImpressionData().TotalRVImpressions, provider ? provider->Priority : 0,
                               std::nullopt, levelPieceId});
  Builder::AppendAdTimeTrackingAttributes(event.EventData, provider);
  return event;
}

}  // namespace yolkrise
