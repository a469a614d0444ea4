#pragma once

#include <string>

#include "engine/ads/ad_sdk.hpp"
#include "services/monetisation/ads/ad_provider.hpp"
#include "services/monetisation/ads/ad_sdk_initializer.hpp"

namespace vantrel::ads {

/// What a full-screen provider over the SDK is doing; each SDK report is taken only in the
/// state it belongs to, so a show ends once and a stray report is logged and dropped.
enum class SdkUnitState { Idle, Loading, Ready, Showing };

/// The shared part of the interstitial and rewarded providers over the mediation SDK: the
/// unit (`ConfigurationValue1`) is loaded when the reload timer says so (at once after set-up
/// and after a show, 30 seconds after a failed load), shown once, and reports each outcome
/// once.
class SdkFullScreenAdProvider {
 public:
  SdkFullScreenAdProvider(AdProvider& self, AdSdkInitializer& sdk, engine::ads::AdUnitKind kind);
  bool IsReady() const { return m_state == SdkUnitState::Ready; }
  SdkUnitState State() const { return m_state; }
  void Setup();
  void Load(AdResultCallback onSuccess, AdResultCallback onFailure);
  void Show(AdResultCallback onShown, AdResultCallback onSuccess, AdResultCallback onFailure,
            AdImpressionCallback onImpression);
  void DestroyAd();

 private:
  engine::ads::AdUnitEvents Events();
  void OnLoaded();
  void OnLoadFailed(const std::string& error);
  void OnShowFailed(const std::string& error);
  void OnRewarded();
  void OnDismissed();
  void OnImpression(const std::string& network, double revenue);
  void SetLoadedState(bool loaded);
  /// The show's outcome, once: the callbacks are taken, and loading starts over.
  void EndShow(bool success, const std::string& error);
  void Stray(const char* report) const;

  AdProvider& m_self;
  AdSdkInitializer& m_sdk;
  engine::ads::AdUnitKind m_kind;
  SdkUnitState m_state = SdkUnitState::Idle;
  AdResultCallback m_requestSuccess, m_requestFail;
  AdResultCallback m_showSuccess, m_showFail;
  AdImpressionCallback m_showImpression;
};

/// A full-screen provider class over the SDK, named for the provider table.
template <class Base, engine::ads::AdUnitKind Kind, const char* Name>
class SdkFullScreenProvider final : public Base {
 public:
  static constexpr const char* kClassName = Name;
  explicit SdkFullScreenProvider(AdSdkInitializer& sdk) : m_unit(*this, sdk, Kind) {}
  bool IsReady() const override { return m_unit.IsReady(); }
  void Setup() override { m_unit.Setup(); }
  void Load(AdResultCallback onSuccess, AdResultCallback onFailure) override {
    m_unit.Load(std::move(onSuccess), std::move(onFailure));
  }
  void Show(AdResultCallback onShown, AdResultCallback onSuccess, AdResultCallback onFailure,
            AdImpressionCallback onImpression) override {
    m_unit.Show(std::move(onShown), std::move(onSuccess), std::move(onFailure), std::move(onImpression));
  }
  void DestroyAd() override { m_unit.DestroyAd(); }
  void Hide(bool) override {}

 private:
  SdkFullScreenAdProvider m_unit;
};

inline constexpr char kMoPubInterstitialName[] = "MoPubInterstitialAdProvider";
inline constexpr char kMoPubRewardedName[] = "MoPubRewardedAdProvider";
using MoPubInterstitialAdProvider =
    SdkFullScreenProvider<InterstitialAdProvider, engine::ads::AdUnitKind::Interstitial, kMoPubInterstitialName>;
using MoPubRewardedAdProvider =
    SdkFullScreenProvider<RewardedVideoAdProvider, engine::ads::AdUnitKind::Rewarded, kMoPubRewardedName>;

/// A banner unit of the SDK: loaded when the banner manager asks, each answer taken once.
class MoPubBannerAdProvider final : public BannerAdProvider {
 public:
  static constexpr const char* kClassName = "MoPubBannerAdProvider";
  explicit MoPubBannerAdProvider(AdSdkInitializer& sdk) : m_sdk(sdk) {}
  bool IsReady() const override;
  bool IsShowing() const override;
  void Setup() override;
  void Load(AdResultCallback onSuccess, AdResultCallback onFailure) override;
  void Show(AdResultCallback onShown, AdResultCallback onSuccess, AdResultCallback onFailure,
            AdImpressionCallback onImpression) override;
  void DestroyAd() override;
  void Hide(bool hidden) override;

 private:
  AdSdkInitializer& m_sdk;
  AdResultCallback m_requestSuccess, m_requestFail;
  AdImpressionCallback m_impression;
};

}  // namespace vantrel::ads
