/*
 * Connects advert providers to the mediation SDK, which reports back through events per ad unit.
 * SdkFullScreenAdProvider serves interstitials and rewarded videos on behalf of the provider in
 * m_self, where the callbacks live; MoPubBannerAdProvider handles banners by itself. Both go
 * through Setup, the SDK's start, Load and then Show, and flags record which step is allowed next.
 * Callbacks are taken out of their slots before they run, so that each is called at most once and
 * may itself start a new request. Most full-screen events that match no pending request or show
 * are logged and dropped.
 */
#include "services/monetisation/ads/mopub_ad_providers.hpp"

#include <chrono>
#include <utility>

#include "core/device/device_utility.hpp"
#include "core/features/global_context.hpp"
#include "core/logging/log_utility.hpp"
#include "engine/text/composite_format.hpp"
#include "engine/time/wall_clock.hpp"
#include "services/monetisation/ads/ad_messages.hpp"
#include "services/monetisation/ads/ads_policy_support.hpp"

namespace vantrel::ads {

using engine::ads::AdUnitKind;
using runtime::LogUtility;

namespace {

// Takes the callback out, so that it runs once.
template <class F>
F Take(F& callback) {
  // Emptying the slot before the call also lets the callback store a new one there without losing
  // it afterwards.
  return std::exchange(callback, nullptr);
}

float SecondsSince(AdProvider::Clock::time_point from) {
  return std::chrono::duration<float>(engine::WallClock::Now() - from).count();
}

// "{provider} - {ad group}", the impression's text.
std::string ImpressionText(const AdProvider& provider, const engine::ads::ImpressionRecord& record) {
  return provider.Name + " - " + record.adGroupName;
}

}  // namespace

SdkFullScreenAdProvider::SdkFullScreenAdProvider(AdProvider& self, IConsentAware& consent, AdSdkInitializer& sdk,
                                                 AdUnitKind kind)
    : m_self(self), m_consent(consent), m_sdk(sdk), m_kind(kind) {}

// The SDK's events and the late-reward routine hold a pointer to this object, so both are cut off
// here: the events by unsubscribing, the routine through the shared flag.
SdkFullScreenAdProvider::~SdkFullScreenAdProvider() {
  *m_alive = false;
  if (m_initialisedSubscription) m_sdk.Sdk().UnsubscribeInitialized(*m_initialisedSubscription);
  if (m_subscribed) m_sdk.Sdk().Unsubscribe(m_self.ConfigurationValue1);
  UserConsentManager::RemoveGDPRCompliantProvider(&m_consent);
}

bool SdkFullScreenAdProvider::IsReady() const {
  const bool sdkReady = m_sdk.Sdk().IsReady(m_self.ConfigurationValue1);
  // A rewarded video also needs our own flag, which a forced reload or a close clears whatever the
  // SDK still reports.
  return Rewarded() ? sdkReady && m_isAdLoaded : sdkReady;
}

void SdkFullScreenAdProvider::Setup() {
  if (m_isInitialized) return;
  // Marks that Setup has run, not that the SDK is up; loading waits for m_canLoadAd, which
  // OnSdkInitialized sets.
  m_isInitialized = true;
  // Must be in place before OnSdkInitialized, which may run a few lines below and starts it.
  m_self.AdReloadHandler = AdReloadHandler(AdReloadHandler::kMediationSchedule);
  LogUtility::Verbose(Rewarded() ? "Initialize MoPub Rewarded Video Ads: {0}" : "Initialize MoPub Interstitial Ads: {0}",
                      m_self.ConfigurationValue1);
  // Subscribing comes before the SDK is initialised further down, so its start cannot be missed.
  if (m_sdk.Sdk().IsInitialized())
    OnSdkInitialized();
  else
    m_initialisedSubscription = m_sdk.Sdk().SubscribeInitialized([this](const std::string&) { OnSdkInitialized(); });
  m_sdk.InitializeSDKWithAdUnit(m_self.ConfigurationValue1);
  m_sdk.Sdk().LoadAdapters(m_kind, {m_self.ConfigurationValue1});
  m_self.ClearCurrentDelegates();
  m_self._RequestSuccessDelegate = nullptr;
  m_self._RequestFailDelegate = nullptr;
}

void SdkFullScreenAdProvider::OnSdkInitialized() {
  // The exchange empties the stored subscription, so the destructor does not unsubscribe it a
  // second time.
  if (m_initialisedSubscription) m_sdk.Sdk().UnsubscribeInitialized(*std::exchange(m_initialisedSubscription, {}));
  m_self.AdReloadHandler.StartReloadingAds();
  m_canLoadAd = true;
  if (Rewarded()) SetIsAdLoaded(false);
  UserConsentManager::AddGDPRCompliantProvider(&m_consent);
}

engine::ads::AdUnitEvents SdkFullScreenAdProvider::Events() {
  engine::ads::AdUnitEvents events;
  events.loaded = [this] { OnLoaded(); };
  events.loadFailed = [this](const std::string& error) { OnLoadFailed(error); };
  events.shown = [this] { OnShown(); };
  events.showFailed = [this](const std::string& error) { OnFailedToPlay(error); };
  events.rewarded = [this](const std::string& label, float amount) { OnRewarded(label, amount); };
  events.dismissed = [this] { OnClosed(); };
  events.expired = [this] { OnExpired(); };
  events.impression = [this](const engine::ads::ImpressionRecord& record) { OnImpression(record); };
  return events;
}

void SdkFullScreenAdProvider::Load(AdResultCallback onSuccess, AdResultCallback onFailure) {
  // A load refused here or below calls neither callback; the caller learns nothing from it.
  if (!m_isInitialized) return;
  if (m_forceReload) {
    // After a long absence the loaded advert may be stale: a new one is asked for, whatever
    // is loaded or on its way; an interstitial on screen keeps its place.
    m_forceReload = false;
    if (Rewarded())
      SetIsAdLoaded(false);
    else if (m_isShowing)
      return;
  } else if (IsReady() || !m_canLoadAd) {
    return;
  }
  LogUtility::Verbose(Rewarded() ? "-=-=-=->>> LOADING RV FOR MOPUB!" : "-=-=-=->>> LOADING INTERSTITIAL FOR MOPUB!");
  m_self._RequestSuccessDelegate = std::move(onSuccess);
  m_self._RequestFailDelegate = std::move(onFailure);
  // Closed before the SDK is called, so that a failure reported from within that call can open it
  // again in OnLoadFailed.
  m_canLoadAd = false;
  m_self._FillStartTime = engine::WallClock::Now();
  // Tells the destructor that there are events to unsubscribe.
  m_subscribed = true;
  m_sdk.Sdk().Load(m_self.ConfigurationValue1, m_kind, Events());
}

void SdkFullScreenAdProvider::SetIsAdLoaded(bool loaded) {
  m_isAdLoaded = loaded;
  RewardedAdLoadedMessage::NotifyObservers(loaded);
}

void SdkFullScreenAdProvider::PublishInterstitialState(bool loaded) const {
  InterstitialAdStateMessage::NotifyObservers(loaded);
}

void SdkFullScreenAdProvider::OnLoaded() {
  // A request is recognised by its callbacks: once both slots are empty it is settled, and a
  // second answer counts as stray.
  if (!m_self._RequestSuccessDelegate && !m_self._RequestFailDelegate) return Stray("loaded");
  m_self.FillTimeElapsed = SecondsSince(m_self._FillStartTime);
  // Show measures from here how long the loaded advert waited.
  m_self._WaitStartTime = engine::WallClock::Now();
  m_canLoadAd = false;
  if (Rewarded()) SetIsAdLoaded(true);
  AdResultCallback success = Take(m_self._RequestSuccessDelegate);
  // Success and failure exclude each other, so the unused one is dropped with the one taken.
  m_self._RequestFailDelegate = nullptr;
  if (success) success({&m_self, {}});
  if (!Rewarded()) PublishInterstitialState(true);
}

void SdkFullScreenAdProvider::OnLoadFailed(const std::string& error) {
  if (!m_self._RequestSuccessDelegate && !m_self._RequestFailDelegate) return Stray("load failed");
  // Set before the failure callback runs, so that the callback may ask again at once.
  m_canLoadAd = true;
  if (Rewarded()) SetIsAdLoaded(false);
  AdResultCallback failure = Take(m_self._RequestFailDelegate);
  m_self._RequestSuccessDelegate = nullptr;
  if (failure) failure({&m_self, error});
}

void SdkFullScreenAdProvider::Show(AdResultCallback onShown, AdResultCallback onSuccess, AdResultCallback onFailure,
                                   AdImpressionCallback onImpression) {
  // The first matching reason wins: not set up, then not ready, then still on screen. A refused
  // show calls onFailure alone and leaves the stored callbacks of an earlier show untouched.
  const char* refusal = !m_isInitialized ? kNotInitialised : !IsReady() ? kUnavailable : m_isShowing ? kStillShowing : nullptr;
  if (refusal) {
    if (onFailure) onFailure({&m_self, refusal});
    return;
  }
  // A close still waiting for its late reward is settled before another show takes the callbacks.
  if (m_awaitingLateReward) FailShow(kRewardNotPaid);
  m_self.WaitTimeElapsed = SecondsSince(m_self._WaitStartTime);
  // Runs before the SDK is asked to show, so it means that the show was accepted; m_isShowing
  // follows when the SDK reports it in OnShown.
  if (onShown) onShown({&m_self, {}});
  m_self.SetCurrentDelegates(std::move(onSuccess), std::move(onFailure), std::move(onImpression));
  m_isRewardCallbackTriggered = false;
  m_showOpen = true;
  // Gives the show its own number, by which a late-reward routine left over from an earlier one
  // knows that it is out of date.
  ++m_showNumber;
  m_sdk.Sdk().Show(m_self.ConfigurationValue1);
}

void SdkFullScreenAdProvider::OnShown() { m_isShowing = true; }

void SdkFullScreenAdProvider::OnRewarded(const std::string& label, float amount) {
  // A reward belongs to the show on screen, or to one closed within the grace second.
  if (!Rewarded() || (!m_showOpen && !m_awaitingLateReward) || m_isRewardCallbackTriggered) return Stray("reward");
  m_isShowing = false;
  // Makes a second reward for the same show stray, and keeps OnClosed from waiting for a late one.
  m_isRewardCallbackTriggered = true;
  m_awaitingLateReward = false;
  AdResultCallback success = Take(m_self.m_currentSuccess);
  m_self.m_currentFail = nullptr;
  if (success) success({&m_self, label + "Parse Amount = " + engine::text::ToDisplayText(amount)});
}

// Ends a show as failed, both for an SDK error and for a video closed without its reward. The
// success callback is discarded, so a reward that follows can no longer succeed.
void SdkFullScreenAdProvider::FailShow(const std::string& error) {
  m_awaitingLateReward = false;
  AdResultCallback failure = Take(m_self.m_currentFail);
  m_self.m_currentSuccess = nullptr;
  if (failure) failure({&m_self, error});
}

void SdkFullScreenAdProvider::OnFailedToPlay(const std::string& error) {
  if (!m_showOpen) return Stray("failed to play");
  // With the show no longer open, a "closed" report that follows a failure is dropped instead of
  // settling the show twice.
  m_showOpen = false;
  m_canLoadAd = true;
  m_isShowing = false;
  if (Rewarded()) SetIsAdLoaded(false);
  FailShow(error);
}

void SdkFullScreenAdProvider::OnClosed() {
  if (!m_showOpen) return Stray("closed");
  m_showOpen = false;
  m_canLoadAd = true;
  m_isShowing = false;
  // An interstitial succeeds by being closed. A rewarded video succeeds through OnRewarded alone,
  // so its close at most starts the wait for a reward.
  if (!Rewarded()) {
    AdResultCallback success = Take(m_self.m_currentSuccess);
    m_self.m_currentFail = nullptr;
    if (success) success({&m_self, {}});
    PublishInterstitialState(false);
    return;
  }
  SetIsAdLoaded(false);
  if (!m_isRewardCallbackTriggered) AwaitLateReward();
}

// Covers an SDK that reports the close before the reward: the callbacks stay stored, and
// OnRewarded may still take them until the wait runs out.
void SdkFullScreenAdProvider::AwaitLateReward() {
  m_awaitingLateReward = true;
  features::IContext* context = features::GlobalContext::Get();
  if (!context) {
    LogUtility::Warning("Ad provider {0}: no global context to wait for a late reward on; the video fails now",
                        m_self.Identifier);
    return FailShow(kRewardNotPaid);
  }
  context->StartRoutine(LateRewardRoutine(m_alive, m_showNumber));
}

engine::Routine SdkFullScreenAdProvider::LateRewardRoutine(std::shared_ptr<bool> alive, int show) {
  co_await engine::WaitForSecondsRealtime{kLateRewardSeconds};
  // The alive flag must be tested first, as the other two conditions read members. If show 4 is
  // closed without a reward and show 5 starts during the wait, the routine for 4 finds number 5
  // and ends without failing the new show.
  if (!*alive || show != m_showNumber || !m_awaitingLateReward) co_return;
  FailShow(kRewardNotPaid);
}

void SdkFullScreenAdProvider::OnExpired() {
  // An expired advert can no longer be shown, so a new load is allowed at once.
  m_canLoadAd = true;
  if (Rewarded())
    SetIsAdLoaded(false);
  else
    PublishInterstitialState(false);
}

void SdkFullScreenAdProvider::OnImpression(const engine::ads::ImpressionRecord& record) {
  // Taken on the first report, so a show passes on one impression at most. A record without
  // revenue is reported as 0.
  AdImpressionCallback impression = Take(m_self.m_currentImpression);
  if (impression) impression(ImpressionText(m_self, record), record.publisherRevenue.value_or(0.0), &m_self);
}

void SdkFullScreenAdProvider::Pause() {
  // Resume measures the absence from this moment.
  m_multitaskOutDate = engine::WallClock::Now();
  m_sdk.Sdk().SetApplicationPaused(true);
}

void SdkFullScreenAdProvider::Resume() {
  m_sdk.Sdk().SetApplicationPaused(false);
  const int minimum = yolkrise::ads_policy::Config().MoPubMultitaskReloadMinInactiveTimeInSeconds;
  // Never paused counts as away since the earliest time: a reload is forced.
  if (m_multitaskOutDate && SecondsSince(*m_multitaskOutDate) < static_cast<float>(minimum)) return;
  // Set before the handler is told, so that a Load it starts already bypasses the readiness
  // checks.
  m_forceReload = true;
  m_self.AdReloadHandler.ForceReload();
}

void SdkFullScreenAdProvider::UpdateUserDidProvideConsent(bool granted) {
  // Goes to the shared SDK object without naming an ad unit, so the choice is not limited to this
  // provider.
  granted ? m_sdk.GrantConsent() : m_sdk.RevokeConsent();
}

void SdkFullScreenAdProvider::Stray(const char* report) const {
  LogUtility::Warning("Ad provider {0}: the SDK's \"{1}\" came while nothing waited for it; dropped",
                      m_self.Identifier, report);
}

// ---- banner

MoPubBannerAdProvider::~MoPubBannerAdProvider() {
  // The events capture this object, so both subscriptions end with it.
  if (m_initialisedSubscription) m_sdk.Sdk().UnsubscribeInitialized(*m_initialisedSubscription);
  if (m_subscribed) m_sdk.Sdk().Unsubscribe(ConfigurationValue1);
  UserConsentManager::RemoveGDPRCompliantProvider(this);
}

engine::ads::BannerSize MoPubBannerAdProvider::SizeForDevice() {
  return device::DeviceUtility::GetDeviceType() == 1 ? engine::ads::kTabletBanner : engine::ads::kPhoneBanner;
}

void MoPubBannerAdProvider::Setup() {
  if (m_isInitialized) return;
  m_isInitialized = true;
  LogUtility::Verbose("Initialize MoPub Banner Ads: {0}", ConfigurationValue1);
  if (m_sdk.Sdk().IsInitialized())
    OnSdkInitialized();
  else
    m_initialisedSubscription = m_sdk.Sdk().SubscribeInitialized([this](const std::string&) { OnSdkInitialized(); });
  m_sdk.InitializeSDKWithAdUnit(ConfigurationValue1);
  m_sdk.Sdk().LoadAdapters(AdUnitKind::Banner, {ConfigurationValue1});
  ClearCurrentDelegates();
}

void MoPubBannerAdProvider::OnSdkInitialized() {
  if (m_initialisedSubscription) m_sdk.Sdk().UnsubscribeInitialized(*std::exchange(m_initialisedSubscription, {}));
  m_canLoad = true;
  // The banner hears the player's consent from the start, as the other providers do.
  UserConsentManager::AddGDPRCompliantProvider(this);
  // A request made before the SDK started goes out now, with the callbacks that Load stored.
  // Clearing the mark in the same step keeps it from being sent twice.
  if (std::exchange(m_requestWaitsForSdk, false)) Request();
}

engine::ads::AdUnitEvents MoPubBannerAdProvider::Events() {
  engine::ads::AdUnitEvents events;
  events.loaded = [this] {
    // DestroyAd may come while a banner is still loading. The late arrival is then ignored, and
    // loading stays closed until Load brings the provider back into service.
    if (m_shouldDisableAd) {
      LogUtility::Verbose("-=-=-=-=-=-=->>>> BANNER AD IS DISABLED ON BANNER AD LOADED! ");
      m_isReady = false;
      m_canLoad = false;
      return;
    }
    m_isReady = true;
    m_canLoad = true;
    AdResultCallback success = Take(m_currentSuccess);
    m_currentFail = nullptr;
    if (success) success({this, {}});
  };
  events.loadFailed = [this](const std::string& error) {
    m_isReady = false;
    m_canLoad = true;
    AdResultCallback failure = Take(m_currentFail);
    m_currentSuccess = nullptr;
    if (failure) failure({this, error});
  };
  events.impression = [this](const engine::ads::ImpressionRecord& record) {
    AdImpressionCallback impression = Take(m_currentImpression);
    if (impression) impression(ImpressionText(*this, record), record.publisherRevenue.value_or(0.0), this);
  };
  return events;
}

void MoPubBannerAdProvider::Load(AdResultCallback onSuccess, AdResultCallback onFailure) {
  // The manager's new request takes a banner that was taken down back into service.
  if (m_isInitialized && m_shouldDisableAd && !m_isShowing) {
    m_shouldDisableAd = false;
    // DestroyAd closed loading. It opens again just when the SDK has started; otherwise the next
    // step stores the request to wait for that.
    m_canLoad = m_sdk.Sdk().IsInitialized();
  }
  if (m_isInitialized && !m_sdk.Sdk().IsInitialized() && !m_shouldDisableAd) {
    // Asked before the SDK started: the request goes out when it has.
    m_currentSuccess = std::move(onSuccess);
    m_currentFail = std::move(onFailure);
    m_requestWaitsForSdk = true;
    return;
  }
  // Loading is closed while a request is out, so a second one is ignored without calling back.
  if (!m_canLoad) return;
  m_currentSuccess = std::move(onSuccess);
  m_currentFail = std::move(onFailure);
  Request();
}

void MoPubBannerAdProvider::Request() {
  // Closed before the SDK is asked, so that an answer given within the call can open it again.
  m_canLoad = false;
  m_subscribed = true;
  m_sdk.Sdk().RequestBanner(ConfigurationValue1, engine::ads::BannerPosition::BottomCentre, SizeForDevice(), Events());
}

// The first three callbacks are ignored; a banner reports its impression and nothing else about
// being shown.
void MoPubBannerAdProvider::Show(AdResultCallback, AdResultCallback, AdResultCallback, AdImpressionCallback onImpression) {
  if (!m_isInitialized || !m_isReady || m_isShowing) return;
  m_isShowing = true;
  m_currentImpression = std::move(onImpression);
  m_sdk.Sdk().ShowBanner(ConfigurationValue1, true);
}

void MoPubBannerAdProvider::DestroyAd() {
  if (!m_isInitialized) return;
  m_canLoad = false;
  // The state changes before the SDK call, so a load report arriving during or after it finds the
  // banner disabled.
  m_shouldDisableAd = true;
  m_isReady = false;
  // Withdraws a request still waiting for the SDK, which would otherwise load a banner that was
  // taken down.
  m_requestWaitsForSdk = false;
  LogUtility::Verbose("-=-=-=-=-=-=->>>> BANNER AD IS DISABLED! ");
  m_isShowing = false;
  m_sdk.Sdk().DestroyAd(ConfigurationValue1);
}

void MoPubBannerAdProvider::Hide(bool hidden) {
  if (!m_isInitialized) return;
  // Passed on whether or not a banner is ready; the flag below changes just for one that is.
  m_sdk.Sdk().ShowBanner(ConfigurationValue1, !hidden);
  // A banner that arrived while hidden is on screen from its first unhiding.
  if (!hidden && m_isReady) m_isShowing = true;
}

void MoPubBannerAdProvider::UpdateUserDidProvideConsent(bool granted) {
  granted ? m_sdk.GrantConsent() : m_sdk.RevokeConsent();
}

}  // namespace vantrel::ads
