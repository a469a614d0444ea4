#include "services/monetisation/ads/mopub_ad_providers.hpp"

#include <utility>

#include "core/logging/log_utility.hpp"
#include "services/monetisation/ads/ad_messages.hpp"

namespace vantrel::ads {

namespace {

constexpr const char* kRewardNotPaid = "Rewarded callback was not called";

// Takes the callback out, so that it runs once.
template <class F>
F Take(F& callback) {
  return std::exchange(callback, nullptr);
}

}  // namespace

SdkFullScreenAdProvider::SdkFullScreenAdProvider(AdProvider& self, AdSdkInitializer& sdk, engine::ads::AdUnitKind kind)
    : m_self(self), m_sdk(sdk), m_kind(kind) {}

void SdkFullScreenAdProvider::Setup() {
  m_sdk.InitializeSDKWithAdUnit(m_self.ConfigurationValue1);
  m_self.AdReloadHandler.SetReloading(true);
}

engine::ads::AdUnitEvents SdkFullScreenAdProvider::Events() {
  engine::ads::AdUnitEvents events;
  events.loaded = [this] { OnLoaded(); };
  events.loadFailed = [this](const std::string& error) { OnLoadFailed(error); };
  events.showFailed = [this](const std::string& error) { OnShowFailed(error); };
  events.rewarded = [this] { OnRewarded(); };
  events.dismissed = [this] { OnDismissed(); };
  events.impression = [this](const std::string& network, double revenue) { OnImpression(network, revenue); };
  return events;
}

void SdkFullScreenAdProvider::Load(AdResultCallback onSuccess, AdResultCallback onFailure) {
  if (m_state != SdkUnitState::Idle) return;  // an advert is on its way, ready or on screen
  m_state = SdkUnitState::Loading;
  m_self.AdReloadHandler.SetReloading(false);
  m_requestSuccess = std::move(onSuccess);
  m_requestFail = std::move(onFailure);
  m_sdk.Sdk().Load(m_self.ConfigurationValue1, m_kind, Events());
}

void SdkFullScreenAdProvider::SetLoadedState(bool loaded) {
  if (m_kind == engine::ads::AdUnitKind::Rewarded)
    RewardedAdLoadedMessage::NotifyObservers(loaded);
  else
    InterstitialAdStateMessage::NotifyObservers(loaded);
}

void SdkFullScreenAdProvider::OnLoaded() {
  if (m_state != SdkUnitState::Loading) return Stray("loaded");
  m_state = SdkUnitState::Ready;
  if (auto success = Take(m_requestSuccess)) success({&m_self, {}});
  m_requestFail = nullptr;
  SetLoadedState(true);
}

void SdkFullScreenAdProvider::OnLoadFailed(const std::string& error) {
  if (m_state != SdkUnitState::Loading) return Stray("load failed");
  m_state = SdkUnitState::Idle;
  m_self.AdReloadHandler.SetReloading(true);
  if (auto failure = Take(m_requestFail)) failure({&m_self, error});
  m_requestSuccess = nullptr;
  SetLoadedState(false);
}

void SdkFullScreenAdProvider::Show(AdResultCallback onShown, AdResultCallback onSuccess, AdResultCallback onFailure,
                                   AdImpressionCallback onImpression) {
  if (m_state != SdkUnitState::Ready) {
    if (onFailure) onFailure({&m_self, "Ad not ready"});
    return;
  }
  m_state = SdkUnitState::Showing;
  m_showSuccess = std::move(onSuccess);
  m_showFail = std::move(onFailure);
  m_showImpression = std::move(onImpression);
  if (onShown) onShown({&m_self, {}});
  m_sdk.Sdk().Show(m_self.ConfigurationValue1);
}

void SdkFullScreenAdProvider::EndShow(bool success, const std::string& error) {
  AdResultCallback outcome = success ? Take(m_showSuccess) : Take(m_showFail);
  m_showSuccess = nullptr;
  m_showFail = nullptr;
  if (outcome) outcome({&m_self, error});
}

void SdkFullScreenAdProvider::OnShowFailed(const std::string& error) {
  if (m_state != SdkUnitState::Showing) return Stray("show failed");
  m_state = SdkUnitState::Idle;
  m_self.AdReloadHandler.SetReloading(true);
  EndShow(false, error);
}

void SdkFullScreenAdProvider::OnRewarded() {
  if (m_state != SdkUnitState::Showing || !m_showSuccess) return Stray("reward");
  EndShow(true, {});
}

void SdkFullScreenAdProvider::OnDismissed() {
  if (m_state != SdkUnitState::Showing) return Stray("dismissed");
  m_state = SdkUnitState::Idle;
  m_showImpression = nullptr;
  m_self.AdReloadHandler.SetReloading(true);
  // An interstitial succeeds when it is dismissed; a rewarded video whose reward was paid
  // has ended already, one closed earlier fails.
  if (m_kind == engine::ads::AdUnitKind::Rewarded) {
    if (m_showFail) EndShow(false, kRewardNotPaid);
  } else {
    EndShow(true, {});
  }
  SetLoadedState(false);
}

void SdkFullScreenAdProvider::OnImpression(const std::string& network, double revenue) {
  if (m_state != SdkUnitState::Showing) return Stray("impression");
  if (m_showImpression) m_showImpression(network, revenue, &m_self);
}

void SdkFullScreenAdProvider::DestroyAd() {
  if (m_state == SdkUnitState::Showing) return;
  m_sdk.Sdk().DestroyAd(m_self.ConfigurationValue1);
  if (m_state == SdkUnitState::Ready) SetLoadedState(false);
  m_state = SdkUnitState::Idle;
  m_self.AdReloadHandler.SetReloading(true);
}

void SdkFullScreenAdProvider::Stray(const char* report) const {
  runtime::LogUtility::Warning("Ad provider {0}: the SDK's \"{1}\" came while nothing waited for it; dropped",
                               m_self.Identifier, report);
}

bool MoPubBannerAdProvider::IsReady() const { return m_sdk.Sdk().IsReady(ConfigurationValue1); }
bool MoPubBannerAdProvider::IsShowing() const { return m_sdk.Sdk().IsBannerShown(ConfigurationValue1); }

void MoPubBannerAdProvider::Setup() { m_sdk.InitializeSDKWithAdUnit(ConfigurationValue1); }

void MoPubBannerAdProvider::Load(AdResultCallback onSuccess, AdResultCallback onFailure) {
  m_requestSuccess = std::move(onSuccess);
  m_requestFail = std::move(onFailure);
  engine::ads::AdUnitEvents events;
  events.loaded = [this] {
    m_requestFail = nullptr;
    if (auto success = Take(m_requestSuccess)) success({this, {}});
  };
  events.loadFailed = [this](const std::string& error) {
    m_requestSuccess = nullptr;
    if (auto failure = Take(m_requestFail)) failure({this, error});
  };
  events.impression = [this](const std::string& network, double revenue) {
    if (m_impression) m_impression(network, revenue, this);
  };
  m_sdk.Sdk().Load(ConfigurationValue1, engine::ads::AdUnitKind::Banner, std::move(events));
}

void MoPubBannerAdProvider::Show(AdResultCallback, AdResultCallback, AdResultCallback, AdImpressionCallback onImpression) {
  m_impression = std::move(onImpression);
  m_sdk.Sdk().ShowBanner(ConfigurationValue1, true);
}

void MoPubBannerAdProvider::DestroyAd() {
  m_requestSuccess = nullptr;
  m_requestFail = nullptr;
  m_sdk.Sdk().DestroyAd(ConfigurationValue1);
}

void MoPubBannerAdProvider::Hide(bool hidden) { m_sdk.Sdk().ShowBanner(ConfigurationValue1, !hidden); }

}  // namespace vantrel::ads
