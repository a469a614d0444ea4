#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/facades/log_manager.hpp"
#include "core/features/app_config_updated_event.hpp"
#include "core/facades/location_service.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "services/monetisation/analytics/ad_provider_info.hpp"
#include "services/monetisation/analytics/analytics_event_factory.hpp"
#include "services/monetisation/analytics/analytics_feature.hpp"
#include "services/monetisation/purchases/purchase_messages.hpp"

namespace yolkrise {

/// The game's analytics logger: every analytics event of the game goes through it. Each
/// handler has the event factory build its event, adds what depends on the run, picks the
/// networks and gives it to the analytics feature. On its own it reports launches, first
/// launch, going to the background and the quit found at the next start, keeps the custom
/// dimensions of every network up to date and switches Localytics logging by country.
///
/// The newest logger is the shared one; a logger that goes unregisters only while it is
/// still the shared one. Handlers report nothing to their callers.
class LogManagerComponent final : public vantrel::runtime::VantrelBehaviour, public IGameEventLog {
  ENGINE_COMPONENT("LogManagerComponent")
 public:
  using AnalyticsEvent = vantrel::analytics::AnalyticsEvent;
  using Networks = vantrel::analytics::AnalyticsNetworkType;
  using AdEventState = AnalyticsEventFactory::AdEventState;

  static constexpr std::string_view kLocalyticsLoggingFlagKey = "Localytics_Logging_Flag_Key";
  /// The sets of networks beside the named ones.
  static constexpr Networks kVrLogAndLocalytics = Networks::VrSessionLog | Networks::Localytics;
  static constexpr Networks kTenjinAndFacebook = Networks::Tenjin | Networks::Facebook;
  static constexpr Networks kFirebaseAndFacebook = Networks::Firebase | Networks::Facebook;

  /// The shared logger; null while none exists.
  static LogManagerComponent* SharedInstance();
  /// Set when a push message opened the app; read and reset by the next launch.
  static inline bool DidTapPushNotification = false;

  /// The feature the events go to: the one given, else the analytics feature of the
  /// application's feature list; null without one (then nothing is sent).
  vantrel::analytics::AnalyticsFeature* Feature() const;
  void SetFeature(std::shared_ptr<vantrel::analytics::AnalyticsFeature> feature) { m_feature = std::move(feature); }
  /// Gives the event to the feature for the networks of the mask.
  void LogEvent(const AnalyticsEvent& event, Networks networks) const;
  /// An event without attributes to the networks, then the same with its blanks made
  /// underscores to Firebase, which takes no blanks in names.
  void LogWithFirebaseName(std::string name, const char* category, Networks networks) const;

  // Launches and the background.
  void HandleAppLaunch(float loadingSeconds);
  void HandleAppLaunchFromMultitask(bool longEnough);
  void HandleCustomDimensionForInstallReferrer();
  void SetInstallReferrerDimension() const;
  void LogFirstAppLaunch(float loadingSeconds);
  bool IsForceQuitFlagged() const;
  void SaveForceQuitFlag(float sessionMinutes);
  void ClearForceQuitFlag();
  void LogAppForceQuit();
  void LogAppExit(float sessionMinutes);

  // Localytics logging by country.
  void SetLocalyticsLoggingEnabled(bool enabled);
  bool LocalyticsLoggingFlag() const;
  void ApplyLocalyticsLoggingFlag() const;
  bool IsEventLoggingEnabledForCountry() const;
  bool IsCountryPending() const { return m_countryPending; }

  // Gameplay, progression and economy.
  void HandleGameStart() override;
  void HandleGameEnd(std::int32_t gameType) override;
  void HandleSkinChange(const std::string& skinKey) override;
  void HandleSkinPurchase(const std::string& skinKey, int cost) override;
  void HandleSkinUnlock(const std::string& skinKey, const std::string& method) override;
  void HandleGameCompletedMilestoneReached(std::int32_t count, Networks networks);
  void HandleDailyLoginRewardCollected(std::int32_t amount) override;
  void HandleHouseProgressionTierUpgrade(std::int32_t tier) override;
  void HandleHouseProgressionCoinCollect(std::int32_t tier) override;
  void HandleInteriorRoomBuild() override;

