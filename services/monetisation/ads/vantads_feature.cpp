/*
 * Keeps one manager per advert format and passes calls on to it while the format is switched on.
 * Configurations come in through UpdateProviderConfigs, the factory turns them into providers, and
 * a provider joins the manager of its own format. The configurations are also kept, so that
 * SetUpFormat can fill a manager made later. A show request goes to the provider its manager
 * offers, or straight to the failure callback when there is none.
 */
#include "services/monetisation/ads/vantads_feature.hpp"

#include <algorithm>

#include "core/logging/log_utility.hpp"

namespace vantrel::ads {

using runtime::LogUtility;

namespace {
// A format left out of this list would be skipped by Init, ForEachActiveManager and SortAll.
constexpr AdFormat kFormats[] = {AdFormat::RewardedVideo, AdFormat::Interstitial, AdFormat::Banner};
}  // namespace

// With no configurations received yet the cache is empty, so the managers start without providers
// and UpdateProviderConfigs adds them later.
features::IFeature* VantadsFeature::Init(features::IContext&) {
  for (AdFormat format : kFormats)
    if (IsEnabled(format)) SetUpFormat(format);
  return this;
}

bool VantadsFeature::IsEnabled(AdFormat format) const {
  switch (format) {
    case AdFormat::RewardedVideo: return isRewardedVideoEnabled;
    case AdFormat::Interstitial: return isInterstitialEnabled;
    case AdFormat::Banner: return isBannerEnabled;
    default: return false;
  }
}

AdTypeManager* VantadsFeature::ExistingManager(AdFormat format) const {
  switch (format) {
    case AdFormat::RewardedVideo: return m_rewarded.get();
    case AdFormat::Interstitial: return m_interstitial.get();
    case AdFormat::Banner: return m_banner.get();
    default: return nullptr;
  }
}

// The default case hands out the banner manager, so callers must pass one of the three managed
// formats: RegisterProvider and EnableAds turn the others away first, and Init walks kFormats
// only.
AdTypeManager& VantadsFeature::ManagerOf(AdFormat format) {
  switch (format) {
    case AdFormat::RewardedVideo:
      if (!m_rewarded) m_rewarded = std::make_unique<RewardedVideoAdManager>();
      return *m_rewarded;
    case AdFormat::Interstitial:
      if (!m_interstitial) m_interstitial = std::make_unique<InterstitialAdManager>();
      return *m_interstitial;
    default:
      if (!m_banner) m_banner = std::make_unique<BannerAdManager>();
      return *m_banner;
  }
}

template <class F>
void VantadsFeature::ForEachActiveManager(F&& f) {
  // Looks managers up without making them, so a pause or an update never creates one.
  for (AdFormat format : kFormats)
    if (AdTypeManager* manager = ExistingManager(format); manager && IsEnabled(format)) f(*manager);
}

void VantadsFeature::OnPause() {
  ForEachActiveManager([](AdTypeManager& m) { m.Pause(); });
}

void VantadsFeature::OnResume() {
  ForEachActiveManager([](AdTypeManager& m) { m.Resume(); });
}

void VantadsFeature::OnUpdate(float deltaTime) {
  // The SDK is driven before the managers and whichever formats are on; with all three off it
  // still gets its update.
  m_sdk->Sdk().Update(deltaTime);
  ForEachActiveManager([deltaTime](AdTypeManager& m) { m.Update(deltaTime); });
}

void VantadsFeature::SetUpFormat(AdFormat format) {
  // An existing manager keeps its providers, so switching a format off and on again does not
  // register them twice.
  if (ExistingManager(format)) return;
  AdTypeManager& manager = ManagerOf(format);
  for (const VantadsProviderConfig& config : m_cachedProviderConfigs) {
    std::unique_ptr<AdProvider> provider = m_factory.CreateAdProvider(config, *m_sdk);
    // The factory is asked for each configuration, whatever its format; a provider of another
    // format is dropped here, and a null one is skipped.
    if (provider && provider->AdType() == format) manager.RegisterAdProvider(std::move(provider));
  }
  manager.SortAdProviders();
}

// Takes ownership: a provider that is turned away on the early returns is destroyed with the
// parameter.
void VantadsFeature::RegisterProvider(std::unique_ptr<AdProvider> provider) {
  const AdFormat format = provider->AdType();
  if (format != AdFormat::RewardedVideo && format != AdFormat::Interstitial && format != AdFormat::Banner) return;
  AdTypeManager& manager = ManagerOf(format);
  if (!IsEnabled(format)) return;
  const auto& known = manager.Providers();
  // The identifier is the key within a format, which makes it harmless to pass the same
  // configurations again: the provider already there stays and the new one is dropped.
  if (std::any_of(known.begin(), known.end(), [&](const auto& p) { return p->Identifier == provider->Identifier; })) {
    // The registered provider keeps the configuration it was set up with until the next start.
    LogUtility::Verbose("-=-=-=-=->>> Ad provider {0} is registered already; a changed configuration applies at the next start",
                        provider->Identifier);
    return;
  }
  manager.RegisterAdProvider(std::move(provider));
}

// Covers switched-off formats too, unlike ForEachActiveManager.
void VantadsFeature::SortAll() {
  for (AdFormat format : kFormats)
    if (AdTypeManager* manager = ExistingManager(format)) manager->SortAdProviders();
}

void VantadsFeature::UpdateProviderConfigs(const std::vector<VantadsProviderConfig>& configs) {
  for (const VantadsProviderConfig& config : configs) {
    LogUtility::Verbose("-=-=-=-=->>> Creating Ad Provider for: {0}", config.Identifier);
    if (std::unique_ptr<AdProvider> provider = m_factory.CreateAdProvider(config, *m_sdk))
      RegisterProvider(std::move(provider));
    else
      LogUtility::Verbose("-=-=-=-=->>> AD PROVIDER IS NULL!!");
  }
  // Registration does not sort, so one pass at the end puts the new providers in their places.
  SortAll();
  // Replaces the whole cache, including configurations that gave no provider; SetUpFormat reads it
  // when a format gets its manager later.
  m_cachedProviderConfigs = configs;
}

void VantadsFeature::EnableAds(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: isBannerEnabled = true; break;
    case AdFormat::Interstitial: isInterstitialEnabled = true; break;
    case AdFormat::RewardedVideo: isRewardedVideoEnabled = true; break;
    default: return;
  }
  SetUpFormat(format);
}

