/*
 * Writes the attributes of analytics events under fixed keys, taking the values from its arguments
 * or from the game's services. The Append methods return the set they were given, so calls can be
 * chained. Most only read game state, but AppendCurrentStepInfo also changes the stored step
 * counters, so it must run once per reported game start or end.
 */
#include "services/monetisation/analytics/analytics_attributes_builder.hpp"

#include <charconv>
#include <chrono>
#include <ctime>

#include "core/config/shared_app_config.hpp"
#include "core/facades/ads_manager.hpp"
#include "core/facades/analytics_event_factory.hpp"
#include "core/facades/coin_utility.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/utility/enum_description_utility.hpp"
#include "engine/log/log.hpp"
#include "engine/time/wall_clock.hpp"
#include "gameplay/facades/analytics_game_data_service.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "gameplay/score/score_utility.hpp"
#include "services/monetisation/analytics/analytics_settings.hpp"
#include "services/monetisation/analytics/player_session_tracker.hpp"

namespace yolkrise {

namespace {

using Attributes = AnalyticsAttributesBuilder::Attributes;
using vantrel::ads::AdsManager;
using vantrel::ads::InterstitialReadiness;
using StepCounters = vantrel::analytics::AnalyticsEventFactory;

constexpr std::string_view kUnknown = "unknown";

// A float as its shortest decimal text; "Unspecified" for a time never measured.
std::string MeasuredTime(float seconds) {
  // The exact comparison works because -1 has an exact float form and is the unmeasured default of
  // AdProviderInfo. Any other negative value would be written as a number.
  if (seconds == -1.0f) return "Unspecified";
  char text[32];
  // The shortest text of a float fits well within 32 characters, so the error code needs no check.
  // to_chars writes no terminator; the end comes from `result.ptr`. Converting as a float gives
  // "0.1" for 0.1f, not the longer digits of its double.
  const auto result = std::to_chars(text, text + sizeof(text), seconds);
  return std::string(text, result.ptr);
}

const char* InterstitialText(InterstitialReadiness readiness) {
  switch (readiness) {
    case InterstitialReadiness::NoFill: return "no fill";
    case InterstitialReadiness::ConditionsNotMet: return "not met";
    case InterstitialReadiness::Ready: return "ready";
    default: return "unknown";
  }
}

// The _r calls fill the caller's own `parts` instead of a shared static buffer, so two results
// cannot overwrite each other.
std::tm BrokenDown(bool local) {
  const std::time_t now = std::chrono::system_clock::to_time_t(engine::WallClock::Now());
  std::tm parts{};
  if (local)
    localtime_r(&now, &parts);
  else
    gmtime_r(&now, &parts);
  return parts;
}

// The phase of the step a live-event game starts in (counting the game) or ends in.
std::string StartStepPhase() {
  const std::int32_t games = StepCounters::GameCountInCurrentStep();
  // The count is read before it is replaced: a step's first game finds 0 and answers "Start", and
  // a game that finds any other count answers "Current".
  StepCounters::SetGameCountInCurrentStep(AnalyticsSettings::Incremented(games));
  return games == 0 ? "Start" : "Current";
}
std::string EndStepPhase() {
  if (!StepCounters::IsCurrentStepComplete()) return "Current";
  // Reading the mark uses it up: the first game to end after the step is complete answers
  // "Finish", later ones "Current" until the mark is set again.
  StepCounters::SetIsCurrentStepComplete(false);
  return "Finish";
}

}  // namespace

Attributes& AnalyticsAttributesBuilder::AppendCustom(Attributes& a, std::string_view key, engine::AnalyticsValue value) {
  a.Set(key, std::move(value));
  return a;
}

// Without a local configuration the flight is reported as 0, so the key is present either way.
Attributes& AnalyticsAttributesBuilder::AppendFlightVersion(Attributes& a) {
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  a.Set("flight", config ? config->FlightVersion : 0);
  return a;
}

Attributes& AnalyticsAttributesBuilder::AppendType(Attributes& a, engine::AnalyticsValue value) {
  a.Set("type", std::move(value));
  return a;
}

Attributes& AnalyticsAttributesBuilder::AppendSubType(Attributes& a, std::string_view value) {
  a.Set("sub_type", value);
  return a;
}

Attributes& AnalyticsAttributesBuilder::AppendState(Attributes& a, std::string_view value) {
  a.Set("state", value);
  return a;
}

Attributes& AnalyticsAttributesBuilder::AppendValue(Attributes& a, double value) {
  a.Set("value", value);
  return a;
}

Attributes& AnalyticsAttributesBuilder::AppendTimeAmountInSeconds(Attributes& a, float seconds) {
  a.Set("time_sec", seconds);
  return a;
}

Attributes& AnalyticsAttributesBuilder::AppendSessionDurationInMinutes(Attributes& a, float minutes) {
  // Anything under one minute counts as not given and is replaced by the tracker's session time:
  // 0.5 is replaced, 12 is sent as it is.
  a.Set("time_session_min", minutes < 1.0f ? PlayerSessionTracker::SessionDurationInMinutes() : minutes);
  return a;
}

Attributes& AnalyticsAttributesBuilder::AppendInAppPurchase(Attributes& a, const InAppProductConfig& product) {
  a.Set("iap_id", product.ProductID);
  a.Set("iap_name", product.Name);
  a.Set("coin_count", engine::AnalyticsValue(std::int32_t{0}));  // a purchase adds no coins here
  return a;
}

Attributes& AnalyticsAttributesBuilder::AppendPlayerSessionCount(Attributes& a) {
  a.Set("session_count", PlayerSessionTracker::SessionCount());
  return a;
}

Attributes& AnalyticsAttributesBuilder::AppendNetwork(Attributes& a, std::string_view network) {
  a.Set("network", network);
  return a;
}

// Only a missing source becomes "unknown"; an empty text that is present is sent empty.
// AppendErrorString follows the same rule.
Attributes& AnalyticsAttributesBuilder::AppendSource(Attributes& a, std::optional<std::string_view> source) {
  a.Set("source", source.value_or(kUnknown));
  return a;
}

Attributes& AnalyticsAttributesBuilder::AppendErrorString(Attributes& a, std::optional<std::string_view> error) {
  a.Set("error_string", error.value_or(kUnknown));
  return a;
}

// Writes the same "source" key as AppendSource, but takes the value from the current screen, so an
// event should use one of the two.
Attributes& AnalyticsAttributesBuilder::AppendBannerAdSource(Attributes& a) {
  const UIType screen = AnalyticsGameDataService::CurrentScreen();
  if (screen == UIType::Unset)
    a.Set("source", kUnknown);
  else
    a.Set("source", vantrel::runtime::EnumDescriptionUtility::GetDescription(screen));
  return a;
}

Attributes& AnalyticsAttributesBuilder::AppendAdTimeTrackingAttributes(Attributes& a, const AdProviderInfo* provider) {
  // Without a provider both keys are left out, which differs from a provider whose times were not
  // measured: a fill time of -1 and a wait of 2.5 give "Unspecified" and "2.5".
  if (!provider) return a;
  a.Set("ad_fill_time", MeasuredTime(provider->FillTimeElapsed));
  a.Set("ad_wait_time", MeasuredTime(provider->WaitTimeElapsed));
  return a;
}

// Priority 1 alone is the waterfall; every other number, 0 included, is reported as backfill.
Attributes& AnalyticsAttributesBuilder::AppendWaterfallSource(Attributes& a, std::int32_t priority) {
  a.Set("waterfall_source", std::string_view(priority == 1 ? "waterfall" : "backfill"));
  return a;
}

Attributes& AnalyticsAttributesBuilder::AppendLevelID(Attributes& a, std::int32_t level) {
  a.Set("level_id", level);
  return a;
}

Attributes& AnalyticsAttributesBuilder::AppendSkinID(Attributes& a, std::string_view skinId) {
  a.Set("skin_id", skinId);
  return a;
}

// Shares the "skin_id" key with AppendSkinID; this one reports the skin stored in the save file.
Attributes& AnalyticsAttributesBuilder::AppendCurrentSkinID(Attributes& a) {
  a.Set("skin_id", SaveFileAccessor::CurrentPlayerSkinKey());
  return a;
}

Attributes& AnalyticsAttributesBuilder::AppendAttempts(Attributes& a, std::int32_t attempts) {
  a.Set("attempts", attempts);
  return a;
}

// A game type without a case here is reported as "invalid", so a new type needs its own line.
Attributes& AnalyticsAttributesBuilder::AppendGameType(Attributes& a) {
  std::string_view mode = "invalid";
  switch (AnalyticsGameDataService::CurrentGameType()) {
    case GameType::Normal: mode = "normal"; break;
    case GameType::DailyChallenge: mode = "daily_challenge"; break;
    case GameType::Endless: mode = "endless"; break;
    case GameType::LiveEventChallenge: mode = "live_event_challenge"; break;
    case GameType::MiniGame: mode = "minigame"; break;
    default: break;
  }
  a.Set("game_mode", mode);
  return a;
}

Attributes& AnalyticsAttributesBuilder::AppendGamesPlayedToday(Attributes& a) {
  a.Set("game_count_today", AnalyticsGameDataService::GamesPlayedToday());
  return a;
}

Attributes& AnalyticsAttributesBuilder::AppendCurrentLevelPieceIndex(Attributes& a) {
  a.Set("level_piece_index", AnalyticsGameDataService::AnalyticsGameData().CurrentLevelPieceIndex);
  return a;
}

Attributes& AnalyticsAttributesBuilder::AppendCurrentLevelPieceID(Attributes& a) {
  a.Set("level_piece_id", AnalyticsGameDataService::AnalyticsGameData().CurrentLevelPieceID);
  return a;
}

Attributes& AnalyticsAttributesBuilder::AppendCurrentScore(Attributes& a) {
  a.Set("current_score", ScoreUtility::CurrentScore());
  return a;
}

Attributes& AnalyticsAttributesBuilder::AppendGameCount(Attributes& a) {
  a.Set("game_count", AnalyticsGameDataService::GameCount());
  return a;
}

Attributes& AnalyticsAttributesBuilder::AppendUserLevel(Attributes& a) {
  a.Set("user_level", LevelProgressionService::CurrentClassicLevel());
  return a;
}

Attributes& AnalyticsAttributesBuilder::AppendCoinBalance(Attributes& a) {
  a.Set("coin_bal", CoinUtility::CurrentCoinCount());
  return a;
}

// Players who bought the removal of adverts are "exempt", and the advert layer is not asked about
// them. For the others the source key repeats the state unless it is "ready"; then priorities 1
// and 2 are asked separately. With 1 available and 2 not, the source is "waterfall_ready".
Attributes& AnalyticsAttributesBuilder::AppendAdReady(Attributes& a, std::int32_t levelsFinished, bool didClearLevel,
                                                      bool skipDeathCheck) {
  std::string text = "exempt";
  if (!SaveFileAccessor::DidPurchaseRemoveAds())
    text = InterstitialText(AdsManager::ShouldShowInterstitial(levelsFinished, didClearLevel, skipDeathCheck));
  a.Set("ad_ready", text);
  a.Set("ad_ready_source", text == "ready" ? ReadySourceName(AdsManager::IsInterstitialAdAvailable(1, false),
                                                             AdsManager::IsInterstitialAdAvailable(2, true))
                                           : text);
  return a;
}

// Fills in the level count and the cleared flag from the current game and keeps the death check
// on.
Attributes& AnalyticsAttributesBuilder::AppendAdReady(Attributes& a) {
  return AppendAdReady(a, LevelProgressionService::TotalLevelsFinished(),
                       AnalyticsGameDataService::AnalyticsGameData().DidClearLevel, false);
}

Attributes& AnalyticsAttributesBuilder::AppendRVReady(Attributes& a) {
  const SettingsData* settings = SaveFileAccessor::SettingsData();
  // Missing settings count as rewarded videos not switched on.
  const bool rewardedSwitchedOn = settings && settings->RewardedAdsToggled;
  std::string text;
  // The purchase alone does not exempt a player here: one who has switched rewarded videos on
  // still gets "ready" or "no fill". This is the difference from AppendAdReady, where the purchase
  // is enough.
  if (SaveFileAccessor::DidPurchaseRemoveAds() && !rewardedSwitchedOn)
    text = "exempt";
  else
    text = AdsManager::IsRVAvailable() ? "ready" : "no fill";
  a.Set("rv_ready", text);
  a.Set("rv_ready_source", text == "ready" ? ReadySourceName(AdsManager::IsRVAdAvailable(1, false),
                                                             AdsManager::IsRVAdAvailable(2, true))
                                           : text);
  return a;
}

Attributes& AnalyticsAttributesBuilder::AppendCheckpoint(Attributes& a) {
  a.Set("checkpoint", AnalyticsGameDataService::AnalyticsGameData().Checkpoint);
  return a;
}

Attributes& AnalyticsAttributesBuilder::AppendIsFreeLiveEventGame(Attributes& a) {
  // Sent as the words "true" and "false", whereas AppendBoostedRevive passes a bool.
  a.Set("is_free_game", std::string_view(AnalyticsGameDataService::AnalyticsGameData().IsFreeLiveEventGame ? "true" : "false"));
  return a;
}

Attributes& AnalyticsAttributesBuilder::AppendPlayerUIInteraction(Attributes& a, std::string_view choice) {
  a.Set("player_choice", choice);
  return a;
}

Attributes& AnalyticsAttributesBuilder::AppendItemID(Attributes& a, std::string_view itemId) {
  a.Set("item_id", itemId);
  return a;
}

// A missing local configuration reads as the feature being off.
Attributes& AnalyticsAttributesBuilder::AppendBoostedRevive(Attributes& a) {
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  a.Set("isBoostedRevive", config ? config->EnableFeatures.BoostedRevive : false);
  return a;
}

Attributes& AnalyticsAttributesBuilder::AppendTimeSpent(Attributes& a, std::int32_t seconds) {
  a.Set("time_spent", seconds);
  return a;
}

Attributes& AnalyticsAttributesBuilder::AppendCommunityChoice(Attributes& a, bool opened) {
  a.Set("choice", std::string_view(opened ? "opened" : "closed"));
  return a;
}

Attributes& AnalyticsAttributesBuilder::AppendVideoID(Attributes& a, std::string_view videoId) {
  a.Set("video_id", videoId);
  return a;
}

Attributes& AnalyticsAttributesBuilder::AppendCompletedCheckpointCount(Attributes& a) {
  const SaveFile* save = SaveFileAccessor::CurrentSaveFile();
  // Without a save file the count is reported as 0.
  a.Set("segment_count", save ? save->CompletedCheckpointCount : 0);
  return a;
}

// Reports the step as month, year, event, step name and phase joined by "_". `gameStart` chooses
// which counter is read and changed: the step's game count at a start, its completion mark at an
// end.
Attributes& AnalyticsAttributesBuilder::AppendCurrentStepInfo(Attributes& a, bool gameStart) {
  const std::optional<std::string> event = LiveEventService::CurrentEventLoggingID();
  // This check has to stay ahead of the phase: working out the phase changes the stored counters,
  // and a game that is not reported must not use up a "Start" or a "Finish".
  if (!event) {
    engine::Log::Warning("A live-event game without a current live event: its step is not reported");
    return a;
  }
  const std::string phase = gameStart ? StartStepPhase() : EndStepPhase();
  a.Set("current_step", LocalMonthName() + "_" + UtcYear() + "_" + *event + "_" + StepCounters::CurrentLiveOpsStepName() +
                            "_" + phase);
  return a;
}

// The callers ask only once the overall state is "ready", so an unready waterfall is put down to
// the backfill without looking at the second flag. That flag only separates "both_ready" from
// "waterfall_ready".
std::string AnalyticsAttributesBuilder::ReadySourceName(bool waterfallReady, bool backfillReady) {
  if (!waterfallReady) return "backfill_ready";
  return backfillReady ? "both_ready" : "waterfall_ready";
}

std::string AnalyticsAttributesBuilder::LocalMonthName() {
  const std::tm parts = BrokenDown(true);
  char text[64];
  // %B gives the full month name in the program's current C locale, so changing the locale changes
  // the reported text. A name that did not fit would give length 0 and an empty string.
  const std::size_t length = std::strftime(text, sizeof(text), "%B", &parts);
  return std::string(text, length);
}

// tm_year counts from 1900, so 125 stands for 2025.
std::string AnalyticsAttributesBuilder::UtcYear() { return std::to_string(BrokenDown(false).tm_year + 1900); }

}  // namespace yolkrise
