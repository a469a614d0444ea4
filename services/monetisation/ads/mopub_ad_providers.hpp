#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ads/ad_sdk.hpp"
#include "engine/routine/routine.hpp"
#include "services/monetisation/ads/ad_provider.hpp"
#include "services/monetisation/ads/ad_sdk_initializer.hpp"
#include "services/monetisation/analytics/user_consent_manager.hpp"

namespace vantrel::ads {

/// The shared body of the interstitial and rewarded providers over the mediation SDK. The
/// unit (`ConfigurationValue1`) waits for the SDK to start, then loads on the reload
/// schedule 0, 0, 2, 8, 32, 128 seconds, shows when asked and reports each outcome once; the
/// SDK's reports of a unit reach only its provider. A rewarded video pays on the SDK's reward
/// report alone; closed without one it fails, but only after a second of real time, since
/// networks send the reward after the close. A long absence (pause to resume) throws the
/// loaded advert away and loads a fresh one. Every load and show is timed.
class SdkFullScreenAdProvider {
 public:
  static constexpr const char* kRewardNotPaid = "Rewarded callback was not called";
  static constexpr const char* kNotInitialised = "Trying to show AdProvider not yet initialised";
  static constexpr const char* kUnavailable = "Trying to show unavailable AdProvider";
  static constexpr const char* kStillShowing = "Trying to show AdProvider still showing";
  /// How long a closed rewarded video waits for its reward before it fails.
  static constexpr double kLateRewardSeconds = 1.0;

  SdkFullScreenAdProvider(AdProvider& self, IConsentAware& consent, AdSdkInitializer& sdk, engine::ads::AdUnitKind kind);
  ~SdkFullScreenAdProvider();
  SdkFullScreenAdProvider(const SdkFullScreenAdProvider&) = delete;
  SdkFullScreenAdProvider& operator=(const SdkFullScreenAdProvider&) = delete;

  bool IsReady() const;
  void Setup();
  void Load(AdResultCallback onSuccess, AdResultCallback onFailure);
  void Show(AdResultCallback onShown, AdResultCallback onSuccess, AdResultCallback onFailure,
            AdImpressionCallback onImpression);
  void Pause();
  void Resume();
  void UpdateUserDidProvideConsent(bool granted);

  bool IsInitialized() const { return m_isInitialized; }
  bool IsShowing() const { return m_isShowing; }
  bool IsAdLoaded() const { return m_isAdLoaded; }
  bool CanLoadAd() const { return m_canLoadAd; }

 private:
  bool Rewarded() const { return m_kind == engine::ads::AdUnitKind::Rewarded; }
  engine::ads::AdUnitEvents Events();
  void OnSdkInitialized();
  void OnLoaded();
  void OnLoadFailed(const std::string& error);
  void OnShown();
  void OnRewarded(const std::string& label, float amount);
  void OnFailedToPlay(const std::string& error);
  void OnClosed();
  void OnExpired();
  void OnImpression(const engine::ads::ImpressionRecord& record);
  /// Every assignment tells the screens that offer rewarded videos.
  void SetIsAdLoaded(bool loaded);
  void PublishInterstitialState(bool loaded) const;
  /// The current show's failure callback, once; the show's callbacks are cleared.
  void FailShow(const std::string& error);
  void AwaitLateReward();
  engine::Routine LateRewardRoutine(std::shared_ptr<bool> alive, int show);
  void Stray(const char* report) const;