// Providers and managers stay. Clearing the flag is enough for interstitials and rewarded videos,
// whose queries and shows check it, while a banner may be on screen and has to be stopped as well.
void VantadsFeature::DisableAds(AdFormat format) {
  switch (format) {
    case AdFormat::Banner:
      isBannerEnabled = false;
      if (m_banner) m_banner->StopShowingBannerAds();
      break;
    case AdFormat::Interstitial: isInterstitialEnabled = false; break;
    case AdFormat::RewardedVideo: isRewardedVideoEnabled = false; break;
    default: break;
  }
}

void VantadsFeature::StartLoadingInterstitialAds() {
  if (isInterstitialEnabled && m_interstitial) m_interstitial->StartLoadingAds();
}

void VantadsFeature::StartLoadingRewardedVideoAds() {
  if (isRewardedVideoEnabled && m_rewarded) m_rewarded->StartLoadingAds();
}

bool VantadsFeature::IsRewardedVideoAdAvailable() const {
  // Evaluated left to right: the flag, then the manager's existence, and only then the manager
  // itself, so a null manager answers no.
  return isRewardedVideoEnabled && m_rewarded && m_rewarded->IsAdAvailable();
}

bool VantadsFeature::IsRewardedVideoAvailable(std::int32_t priority, int mode) const {
  return isRewardedVideoEnabled && m_rewarded && m_rewarded->IsAdForPlacementReady(priority, mode);
}

bool VantadsFeature::IsInterstitialAdAvailable() const {
  return isInterstitialEnabled && m_interstitial && m_interstitial->IsAdAvailable();
}

bool VantadsFeature::IsInterstitialAvailable(std::int32_t priority, int mode) const {
  return isInterstitialEnabled && m_interstitial && m_interstitial->IsAdForPlacementReady(priority, mode);
}

// The shared path of both full-screen formats. A switched-off format fails with `offText`; a
// missing manager and a manager without an available advert fail alike.
void VantadsFeature::Show(PreloadedAdManager* manager, bool enabled, const char* offText, AdResultCallback onShown,
                          AdResultCallback onSuccess, AdResultCallback onFailure, AdImpressionCallback onImpression) {
  const char* error = offText;
  if (enabled) {
    if (AdProvider* provider = manager ? manager->GetAvailableAd() : nullptr) {
      // The callbacks are moved only on this path, which returns at once, so `onFailure` is still
      // whole for the failure below.
      provider->Show(std::move(onShown), std::move(onSuccess), std::move(onFailure), std::move(onImpression));
      return;
    }
    error = "No available AdProviders";
  }
  // No provider took part, so the result carries a null one; failure callbacks must not count on a
  // provider being there.
  if (onFailure) onFailure({nullptr, error});
}

void VantadsFeature::ShowRewardedVideoAd(AdResultCallback onShown, AdResultCallback onSuccess, AdResultCallback onFailure,
                                         AdImpressionCallback onImpression) {
  Show(m_rewarded.get(), isRewardedVideoEnabled, "RV not enabled", std::move(onShown), std::move(onSuccess),
       std::move(onFailure), std::move(onImpression));
}

void VantadsFeature::ShowInterstitialAd(AdResultCallback onShown, AdResultCallback onSuccess, AdResultCallback onFailure,
                                        AdImpressionCallback onImpression) {
  Show(m_interstitial.get(), isInterstitialEnabled, "Interstitial not enabled", std::move(onShown),
       std::move(onSuccess), std::move(onFailure), std::move(onImpression));
}

void VantadsFeature::SetBannerAdRefereshInterval(int seconds) {
  if (!m_banner) return;
  // Tested before the range check, because -1 is also below 0. So -1 stops refreshing, 0 becomes
  // 30 with a warning, and 45 is kept.
  if (seconds == DontRefreshBannerAds) {
    m_banner->RefreshIntervalSeconds = BannerAdManager::kNoRefresh;
    return;
  }
  if (seconds <= 0) {
    LogUtility::Warning("A banner refresh interval of {0} would fetch a banner every frame; {1} seconds are used",
                        seconds, kFallbackBannerRefreshSeconds);
    seconds = kFallbackBannerRefreshSeconds;
  }
  m_banner->RefreshIntervalSeconds = seconds;
}

bool VantadsFeature::IsBannerAdActive() const { return m_banner && m_banner->IsShowingBannerAd(); }

void VantadsFeature::StartShowingBannerAds() {
  if (isBannerEnabled && m_banner) m_banner->StartShowingBannerAds();
}

// Does not ask whether banners are enabled, so a banner can be taken down after its format was
// switched off.
void VantadsFeature::StopShowingBannerAds() {
  if (m_banner) m_banner->StopShowingBannerAds();
}

void VantadsFeature::ToggleBannerAdVisiblity(bool visible) {
  if (m_banner) m_banner->ToggleBannerAdVisiblity(visible);
}

}  // namespace vantrel::ads
