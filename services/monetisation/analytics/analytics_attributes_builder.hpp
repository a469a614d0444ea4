#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/config/records/in_app_product_config.hpp"
#include "engine/analytics/analytics_attributes.hpp"
#include "services/monetisation/analytics/ad_provider_info.hpp"

namespace yolkrise {

/// Small steps that each write one or a few attributes of an analytics event and hand the
/// attributes back, so that the event factory and the logger chain them. They fix the keys
/// of every game event and where each value is read; every read is of the current state
/// (the save data is looked up each time: a new save replaces the old one).
class AnalyticsAttributesBuilder final {
 public:
  using Attributes = engine::AnalyticsAttributes;

  AnalyticsAttributesBuilder() = delete;

  static Attributes& AppendCustom(Attributes& a, std::string_view key, engine::AnalyticsValue value);
  static Attributes& AppendFlightVersion(Attributes& a);
  static Attributes& AppendType(Attributes& a, engine::AnalyticsValue value);
  static Attributes& AppendSubType(Attributes& a, std::string_view value);
  static Attributes& AppendState(Attributes& a, std::string_view value);
  static Attributes& AppendValue(Attributes& a, double value);
  static Attributes& AppendTimeAmountInSeconds(Attributes& a, float seconds);
  static Attributes& AppendSessionDurationInMinutes(Attributes& a, float minutes);
  static Attributes& AppendInAppPurchase(Attributes& a, const InAppProductConfig& product);
  static Attributes& AppendPlayerSessionCount(Attributes& a);
  static Attributes& AppendNetwork(Attributes& a, std::string_view network);
  /// "unknown" when missing.
  static Attributes& AppendSource(Attributes& a, std::optional<std::string_view> source);
  static Attributes& AppendErrorString(Attributes& a, std::optional<std::string_view> error);
  /// The screen shown last, by name; "unknown" when there is none.
  static Attributes& AppendBannerAdSource(Attributes& a);
  /// Nothing without a provider.
  static Attributes& AppendAdTimeTrackingAttributes(Attributes& a, const AdProviderInfo* provider);
  static Attributes& AppendWaterfallSource(Attributes& a, std::int32_t priority);
  static Attributes& AppendLevelID(Attributes& a, std::int32_t level);
  static Attributes& AppendSkinID(Attributes& a, std::string_view skinId);
  static Attributes& AppendCurrentSkinID(Attributes& a);
  static Attributes& AppendAttempts(Attributes& a, std::int32_t attempts);
  static Attributes& AppendGameType(Attributes& a);
  static Attributes& AppendGamesPlayedToday(Attributes& a);
  static Attributes& AppendCurrentLevelPieceIndex(Attributes& a);
  static Attributes& AppendCurrentLevelPieceID(Attributes& a);
  static Attributes& AppendCurrentScore(Attributes& a);
  static Attributes& AppendGameCount(Attributes& a);
  static Attributes& AppendUserLevel(Attributes& a);
  static Attributes& AppendCoinBalance(Attributes& a);
  static Attributes& AppendAdReady(Attributes& a, std::int32_t levelsFinished, bool didClearLevel, bool skipDeathCheck);
  /// For the level end: the finished levels and whether the run cleared its level.
  static Attributes& AppendAdReady(Attributes& a);
  static Attributes& AppendRVReady(Attributes& a);
  static Attributes& AppendCheckpoint(Attributes& a);
  static Attributes& AppendIsFreeLiveEventGame(Attributes& a);
  static Attributes& AppendPlayerUIInteraction(Attributes& a, std::string_view choice);
  static Attributes& AppendItemID(Attributes& a, std::string_view itemId);
  static Attributes& AppendBoostedRevive(Attributes& a);
  static Attributes& AppendTimeSpent(Attributes& a, std::int32_t seconds);
  static Attributes& AppendCommunityChoice(Attributes& a, bool opened);
  static Attributes& AppendVideoID(Attributes& a, std::string_view videoId);
  static Attributes& AppendCompletedCheckpointCount(Attributes& a);
  /// "current_step": month, UTC year, event, step and phase. Without a current live event
  /// nothing is written (and a warning says so).
  static Attributes& AppendCurrentStepInfo(Attributes& a, bool gameStart);

  /// "backfill_ready", "both_ready" or "waterfall_ready" from the readiness of the first
  /// (waterfall) and the backfill sources.
  static std::string ReadySourceName(bool waterfallReady, bool backfillReady);
  /// The month's full name in the device's local time (English without a time locale).
  static std::string LocalMonthName();
  static std::string UtcYear();
};

}  // namespace yolkrise
