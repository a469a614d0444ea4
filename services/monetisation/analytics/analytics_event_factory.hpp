/*
 * Declares static functions that each turn the facts of one happening into an AnalyticsEvent,
 * returned by value. The class cannot be instantiated and declares no data beyond constants, so
 * what an event reports comes either from the arguments or from state kept elsewhere and read
 * during the call. The constants fall into event names, categories and pieces of text. The private
 * part declares the shapes that several events have in common, among them the adverts, whose many
 * optional facts travel together in one AdEventParts.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/config/records/in_app_product_config.hpp"
#include "core/save/ad_impression_data.hpp"
#include "core/save/live_event_analytics_data.hpp"
#include "services/monetisation/analytics/ad_provider_info.hpp"
#include "services/monetisation/analytics/analytics_event.hpp"

namespace yolkrise {

/// How the app came to the foreground.
enum class AppLaunchType : std::int32_t { Direct = 1, Multitask = 2, LocalNotification = 3, PushNotification = 4 };

/// The texts of a cross-promotion event; blank source and sub type are left out.
struct CrossPromoEventInfo {
  // These are plain strings, not optionals, so a blank text is the only way to say that a value is
  // missing.
  std::string Type;
  std::string SubType;
  std::string State;
  std::string Game;
  std::string Source;
};

/// Builds every analytics event the game's logger sends: each event's name, category and
/// attributes. Which networks receive it, and when, is the logger's.
class AnalyticsEventFactory final {
 public:
  using AnalyticsEvent = vantrel::analytics::AnalyticsEvent;
  using Attributes = engine::AnalyticsAttributes;

  /// The state of an advert event, written as its name in lower case.
  enum class AdEventState : std::int32_t { Unset = 0, Attempt = 1, Success = 2, Fail = 3 };

  // An event's name is part of the text that is logged, so a new spelling here starts a new event
  // for whoever reads the logs.
  static constexpr const char* kAppLaunch = "App_Launch";
  static constexpr const char* kFirstLaunch = "First_Launch";
  static constexpr const char* kAppExit = "App_Exit";
  static constexpr const char* kGameStart = "Game_Start";
  static constexpr const char* kGameComplete = "Game_Complete";
  static constexpr const char* kSkinChanged = "Skin_Changed";
  static constexpr const char* kSoftCurrencyPurchase = "Soft_Currency_Purchase";
  static constexpr const char* kSkinUnlocked = "Skin_Unlocked";
  static constexpr const char* kGameCompletedMilestoneReached = "Game_Completed_Milestone_Reached";
  static constexpr const char* kDailyLoginCollect = "Daily_Login_Collect";
  static constexpr const char* kHouseUpgrade = "House_Upgrade";
  static constexpr const char* kHouseCollect = "House_Collect";
  static constexpr const char* kLiveOpsStep = "Live_Ops_Step";
  static constexpr const char* kCommunityPage = "Community_Page";
  static constexpr const char* kCommunityVideoWatched = "Community_Video_Watched";
  static constexpr const char* kCrossPromo = "Cross_Promo";
  static constexpr const char* kUIPopup = "UI_Popup";
  static constexpr const char* kRateAttempt = "Rate_Attempt";
  static constexpr const char* kRateSuccess = "Rate_Success";
  static constexpr const char* kRateFail = "Rate_Fail";
  static constexpr const char* kSocialShare = "Social_Share";
  // The advert and purchase names repeat the text of kLTV as their prefix, but as separate
  // literals: changing the category does not change them.
  static constexpr const char* kAdBanner = "LTV_Ad_Banner";
  static constexpr const char* kAdInterstitial = "LTV_Ad_Interstitial";
  static constexpr const char* kAdVideo = "LTV_Ad_Video";
  static constexpr const char* kIAP = "LTV_IAP";

  static constexpr const char* kGameplay = "Gameplay";
  static constexpr const char* kHeartbeat = "Heartbeat";
  static constexpr const char* kLTV = "LTV";
  static constexpr const char* kMarketing = "Marketing";
  static constexpr const char* kLiveEventCategory = "Live_Event";
  static constexpr const char* kTutorial = "Tutorial";

  // The prefix ends in its own underscore, so whatever follows is joined on without another
  // separator; kMultitask is the same word for use alone.
  static constexpr const char* kMultitaskPrefix = "multitask_";
  static constexpr const char* kMultitask = "multitask";
  static constexpr const char* kForceQuit = "force_quit";

  // All functions are static, so an instance would serve no purpose and deleting the constructor
  // rules one out.
  AnalyticsEventFactory() = delete;

  /// "direct", "multitask", "local_notification", "push_notification"; "invalid_type" else.
  static std::string LaunchTypeName(AppLaunchType type);
  // AdEventState::Success gives "success", for example. The result is an owned string, so it can
  // be kept after the call.
  static std::string AdEventStateName(AdEventState state);

  /// "flight", "game_count", "session_count", "user_level", "coin_bal", "day_of_playing".
  static Attributes CreateStandardAttributes();
  // An event that starts from this list carries only what its own builder adds, without the
  // standard attributes.
  static Attributes CreateEmptyAttributes() { return {}; }
  /// The save data's advert counters, read afresh each time (zeros without a save).
  static AdImpressionData CurrentAdImpressionData();

  // The time is a fractional number of seconds, as in the other launch and exit events; the
  // community events below take whole seconds.
  static AnalyticsEvent CreateAppLaunchEvent(AppLaunchType type, float seconds);
  static AnalyticsEvent CreateFirstAppLaunchEvent(float seconds);
  static AnalyticsEvent CreateAppExitEvent(float seconds);
  static AnalyticsEvent CreateAppForceQuitEvent(float seconds);
  // Takes no arguments, so whatever differs between two of these events is read from shared state
  // during the call. Bring that state up to date first, or the event describes the moment before.
  static AnalyticsEvent CreateGameStartEvent();
  static AnalyticsEvent CreateGameEndEvent();
  // Text arguments are views and need to live only as long as the call, because an event's
  // attribute values hold text as std::string.
  static AnalyticsEvent CreateSkinChangeEvent(std::string_view skinId);
  static AnalyticsEvent CreateSkinPurchaseEvent(std::string_view itemId, std::int32_t value);
  static AnalyticsEvent CreateBuildFurnitureEvent();
  static AnalyticsEvent CreateSkinUnlockedEvent(std::string_view skinId, std::string_view method);
  static AnalyticsEvent CreateGameCompletedMilestoneReachedEvent(std::int32_t count);
  static AnalyticsEvent CreateDailyLoginCollectEvent(std::int32_t amount);
  static AnalyticsEvent CreateHouseProgressionUpgradeEvent(std::int32_t tier);
  static AnalyticsEvent CreateHouseProgressionCoinCollectEvent(std::int32_t tier);
  /// Carries the revives of the step, then starts their count again.
  static AnalyticsEvent CreateLiveOpsStepEvent(std::string_view step, std::string_view details,
                                               const LiveEventAnalyticsData& data);
  // One function serves both cases of the page, told apart by the flag, so callers must not swap
  // its meaning.
  static AnalyticsEvent CreateCommunityPage(bool opened, std::int32_t seconds);
  static AnalyticsEvent CreateCommunityVideoWatched(std::string_view videoId, std::int32_t seconds);
  static AnalyticsEvent CreateCrossPromoEvent(const CrossPromoEventInfo& info);
  static AnalyticsEvent CreatePlayerUIInteractEvent(std::string_view type, std::string_view choice);
  // The three rating events have different signatures: only the attempt takes the rated flag and
  // only the success takes a time, here as a double.
  static AnalyticsEvent CreateRateUsAttemptEvent(std::int32_t attempts, bool rated);
  static AnalyticsEvent CreateRateUsSuccessEvent(std::int32_t attempts, double seconds);
  static AnalyticsEvent CreateRateUsFailEvent(std::int32_t attempts);
  // A source that is not known is passed as std::nullopt, which the type keeps distinct from an
  // empty text.
  static AnalyticsEvent CreatePlayerDidShareScoreEvent(std::string_view method, std::string_view state,
                                                       std::optional<std::string_view> source);
  // The three purchase events take the product alone and differ in the state text that
  // CreateIAPEvent accepts. No reason for a failure can be passed in.
  static AnalyticsEvent CreateIAPAttemptEvent(const InAppProductConfig& product);
  static AnalyticsEvent CreateIAPSuccessEvent(const InAppProductConfig& product);
  static AnalyticsEvent CreateIAPFailureEvent(const InAppProductConfig& product);
  // Advert events come in two forms. This one reports a step of the advert's life, with a state
  // and perhaps an error; the impression form takes a network name and a value instead, and has no
  // state.
  static AnalyticsEvent CreateBannerAdEvent(const AdProviderInfo& provider, AdEventState state,
                                            std::optional<std::string_view> source,
                                            std::optional<std::string_view> error);
  // Only the banner's impression takes a priority; the other two impression functions take a
  // provider in its place.
  static AnalyticsEvent CreateBannerAdImpressionEvent(std::string_view network, double value,
                                                      std::optional<std::string_view> source, std::int32_t priority);
  static AnalyticsEvent CreateInterstitialAdEvent(const AdProviderInfo& provider, AdEventState state,
                                                  std::optional<std::string_view> source,
                                                  std::optional<std::string_view> error);
  static AnalyticsEvent CreateInterstitialAdImpressionEvent(std::string_view network, double value,
                                                            std::optional<std::string_view> source,
                                                            const AdProviderInfo* provider);
  // The level piece is an argument of the rewarded adverts only; banners and interstitials have no
  // place for one.
  static AnalyticsEvent CreateRewardedVideoEvent(const AdProviderInfo& provider, AdEventState state,
                                                 std::optional<std::string_view> source,
                                                 std::optional<std::string_view> error,
                                                 std::optional<std::string_view> levelPieceId);
  static AnalyticsEvent CreateRewardedAdImpressionEvent(std::string_view network, double value,
                                                        std::optional<std::string_view> source,
                                                        const AdProviderInfo* provider,
                                                        std::optional<std::string_view> levelPieceId);

 private:
  // Gathers what an advert event may carry, so that CreateAdEvent needs one argument for all
  // kinds. A field left alone keeps its default. The views and the name are borrowed, so the parts
  // must not outlive the texts they were filled from.
  struct AdEventParts {
    std::string_view network;
    double value = 0.0;
    // Starts as Unset because the impression functions are given no state to put here.
    AdEventState state = AdEventState::Unset;
    std::optional<std::string_view> source;
    // Null until it is filled in; the type matches the event name constants above, which live as
    // long as the program.
    const char* name = nullptr;
    std::int32_t count = 0;
    std::int32_t priority = 0;
    std::optional<std::string_view> error;
    std::optional<std::string_view> levelPieceId;
  };
  static AnalyticsEvent CreateAdEvent(const AdEventParts& parts);
  // The state is plain text here, not an AdEventState, as that enum belongs to the adverts.
  static AnalyticsEvent CreateIAPEvent(const InAppProductConfig& product, const char* state);
  /// A gameplay event of the standard attributes and one count.
  static AnalyticsEvent CreateCountEvent(const char* name, const char* key, std::int32_t value);
  // The type is an owned string, so the result of LaunchTypeName can be handed straight over;
  // std::nullopt stands for an event without a type.
  static AnalyticsEvent CreateTimedHeartbeat(const char* name, std::optional<std::string> type, float seconds);
};

}  // namespace yolkrise