  // Adverts and purchases; a missing provider or network name sends nothing.
  void HandleInterstitialAd(const AdProviderInfo* provider, AdEventState state, std::optional<std::string_view> source,
                            std::optional<std::string_view> error);
  void HandleInterstitialAdImpressionEvent(std::optional<std::string_view> network, double value,
                                           std::optional<std::string_view> source, const AdProviderInfo* provider);
  void HandleRewardedVideo(const AdProviderInfo* provider, AdEventState state, std::optional<std::string_view> source,
                           std::optional<std::string_view> error, std::optional<std::string_view> levelPieceId);
  void HandleRewardedAdImpressionEvent(std::optional<std::string_view> network, double value,
                                       std::optional<std::string_view> source, const AdProviderInfo* provider,
                                       std::optional<std::string_view> levelPieceId);
  void HandleBannerAd(const AdProviderInfo* provider, AdEventState state, std::optional<std::string_view> error);
  /// An empty network name sends nothing.
  void HandleBannerAdImpressionEvent(const std::string& network, double value, std::int32_t priority);
  void LogRVWatchedMilestoneReached(std::int32_t count);
  /// "Live_Ops_Step" with the step, its details and the event's totals.
  void LogLiveOpsEvent(const std::string& step, const std::string& details, const LiveEventAnalyticsData& data) const;
  void OnPurchaseStarted(const vantrel::billing::PurchaseStartedMessage& message);
  void OnPurchaseSucceeded(const vantrel::billing::PurchaseSucceededMessage& message);
  void OnPurchaseFailed(const vantrel::billing::PurchaseFailedMessage& message);

  // Popups and marketing.
  void HandlePlayerUIInteraction(std::string_view type, std::string_view choice);
  /// Reports the show of the popups the analytics count; other names are not reported.
  void HandlePopupShow(const std::string& name) override;
  void HandleRatePopupShow();
  void HandleRatePopupClose() override;
  void HandleRatePopupYes() override;
  void HandleRatePopupNo() override;
  void HandleNameChangePopupShow();
  void HandleNameChangePopupClose();
  void HandleNameChangePopupConfirm() override;
  void HandleNameChangePopupCancel() override;
  void HandleNotEnoughCoinsPopupShow();
  void HandleAboutPopupShow();
  void HandleDailyChallengePopupShow();
  void HandleDailyChallengePopupPlay();
  void HandleDailyChallengePopupClose();
  void HandleSkinUnlockPopupShow();
  void HandleDailyLoginBonusPopupShow();
  void HandleDailyLoginBonusPopupRewardOpen() override;
  void HandleDailyLoginBonusPopupCollect(std::int32_t ignored);
  void HandleDailyLoginBonusPopupClose() override;
  void HandlePreRegistrationRewardPopupShow();
  void HandleSecretSkinPopupShow();
  void HandleLimitedRVSkinPopupShow();
  void HandleSlotMachinePopupShow();
  void HandleLoadInPopupShow();
  void HandleLoadInPopupClose();
  void HandleLoadInPopupAction(std::string_view action);
  void HandleFreeGamePopupAction(std::string_view action);
  void HandleLiveEventReminderPopupShow();
  void HandleLiveEventFreeEventPopupShow();
  void HandleRateUsAttempt(std::int32_t attempts, bool rated) override;
  void HandleRateUsSuccess(std::int32_t attempts, double seconds) override;
  void HandleRateUsFail(std::int32_t attempts);
  void HandlePlayerDidShareScore(std::string_view method, std::string_view state,
                                 std::optional<std::string_view> source);
  void HandleCommunityPage(bool opened, std::int32_t seconds);
  void HandleCommunityVideoWatched(std::string_view videoId, std::int32_t seconds);
  void HandleCrossPromo(std::string_view type, std::string_view state, std::string_view game, std::string_view source,
                        bool toVrLog);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  engine::Routine StartSession();
  void OnAppConfigUpdated(const vantrel::features::AppConfigUpdatedEvent& message);
  void OnLocationReceived(const vantrel::online::LocationReceivedMessage& message);
  /// The custom dimensions after a launch, a resume or a configuration update; the flight
  /// version only when one is given.
  void RefreshDimensions(std::optional<std::int32_t> flightVersion) const;
  void SetDimension(std::int32_t index, std::string_view value) const;
  /// The configured product of a purchase message; none (with a development log line) for a
  /// message without a sku or with an unlisted product.
  static std::optional<InAppProductConfig> PurchasedProduct(const std::optional<vantrel::billing::Sku>& sku);

  std::shared_ptr<vantrel::analytics::AnalyticsFeature> m_feature;
  bool m_started = false;
  bool m_countryPending = false;
};

}  // namespace yolkrise
