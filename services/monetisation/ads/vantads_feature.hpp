#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/facades/ad_format.hpp"
#include "core/features/feature.hpp"
#include "services/monetisation/ads/ad_provider_factory.hpp"
#include "services/monetisation/ads/ad_sdk_initializer.hpp"
#include "services/monetisation/ads/ad_type_manager.hpp"
#include "services/monetisation/ads/banner_ad_manager.hpp"
#include "services/monetisation/ads/vantads_provider_config.hpp"

namespace vantrel::ads {

/// The advert layer as the game sees it: one feature of the feature list that owns a
/// manager per format (made on demand), the providers the factory makes from the provider
/// configurations, and the mediation SDK under them. It answers whether an advert of a
/// format is ready and shows one; a format switched off answers no and shows nothing.
class VantadsFeature : public features::Feature,
                       public features::IPausable,
                       public features::IResumable,
                       public features::IUpdateable {
 public:
  /// The interval that turns banner refreshing off.
  static constexpr int DontRefreshBannerAds = -1;
  /// What a refresh interval that would refetch every frame becomes.
  static constexpr int kFallbackBannerRefreshSeconds = 30;

  bool isRewardedVideoEnabled = true;
  bool isInterstitialEnabled = true;
  bool isBannerEnabled = true;

  VantadsFeature() = default;
  explicit VantadsFeature(AdProviderFactory factory) : m_factory(std::move(factory)) {}

  features::IFeature* Init(features::IContext& context) override;
  void OnPause() override;
  void OnResume() override;
  void OnUpdate(float deltaTime) override;

  void UpdateProviderConfigs(const std::vector<VantadsProviderConfig>& configs);
  void EnableAds(AdFormat format);
  void DisableAds(AdFormat format);
  bool IsEnabled(AdFormat format) const;

  void StartLoadingInterstitialAds();
  void StartLoadingRewardedVideoAds();
  bool IsRewardedVideoAdAvailable() const;
  bool IsRewardedVideoAvailable(std::int32_t priority, int mode) const;
  void ShowRewardedVideoAd(AdResultCallback onShown, AdResultCallback onSuccess, AdResultCallback onFailure,
                           AdImpressionCallback onImpression);
  bool IsInterstitialAdAvailable() const;
  bool IsInterstitialAvailable(std::int32_t priority, int mode) const;
  void ShowInterstitialAd(AdResultCallback onShown, AdResultCallback onSuccess, AdResultCallback onFailure,
                          AdImpressionCallback onImpression);
  /// -1 turns refreshing off; any other value of 0 or less is taken as 30 (with a warning).
  /// Lost while no banner manager exists.
  void SetBannerAdRefereshInterval(int seconds);
  bool IsBannerAdActive() const;
  void StartShowingBannerAds();
  void StopShowingBannerAds();
  void ToggleBannerAdVisiblity(bool visible);

  AdSdkInitializer& SdkInitializer() { return *m_sdk; }
  RewardedVideoAdManager* RewardedVideoAdHandler() const { return m_rewarded.get(); }
  InterstitialAdManager* InterstitialAdHandler() const { return m_interstitial.get(); }
  BannerAdManager* BannerAdHandler() const { return m_banner.get(); }
  const std::vector<VantadsProviderConfig>& CachedProviderConfigs() const { return m_cachedProviderConfigs; }

  template <class V>
  friend void Fields(V& v, VantadsFeature& f) {
    ConfigAssetFields(v, f);
    v("isRewardedVideoEnabled", f.isRewardedVideoEnabled);
    v("isInterstitialEnabled", f.isInterstitialEnabled);
    v("isBannerEnabled", f.isBannerEnabled);
  }

 private:
  void SetUpFormat(AdFormat format);
  void RegisterProvider(std::unique_ptr<AdProvider> provider);
  /// The format's manager, made when missing.
  AdTypeManager& ManagerOf(AdFormat format);
  AdTypeManager* ExistingManager(AdFormat format) const;
  void SortAll();
  /// Each switched-on format's existing manager, in the order rewarded video, interstitial, banner.
  template <class F>
  void ForEachActiveManager(F&& f);
  void Show(PreloadedAdManager* manager, bool enabled, const char* offText, AdResultCallback onShown,
            AdResultCallback onSuccess, AdResultCallback onFailure, AdImpressionCallback onImpression);

  AdProviderFactory m_factory;
  // Declared before the managers, so their providers go before the SDK they use.
  std::unique_ptr<AdSdkInitializer> m_sdk = std::make_unique<AdSdkInitializer>();
  std::unique_ptr<RewardedVideoAdManager> m_rewarded;
  std::unique_ptr<InterstitialAdManager> m_interstitial;
  std::unique_ptr<BannerAdManager> m_banner;
  std::vector<VantadsProviderConfig> m_cachedProviderConfigs;
};

}  // namespace vantrel::ads