  AdProvider& m_self;
  IConsentAware& m_consent;
  AdSdkInitializer& m_sdk;
  engine::ads::AdUnitKind m_kind;
  bool m_isInitialized = false;
  bool m_canLoadAd = false;
  bool m_isShowing = false;
  bool m_isRewardCallbackTriggered = false;
  bool m_forceReload = false;
  bool m_isAdLoaded = false;
  std::optional<AdProvider::Clock::time_point> m_multitaskOutDate;  // none: never paused
  bool m_showOpen = false;            // shown and not yet closed
  bool m_awaitingLateReward = false;  // closed without a reward, within the grace second
  int m_showNumber = 0;
  std::optional<int> m_initialisedSubscription;
  bool m_subscribed = false;
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

/// A full-screen provider class over the SDK, named for the provider table.
template <class Base, engine::ads::AdUnitKind Kind, const char* Name>
class SdkFullScreenProvider final : public Base, public IConsentAware {
 public:
  static constexpr const char* kClassName = Name;
  explicit SdkFullScreenProvider(AdSdkInitializer& sdk) : m_unit(*this, *this, sdk, Kind) {}
  bool IsReady() const override { return m_unit.IsReady(); }
  void Setup() override { m_unit.Setup(); }
  void Load(AdResultCallback onSuccess, AdResultCallback onFailure) override {
    m_unit.Load(std::move(onSuccess), std::move(onFailure));
  }
  void Show(AdResultCallback onShown, AdResultCallback onSuccess, AdResultCallback onFailure,
            AdImpressionCallback onImpression) override {
    m_unit.Show(std::move(onShown), std::move(onSuccess), std::move(onFailure), std::move(onImpression));
  }
  void DestroyAd() override {}
  void Hide(bool) override {}
  void Pause() override { m_unit.Pause(); }
  void Resume() override { m_unit.Resume(); }
  void UpdateUserDidProvideConsent(bool granted) override { m_unit.UpdateUserDidProvideConsent(granted); }
  const SdkFullScreenAdProvider& Unit() const { return m_unit; }

 private:
  SdkFullScreenAdProvider m_unit;
};

inline constexpr char kMoPubInterstitialName[] = "MoPubInterstitialAdProvider";
inline constexpr char kMoPubRewardedName[] = "MoPubRewardedAdProvider";
using MoPubInterstitialAdProvider =
    SdkFullScreenProvider<InterstitialAdProvider, engine::ads::AdUnitKind::Interstitial, kMoPubInterstitialName>;
using MoPubRewardedAdProvider =
    SdkFullScreenProvider<RewardedVideoAdProvider, engine::ads::AdUnitKind::Rewarded, kMoPubRewardedName>;

/// A banner unit of the SDK at the bottom centre (728 x 90 points on a tablet, else 320 x
/// 50): it loads when the banner manager asks (a request made before the SDK started goes
/// out once it has), and only its own unit's reports move it. Taken down (`DestroyAd`), an answer still on its way is dropped;
/// the manager's next request loads it again.
class MoPubBannerAdProvider final : public BannerAdProvider, public IConsentAware {
 public:
  static constexpr const char* kClassName = "MoPubBannerAdProvider";
  explicit MoPubBannerAdProvider(AdSdkInitializer& sdk) : m_sdk(sdk) {}
  ~MoPubBannerAdProvider() override;
  MoPubBannerAdProvider(const MoPubBannerAdProvider&) = delete;
  MoPubBannerAdProvider& operator=(const MoPubBannerAdProvider&) = delete;

  bool IsReady() const override { return m_isReady; }
  bool IsShowing() const override { return m_isShowing; }
  void Setup() override;
  void Load(AdResultCallback onSuccess, AdResultCallback onFailure) override;
  void Show(AdResultCallback onShown, AdResultCallback onSuccess, AdResultCallback onFailure,
            AdImpressionCallback onImpression) override;
  void DestroyAd() override;
  void Hide(bool hidden) override;
  void Pause() override { m_sdk.Sdk().SetApplicationPaused(true); }
  void Resume() override { m_sdk.Sdk().SetApplicationPaused(false); }
  void UpdateUserDidProvideConsent(bool granted) override;

  /// The size the banner is asked for on this device.
  static engine::ads::BannerSize SizeForDevice();

 private:
  void OnSdkInitialized();
  void Request();
  engine::ads::AdUnitEvents Events();

  AdSdkInitializer& m_sdk;
  bool m_isInitialized = false;
  bool m_canLoad = false;
  bool m_isShowing = false;
  bool m_isReady = false;
  bool m_shouldDisableAd = false;
  bool m_requestWaitsForSdk = false;
  std::optional<int> m_initialisedSubscription;
  bool m_subscribed = false;
};

}  // namespace vantrel::ads
